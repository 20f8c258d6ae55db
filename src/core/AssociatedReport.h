#pragma once
// The reports of the file-association dialog (Hourgrid, Shelfcount): built from the settings of
// the two dialogs, which the caller keeps up to date and which outlive the report. The window
// title and the printed pages' header are "  %s : %s" of the report title and the report's file
// name; a viewed workbook is named after that file.
#include "core/Program.h"
#include "core/Report.h"
#include "core/ReportSettings.h"

namespace ecr {

class AssociatedReport : public Report {
  public:
    std::string Caption() const override;
    std::string PrintHeader() const override { return Caption(); }
    std::string WorkbookName() const override;

    const ReportSettings& Settings() const { return settings_; }

  protected:
    AssociatedReport(Program program, const ReportSettings& settings)
        : program_(program), settings_(settings) {}

  private:
    Program program_;
    const ReportSettings& settings_;
};

}  // namespace ecr
