#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stock/StockReport.h"
#include "support/TempFolder.h"

namespace ecr::stock {
namespace {

// The size kept for the report starts again from 0 at every reading of the list.
TEST(ReadPluRecordSize, KeepsTheListsSizeOrZero) {
    struct Case {
        const char* name;
        std::optional<std::string> list;  // nothing: no "1000.dat"
        bool found;
        int pluRecordSize;
    };
    const Case cases[] = {
        {"EntryFor83", "2 24 800\n83 120 5000\n", true, 120},
        {"NoEntryFor83", "2 24 800\n", false, 0},
        {"MissingList", std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        if (c.list) {
            folder.Write("1000.dat", *c.list);
        }
        StockReportState state;
        state.pluRecordSize = 48;
        EXPECT_EQ(ReadPluRecordSize(folder.File("1000.dat"), state), c.found);
        EXPECT_EQ(state.pluRecordSize, c.pluRecordSize);
    }
}

}  // namespace
}  // namespace ecr::stock
