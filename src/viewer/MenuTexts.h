#pragma once
// The texts of the report window's own commands beside the register's buttons, in the window's
// language: the context menu's Copy, Select all, Find and Open folder (Tapescope: open journal),
// and the title of the folder dialog. Windows-1252, "&" before a menu item's access key.
#include <string>

namespace ecr {

enum class MenuText { Copy, SelectAll, Find, OpenFolder, OpenJournal, FolderDialogTitle };

const std::string& MenuTextFor(MenuText text, int languageIndex);

}  // namespace ecr
