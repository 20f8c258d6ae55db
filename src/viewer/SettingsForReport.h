#pragma once
// The settings a report reads: the remembered files and the display switches of the two dialogs.
#include "core/ReportSettings.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr {

ReportSettings SettingsForReport(const FileAssociateSettings& files,
                                 const DisplaySettings& display);

}  // namespace ecr
