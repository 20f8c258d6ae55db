#include "core/AssociatedReport.h"

#include <filesystem>

#include "core/ReportCaption.h"

namespace ecr {

std::string AssociatedReport::Caption() const {
    return TitleAndFileName(title_(settings_.languageIndex), settings_.reportName);
}

std::string AssociatedReport::WorkbookName() const {
    return std::filesystem::path(settings_.reportName).stem().string();
}

}  // namespace ecr
