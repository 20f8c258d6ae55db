#include "viewer/LoadTexts.h"

#include "core/TextTable.h"

namespace ecr {

const std::string& LoadTextFor(LoadText text, int languageIndex) {
    using Row = TextTable<kLoadTextCount>::Utf8Row;
    static constexpr Row kEnglish = {"%1 lines", "Stopped at line %1: the rest is not shown."};
    static constexpr Row kSpanish = {"%1 líneas",
                                     "Detenido en la línea %1: el resto no se muestra."};
    static const TextTable<kLoadTextCount> table({
        kEnglish,
        kSpanish,
        {"%1 regels", "Gestopt bij regel %1: de rest wordt niet getoond."},
        kEnglish,
        kEnglish,
        {"%1 linhas", "Parado na linha %1: o resto não é mostrado."},
        kSpanish,
        kEnglish,
        {"%1 Zeilen", "Angehalten bei Zeile %1: der Rest wird nicht angezeigt."},
        {"%1 linjer", "Stoppet ved linje %1: resten vises ikke."},
        {"%1 rader", "Stoppad vid rad %1: resten visas inte."},
        {"%1 riviä", "Pysäytetty rivillä %1: loppua ei näytetä."},
    });
    return table.At(languageIndex, static_cast<std::size_t>(text));
}

}  // namespace ecr
