#pragma once
// Opening a workbook in the desktop's spreadsheet program, behind an interface so that "View on
// Excel" can be driven without starting one.
#include <QString>

namespace ecr::ui {

class WorkbookOpener {
  public:
    virtual ~WorkbookOpener() = default;
    // False when no program could be started for the file.
    [[nodiscard]] virtual bool OpenWorkbook(const QString& path) = 0;
};

// The program the desktop associates with workbooks, started by `xdg-open` once DefaultLauncher
// finds it; false, without starting anything, where no such program is installed. On Windows the
// program Windows associates with ".xlsx" (OpenWithAssociatedProgram).
class DesktopWorkbookOpener final : public WorkbookOpener {
  public:
    [[nodiscard]] bool OpenWorkbook(const QString& path) override;
};

}  // namespace ecr::ui
