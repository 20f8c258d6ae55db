#pragma once
// The reports of the file-association dialog (Hourgrid, Shelfcount): built from the settings of
// the two dialogs, which the caller keeps up to date and which outlive the report. The window
// title and the printed pages' header are "  %s : %s" of the report title and the report's file
// name; a viewed workbook is named after that file.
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
    // `title`: the report's title in a language.
    AssociatedReport(const std::string& (*title)(int languageIndex), const ReportSettings& settings)
        : title_(title), settings_(settings) {}

  private:
    const std::string& (*title_)(int languageIndex);
    const ReportSettings& settings_;
};

}  // namespace ecr
