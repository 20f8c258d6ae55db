// The programs of this build are hardened as Debian hardens its packages' programs, read from
// their ELF headers: a stack protector, the checked string and memory calls where the build
// optimises, relocations that are read-only once they are bound, all at start.
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"

namespace ecr {
namespace {

TEST(HardeningTest, EveryProgramHasStackProtectorCheckedCallsAndFullRelro) {
    for (const char* program : {"src/cli/ecrreport", "src/apps/Hourgrid", "src/apps/Shelfcount",
                                "src/apps/Tapescope", "src/apps/Keytrail"}) {
        SCOPED_TRACE(program);
        const std::string binary = std::string(ECR_BUILD_DIR) + "/" + program;
        const std::string segments = test::RunProgram({"readelf", "-lW", binary}).output;
        const std::string dynamic = test::RunProgram({"readelf", "-dW", binary}).output;
        const std::string symbols =
            test::RunProgram({"readelf", "--dyn-syms", "-W", binary}).output;
        EXPECT_NE(segments.find("GNU_RELRO"), std::string::npos) << "read-only relocations";
        EXPECT_NE(dynamic.find("BIND_NOW"), std::string::npos) << "bound at start";
        EXPECT_NE(symbols.find("__stack_chk_fail"), std::string::npos) << "stack protector";
#ifdef _FORTIFY_SOURCE  // this test is built with the programs' flags
        EXPECT_NE(symbols.find("_chk@"), std::string::npos) << "checked string and memory calls";
#endif
    }
}

}  // namespace
}  // namespace ecr
