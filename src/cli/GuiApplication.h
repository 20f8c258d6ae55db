#pragma once
// The application object that fonts and painting need, for a tool that shows no window.
namespace ecr::cli {

// Makes it once, offscreen unless QT_QPA_PLATFORM names a platform; numbers stay in the C
// locale, which making it would set from the desktop's.
void EnsureGuiApplication();

}  // namespace ecr::cli
