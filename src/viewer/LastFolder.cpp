#include "viewer/LastFolder.h"

#include "core/DialogSettings.h"
#include "platform/IniProfile.h"

namespace ecr {
namespace {

constexpr std::string_view kFolderKey = "FOLDER";

}  // namespace

std::string LastFolder(Program program) {
    return IniProfile(ProfilePathFor(ProgramName(program)))
        .GetString(kDialogSettingsSection, kFolderKey, "");
}

bool RememberFolder(Program program, const std::string& folder) {
    IniProfile profile(ProfilePathFor(ProgramName(program)));
    return profile.SetString(kDialogSettingsSection, kFolderKey, folder) && profile.Save();
}

}  // namespace ecr
