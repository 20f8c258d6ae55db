#pragma once
// The settings a report reads: the remembered files and the display switches of the two dialogs.
#include "shell/DisplaySettings.h"
#include "shell/FileAssociateSettings.h"
#include "shell/ReportSettings.h"

namespace ecr {

ReportSettings SettingsForReport(const FileAssociateSettings& files,
                                 const DisplaySettings& display);

}  // namespace ecr
