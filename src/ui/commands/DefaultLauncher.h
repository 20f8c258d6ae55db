#pragma once
// The launcher of the program the desktop opens a kind of file with, as the desktop's utilities
// know it: `xdg-mime query default <type>` names launchers (".desktop" files), and one of them
// must be in an "applications" folder of the desktop's data folders for a program to be there.
#include <QString>
#include <filesystem>
#include <optional>

namespace ecr::ui {

// The first launcher named for `mimeType` that is found under $XDG_DATA_HOME (else
// ~/.local/share) or a folder of $XDG_DATA_DIRS (else /usr/local/share and /usr/share), a
// launcher "a-b.desktop" also as "a/b.desktop". Nothing where xdg-mime is not installed, fails,
// takes more than a moment, names nothing, or names only launchers that are gone.
std::optional<std::filesystem::path> DefaultLauncher(const QString& mimeType);

}  // namespace ecr::ui
