#pragma once
// The application object that fonts and painting need, for a program that shows no window.
namespace ecr {

// Makes it once under `programName`, offscreen unless QT_QPA_PLATFORM names a platform. Making
// it sets the C library's locale from the desktop's; numbers are put back in the C locale.
void EnsurePaintApplication(const char* programName);

}  // namespace ecr
