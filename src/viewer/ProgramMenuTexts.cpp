#include "viewer/ProgramMenuTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of ProgramMenuText.
const TextTable<kProgramMenuTextCount>& Table() {
    using Row = TextTable<kProgramMenuTextCount>::Utf8Row;
    static constexpr Row kEnglish = {"Chart of the &day", "Sort",       "Register's order",
                                     "Code, up",          "Code, down", "Descriptor, up",
                                     "Descriptor, down",  "Count, up",  "Count, down",
                                     "Print as shown"};
    static constexpr Row kSpanish = {"&Gráfico del día",         "Ordenar",
                                     "Orden de la caja",         "Código, ascendente",
                                     "Código, descendente",      "Descripción, ascendente",
                                     "Descripción, descendente", "Cantidad, ascendente",
                                     "Cantidad, descendente",    "Imprimir como se muestra"};
    static const TextTable<kProgramMenuTextCount> table({
        kEnglish,
        kSpanish,
        {"&Dagdiagram", "Sorteren", "Volgorde van de kassa", "Code, oplopend", "Code, aflopend",
         "Omschrijving, oplopend", "Omschrijving, aflopend", "Aantal, oplopend", "Aantal, aflopend",
         "Afdrukken zoals getoond"},
        kEnglish,
        kEnglish,
        {"&Gráfico do dia", "Ordenar", "Ordem da caixa", "Código, ascendente",
         "Código, descendente", "Descrição, ascendente", "Descrição, descendente",
         "Quantidade, ascendente", "Quantidade, descendente", "Imprimir como mostrado"},
        kSpanish,
        kEnglish,
        {"&Tagesdiagramm", "Sortieren", "Reihenfolge der Kasse", "Nummer, aufsteigend",
         "Nummer, absteigend", "Bezeichnung, aufsteigend", "Bezeichnung, absteigend",
         "Anzahl, aufsteigend", "Anzahl, absteigend", "Wie angezeigt drucken"},
        {"&Dagens diagram", "Sortér", "Kasseapparatets rækkefølge", "Kode, stigende",
         "Kode, faldende", "Beskrivelse, stigende", "Beskrivelse, faldende", "Antal, stigende",
         "Antal, faldende", "Udskriv som vist"},
        {"&Dagens diagram", "Sortera", "Kassaregistrets ordning", "Kod, stigande", "Kod, fallande",
         "Beskrivning, stigande", "Beskrivning, fallande", "Antal, stigande", "Antal, fallande",
         "Skriv ut som visat"},
        {"&Päivän kaavio", "Lajittele", "Kassakoneen järjestys", "Koodi, nouseva", "Koodi, laskeva",
         "Nimike, nouseva", "Nimike, laskeva", "Määrä, nouseva", "Määrä, laskeva",
         "Tulosta kuten näytetään"},
    });
    return table;
}

}  // namespace

const std::string& ProgramMenuTextFor(ProgramMenuText text, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(text));
}

}  // namespace ecr
