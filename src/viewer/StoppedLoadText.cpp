#include "viewer/StoppedLoadText.h"

#include "core/TextTable.h"

namespace ecr {

const std::string& StoppedLoadText(int languageIndex) {
    using Row = TextTable<1>::Utf8Row;
    static constexpr Row kEnglish = {"Stopped at line %1: the rest is not shown."};
    static constexpr Row kSpanish = {"Detenido en la línea %1: el resto no se muestra."};
    static const TextTable<1> table({
        kEnglish,
        kSpanish,
        {"Gestopt bij regel %1: de rest wordt niet getoond."},
        kEnglish,
        kEnglish,
        {"Parado na linha %1: o resto não é mostrado."},
        kSpanish,
        kEnglish,
        {"Angehalten bei Zeile %1: der Rest wird nicht angezeigt."},
        {"Stoppet ved linje %1: resten vises ikke."},
        {"Stoppad vid rad %1: resten visas inte."},
        {"Pysäytetty rivillä %1: loppua ei näytetä."},
    });
    return table.At(languageIndex);
}

}  // namespace ecr
