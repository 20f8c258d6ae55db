#pragma once
// What the scanned options change: the folder of "-F" becomes the current directory (a folder
// that cannot be entered leaves it as it was, silently), and the language, the folder and the
// files of "-ft" and "-f1" go into the settings of the two dialogs, where the program has them.
#include "viewer/CommandLineScan.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr {

// Enters the folder of "-F", if any.
void EnterFolder(const CommandLineOptions& options);

// Hourgrid and Shelfcount: the language into both settings, the folder and the files into the
// file settings (remembered value and edit copy, for this run only).
void ApplyCommandLine(const CommandLineOptions& options, FileAssociateSettings& files,
                      DisplaySettings& display);

}  // namespace ecr
