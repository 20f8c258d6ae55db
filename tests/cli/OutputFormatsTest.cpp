// The format table: each row is found under its own name, once, and carries the writer its shape
// needs; the default is the first row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/OutputFormats.h"

namespace ecr {
namespace {

TEST(OutputFormats, EachRowIsFoundUnderItsNameAndHasTheWriterOfItsShape) {
    std::set<std::string_view> names;
    for (const cli::OutputFormat& format : cli::AllOutputFormats()) {
        SCOPED_TRACE(std::string(format.name));
        EXPECT_TRUE(names.insert(format.name).second);
        EXPECT_EQ(cli::OutputFormatNamed(format.name), &format);
        EXPECT_EQ(format.extension.front(), '.');
        EXPECT_EQ(format.row != nullptr, format.shape == cli::OutputShape::Lines);
        EXPECT_EQ(format.data != nullptr, format.shape == cli::OutputShape::DataRows);
    }
    EXPECT_EQ(&cli::DefaultOutputFormat(), cli::AllOutputFormats().data());
    EXPECT_EQ(cli::DefaultOutputFormat().shape, cli::OutputShape::Lines);
    for (const char* name : {"", "LINES", "txt", "csv "}) {
        EXPECT_EQ(cli::OutputFormatNamed(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace ecr
