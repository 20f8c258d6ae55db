#include "viewer/FindBarTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of FindBarText.
const TextTable<kFindBarTextCount>& Table() {
    using Row = TextTable<kFindBarTextCount>::Utf8Row;
    static constexpr Row kEnglish = {"Find", "&only matching lines", "%1 of %2", "%1 found",
                                     "Ctrl+C, print and the text export take the lines shown"};
    static constexpr Row kSpanish = {
        "Buscar", "&solo líneas coincidentes", "%1 de %2", "%1 encontradas",
        "Ctrl+C, imprimir y exportar a texto toman las líneas mostradas"};
    static const TextTable<kFindBarTextCount> table({
        kEnglish,
        kSpanish,
        {"Zoeken", "&alleen overeenkomende regels", "%1 van %2", "%1 gevonden",
         "Ctrl+C, afdrukken en de tekstexport nemen de getoonde regels"},
        kEnglish,
        kEnglish,
        {"Procurar", "só &linhas correspondentes", "%1 de %2", "%1 encontradas",
         "Ctrl+C, imprimir e exportar para texto usam as linhas mostradas"},
        kSpanish,
        kEnglish,
        {"Suchen", "&nur passende Zeilen", "%1 von %2", "%1 gefunden",
         "Strg+C, Drucken und der Textexport nehmen die angezeigten Zeilen"},
        {"Søg", "&kun matchende linjer", "%1 af %2", "%1 fundet",
         "Ctrl+C, udskrift og teksteksporten tager de viste linjer"},
        {"Sök", "&endast matchande rader", "%1 av %2", "%1 hittade",
         "Ctrl+C, utskrift och textexporten tar de visade raderna"},
        {"Etsi", "&vain osuvat rivit", "%1/%2", "%1 löytyi",
         "Ctrl+C, tulostus ja tekstivienti käyttävät näkyviä rivejä"},
    });
    return table;
}

}  // namespace

const std::string& FindBarTextFor(FindBarText text, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(text));
}

}  // namespace ecr
