#include "shell/SettingsForReport.h"

namespace ecr {

ReportSettings SettingsForReport(const FileAssociateSettings& files,
                                 const DisplaySettings& display) {
    const AssociatedFiles& paths = files.Remembered();
    const DisplaySwitches& switches = display.Values();
    ReportSettings settings;
    settings.languageIndex = files.LanguageIndex();
    settings.folder = files.Folder();
    settings.reportFile = paths.reportFile;
    settings.reportName = paths.reportName;
    settings.fileTable = paths.fileTable;
    settings.timePeriodFile = paths.timePeriodFile;
    settings.groupFile = paths.groupFile;
    settings.descriptorFile = paths.descriptorFile;
    settings.zeroSkipScreen = switches.zeroSkipScreen;
    settings.zeroSkipExcel = switches.zeroSkipExcel;
    settings.hasDescriptor = switches.hasDescriptor;
    settings.currencySymbol = switches.currencySymbol;
    return settings;
}

}  // namespace ecr
