#include "ui/ProgramInfo.h"

namespace ecr::ui {
namespace {

constexpr ProgramInfo kPrograms[] = {
    {Program::Hourgrid, "Hourgrid", "&About Hourgrid...", "About Hourgrid", "Hourgrid", 100},
    {Program::Shelfcount, "Shelfcount", "&About Shelfcount...", "About Shelfcount", "Shelfcount",
     200},
    {Program::Tapescope, "Tapescope", "&About Tapescope...", "About Tapescope",
     "Electronic Journal", 100},
    {Program::Keytrail, "Keytrail", "&About Keytrail...", "About Keytrail", "Keytrail", 100},
};

}  // namespace

const ProgramInfo& InfoFor(Program program) {
    for (const ProgramInfo& info : kPrograms) {
        if (info.program == program) {
            return info;
        }
    }
    return kPrograms[0];
}

}  // namespace ecr::ui
