#include "viewer/SettingsForReport.h"

namespace ecr {

ReportSettings SettingsForReport(const FileAssociateSettings& files,
                                 const DisplaySettings& display) {
    return {{files.Remembered(), display.Values()},
            files.LanguageIndex(),
            files.Folder(),
            display.HasDescriptorChosen()};
}

}  // namespace ecr
