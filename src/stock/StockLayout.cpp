#include "stock/StockLayout.h"

#include <cstdint>

#include "register/PluProgram.h"
#include "register/WholeRecords.h"
#include "stock/StockDigits.h"
#include "stock/StockRecords.h"

namespace ecr::stock {
namespace {

// How one layout reads the file. The unclean records are counted up to just past half of them:
// no rule asks for more.
struct LayoutFit {
    std::int64_t records = 0;
    std::int64_t unclean = 0;
    bool dividesFile = false;

    bool MostlyClean() const { return 2 * unclean < records || records == 0; }
    bool NearlyAllClean() const { return 20 * unclean <= records; }
};

LayoutFit FitOf(RegisterFile& file, int recordSize) {
    LayoutFit fit;
    fit.records = file.Size() / recordSize;
    fit.dividesFile = file.Size() % recordSize == 0;
    const std::int64_t enough = fit.records / 2 + 1;
    ForEachWholeRecord(file, static_cast<std::size_t>(recordSize), [&](const std::uint8_t* record) {
        if (!IsPackedNumber(record, kPluCodeSize)) {
            ++fit.unclean;
        }
        return fit.unclean < enough;
    });
    return fit;
}

bool PlainlyBetter(const LayoutFit& other, const LayoutFit& option) {
    return (!option.MostlyClean() && other.MostlyClean()) ||
           (!option.dividesFile && other.dividesFile && other.NearlyAllClean());
}

}  // namespace

StockLayoutChoice ChooseStockLayout(RegisterFile& file, int hasDescriptor, bool chosen) {
    const int optionSize = StockRecordSize(hasDescriptor);
    const LayoutFit option = FitOf(file, optionSize);
    if (option.MostlyClean() && option.dividesFile) {
        return {optionSize};
    }
    const int otherSize = OtherStockRecordSize(optionSize);
    const LayoutFit other = FitOf(file, otherSize);
    if (!option.MostlyClean() && !other.MostlyClean()) {
        return {};
    }
    const bool otherBetter = PlainlyBetter(other, option);
    if (chosen) {
        return {optionSize, otherBetter};
    }
    return {otherBetter ? otherSize : optionSize};
}

}  // namespace ecr::stock
