#pragma once
// A folder as Qt's file dialog can be opened on it. Qt holds names as UTF-8 text, so a folder
// whose name holds other bytes (a register folder named in a Windows code page) has no name Qt
// can open; such a folder is named through a descriptor of it (FolderDescriptor), held open
// while this lives, and what is chosen inside it is given back under the folder's own name.
#include <QString>
#include <memory>
#include <string>

#include "platform/FolderDescriptor.h"

namespace ecr::ui {

class DialogFolder {
  public:
    // `folder` in the file system's bytes; empty for the current directory.
    explicit DialogFolder(const std::string& folder);
    ~DialogFolder();
    DialogFolder(const DialogFolder&) = delete;
    DialogFolder& operator=(const DialogFolder&) = delete;

    // The name to open the dialog on; empty when the current directory cannot be found.
    const QString& Name() const { return name_; }
    // Whether Name() is the descriptor's, which only a dialog of this process can use.
    bool ThroughDescriptor() const { return descriptor_ != nullptr; }
    // A path the dialog gave, in the file system's bytes.
    std::string PathOf(const QString& chosen) const;

  private:
    std::string folder_;
    QString name_;
    std::unique_ptr<FolderDescriptor> descriptor_;
};

}  // namespace ecr::ui
