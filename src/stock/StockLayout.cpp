/*
 * Tests the option's layout and then the other against the codes of the file, and settles on a
 * record size.
 */
#include "stock/StockLayout.h"

#include "register/PluProgram.h"
#include "register/WholeRecords.h"
#include "stock/StockDigits.h"
#include "stock/StockRecords.h"

namespace ecr {
namespace {

bool CodesAreNumbers(RegisterFile& file, int recordSize) {
    bool clean = true;
    ForEachWholeRecord(file, static_cast<std::size_t>(recordSize), [&](const std::uint8_t* record) {
        clean = IsPackedNumber(record, kPluCodeSize);
        // Returning false ends the scan, so a later good code cannot hide a bad one.
        return clean;
    });
    return clean;
}

}  // namespace

std::optional<int> StockRecordSizeOf(RegisterFile& file, int hasDescriptor) {
    const int option = StockRecordSize(hasDescriptor);
    const int other =
        option == kStockRecordSize ? kStockRecordWithDescriptorSize : kStockRecordSize;
    std::optional<int> withShortLastRecord;
    for (const int recordSize : {option, other}) {
        if (!CodesAreNumbers(file, recordSize)) {
            continue;
        }
        // An empty file gets the option's size here, as 0 is a multiple of it.
        if (file.Size() % recordSize == 0) {
            return recordSize;
        }
        // The option's layout is tried first, so it is the one kept here.
        if (!withShortLastRecord) {
            withShortLastRecord = recordSize;
        }
    }
    return withShortLastRecord;
}

}  // namespace ecr
