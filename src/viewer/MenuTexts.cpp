#include "viewer/MenuTexts.h"

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of MenuText.
const TextTable<6>& MenuTable() {
    using Row = TextTable<6>::Utf8Row;
    static constexpr Row kEnglish = {"&Copy",           "&Select All",      "&Find...",
                                     "&Open Folder...", "&Open Journal...", "Cash Register Folder"};
    static constexpr Row kSpanish = {"&Copiar",          "Seleccionar &todo",
                                     "&Buscar...",       "Abrir car&peta...",
                                     "Abrir &diario...", "Carpeta de la caja registradora"};
    static const TextTable<6> table({
        kEnglish,
        kSpanish,
        {"&Kopiëren", "Alles &selecteren", "&Zoeken...", "Map &openen...", "Journaal &openen...",
         "Map van de kassa"},
        kEnglish,
        kEnglish,
        {"&Copiar", "Selecionar &tudo", "&Procurar...", "Abrir pa&sta...", "Abrir &diário...",
         "Pasta da caixa registadora"},
        kSpanish,
        kEnglish,
        {"&Kopieren", "Alles a&uswählen", "&Suchen...", "Ordner ö&ffnen...", "Journal ö&ffnen...",
         "Ordner der Registrierkasse"},
        {"&Kopiér", "&Markér alt", "&Søg...", "&Åbn mappe...", "&Åbn journal...",
         "Kasseapparatets mappe"},
        {"&Kopiera", "&Markera allt", "&Sök...", "Ö&ppna mapp...", "Ö&ppna journal...",
         "Kassaregistrets mapp"},
        {"&Kopioi", "&Valitse kaikki", "&Etsi...", "Avaa ka&nsio...", "Avaa &päiväkirja...",
         "Kassakoneen kansio"},
    });
    return table;
}

}  // namespace

const std::string& MenuTextFor(MenuText text, int languageIndex) {
    return MenuTable().At(languageIndex, static_cast<std::size_t>(text));
}

}  // namespace ecr
