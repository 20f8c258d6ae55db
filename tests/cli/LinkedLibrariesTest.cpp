// ecrreport runs where no desktop toolkit is installed: the libraries it loads hold no Qt.
#include <gtest/gtest.h>

#include "support/RunProgram.h"

namespace ecr {
namespace {

TEST(LinkedLibraries, EcrreportLoadsNoQt) {
    const test::ProgramResult ldd = test::RunProgram({"ldd", ECRREPORT});
    ASSERT_EQ(ldd.status, 0) << ldd.errors;
    ASSERT_NE(ldd.output.find("libc.so"), std::string::npos) << ldd.output;
    EXPECT_EQ(ldd.output.find("libQt"), std::string::npos) << ldd.output;
}

}  // namespace
}  // namespace ecr
