#pragma once
// Where "View on Excel" puts its workbooks: a folder open to the user alone, made on the first
// view in the user's runtime folder ($XDG_RUNTIME_DIR, else the private folder under "/tmp").
// It stays when the program ends, so that the spreadsheet program keeps the file it has open;
// the system clears the runtime folder when the user logs out.
#include <optional>
#include <string>
#include <string_view>

namespace ecr::ui {

class ViewFolder {
  public:
    // `programName` begins the folder's name.
    explicit ViewFolder(std::string programName);

    // A path in the folder where no file is yet, "<baseName>.xlsx", else "<baseName> (2).xlsx"
    // and so on; a base name that is empty or holds a "/" is replaced by the program's name.
    // Nothing, with `error` set, when the folder cannot be made.
    std::optional<std::string> NewWorkbookPath(std::string_view baseName, std::string* error);

  private:
    bool MakeFolder(std::string* error);

    std::string programName_;
    std::string folder_;
};

}  // namespace ecr::ui
