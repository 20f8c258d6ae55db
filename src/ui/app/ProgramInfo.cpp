#include "ui/app/ProgramInfo.h"

namespace ecr::ui {
namespace {

constexpr ProgramInfo kPrograms[] = {
    {Program::Hourgrid, "Hourgrid", "&About Hourgrid...", 100},
    {Program::Shelfcount, "Shelfcount", "&About Shelfcount...", 200},
    {Program::Tapescope, "Tapescope", "&About Tapescope...", 100},
    {Program::Keytrail, "Keytrail", "&About Keytrail...", 100},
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
