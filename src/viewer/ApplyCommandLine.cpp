#include "viewer/ApplyCommandLine.h"

#include "platform/System.h"

namespace ecr {

void EnterFolder(const CommandLineOptions& options) {
    if (options.folder) {
        // A folder that cannot be entered is not reported; the file dialogs still start there.
        static_cast<void>(MakeCurrentFolder(*options.folder));
    }
}

void ApplyCommandLine(const CommandLineOptions& options, FileAssociateSettings& files,
                      DisplaySettings& display) {
    files.SetLanguageIndex(options.languageIndex);
    display.SetLanguageIndex(options.languageIndex);
    if (options.folder) {
        files.SetFolder(*options.folder);
    }
    if (options.fileTable) {
        files.SetForThisRun(FileField::FileTable, *options.fileTable);
    }
    if (options.descriptorFile) {
        files.SetForThisRun(FileField::Descriptor, *options.descriptorFile);
    }
}

}  // namespace ecr
