#include "stock/StockLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Format.h"

namespace ecr::stock {
namespace {

TEST(StockLine, LaysOutTheFieldsAsThePattern) {
    struct Case {
        std::string code, descriptor, count;
    };
    const std::vector<Case> cases = {
        {"123", "", "12.50"},
        {"123", "COLA", "12.50"},
        {"123456789012345678", "ABCDEFGHIJKLMNOPQRST", "999999.99"},
        {"0", "TEA  ", "-0.05"},
        {"-12", " ", "0.00"},
        {"1234567890123456789", "ABCDEFGHIJKLMNOPQRSTU", "1234567890"},  // wider than the fields
    };
    // One string serves all cases, so each call has to replace the line before it.
    std::string line;
    for (const Case& c : cases) {
        ComposeStockLine(c.code, c.descriptor, c.count, line);
        const std::string pattern = ECR_FORMAT_UNCHECKED("%018s %20s %9s", c.code.c_str(),
                                                         c.descriptor.c_str(), c.count.c_str());
        EXPECT_EQ(line, pattern);
    }
    ComposeStockLine("123", "COLA", "12.50", line);
    EXPECT_EQ(line, std::string(15, '0') + "123 " + std::string(16, ' ') + "COLA " +
                        std::string(4, ' ') + "12.50");
    EXPECT_EQ(line.size(), kStockLineWidth);
}

}  // namespace
}  // namespace ecr::stock
