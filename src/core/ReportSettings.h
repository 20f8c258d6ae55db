#pragma once
// What a report reads: the value of the two dialogs and what the command line adds to it.
#include <string>

#include "core/DialogSettings.h"

namespace ecr {

struct ReportSettings : DialogSettings {
    int languageIndex = 0;  // from "-L"
    std::string folder;     // from "-F"; initial folder of the file dialogs
    // Shelfcount: `hasDescriptor` is the user's (the profile's, the settings dialog's or the
    // tool's option), not the option file's or the default.
    bool hasDescriptorChosen = false;
};

}  // namespace ecr
