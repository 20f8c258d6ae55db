#pragma once
// Where "View on Excel" puts its workbooks: a folder open to the user alone, made on the first
// view in the user's runtime folder ($XDG_RUNTIME_DIR, else the private folder under "/tmp") and
// named "<program>-workbooks-XXXXXX". It stays when the program ends, so that the spreadsheet
// program keeps the file it has open, until the program's next start removes it (or the system
// clears the runtime folder when the user logs out).
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace ecr::ui {

class ViewFolder {
  public:
    // `programName` begins the folder's name.
    explicit ViewFolder(std::string programName);

    // A path in the folder where no file is yet, "<baseName>.xlsx", else "<baseName> (2).xlsx"
    // and so on; a base name that is empty or holds a folder separator is replaced by the
    // program's name.
    // A failure when the folder cannot be made.
    Result<std::string> NewWorkbookPath(std::string_view baseName);

    // Makes a workbook written into the folder read-only, so that saving it in the spreadsheet
    // program asks for a name of the user's own.
    static Status MakeReadOnly(const std::string& path);

  private:
    Status MakeFolder();

    std::string programName_;
    std::string folder_;
};

// Removes the view folders earlier runs of `programName` left: in the runtime folder, only the
// folders (never a link, nor what a link leads to) of the user's own named as that program's
// view folders are. Only for a program that holds the suite's lock, so that no run of it is
// still viewing them.
void RemoveEarlierViewFolders(const std::string& programName);

}  // namespace ecr::ui
