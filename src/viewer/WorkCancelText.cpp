#include "viewer/WorkCancelText.h"

#include "core/TextTable.h"

namespace ecr {

const std::string& WorkCancelText(int languageIndex) {
    using Row = TextTable<1>::Utf8Row;
    static constexpr Row kEnglish = {"Cancel"};
    static constexpr Row kSpanish = {"Cancelar"};
    static const TextTable<1> table({
        kEnglish,
        kSpanish,
        {"Annuleren"},
        kEnglish,
        kEnglish,
        {"Cancelar"},
        kSpanish,
        kEnglish,
        {"Abbrechen"},
        {"Annuller"},
        {"Avbryt"},
        {"Peruuta"},
    });
    return table.At(languageIndex);
}

}  // namespace ecr
