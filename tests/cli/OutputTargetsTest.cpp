// Where ecrreport's output lands: the file named with -o, whatever bytes its name holds.
#include <gtest/gtest.h>

#include "ToolOnSample.h"
#include "support/OutputReaders.h"

namespace ecr {
namespace {

class OutputTargets : public test::ToolOnSample {
  protected:
    test::TempFolder out_;
};

// A file name is bytes: one that is not UTF-8 is replaced all the same, and nothing else is
// left beside it.
TEST_F(OutputTargets, AnOutputFileIsReplacedWhateverTheBytesOfItsName) {
    const char* const names[] = {"old\xff.out", "caf\xe9.out", "k\xc3\xa4ssa.out", "plain.out"};
    for (const char* format : {"text", "xlsx", "pdf"}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(format) + " " + testing::PrintToString(std::string(name)));
            const std::string target = out_.Write(name, "OLD\n");
            const test::ProgramResult result = Run({"hourgrid", "--format", format, "-o", target});
            EXPECT_EQ(result.status, 0) << result.errors;
            EXPECT_EQ(test::FileNamesIn(out_.Path()), std::vector<std::string>{name});
            const std::string bytes = test::FileBytes(target);
            EXPECT_GT(bytes.size(), 4U);
            if (std::string(format) == "pdf") {
                EXPECT_GT(test::PdfPageCount(target), 0);
            }
            std::filesystem::remove(target);
        }
    }
}

}  // namespace
}  // namespace ecr
