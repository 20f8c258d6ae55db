#include "core/ReportCaption.h"

#include "core/ReportTables.h"
#include "platform/Cp1252.h"

namespace ecr {

std::string TitleAndFileName(std::string_view title, std::string_view fileName) {
    std::string caption = "  ";
    caption += title;
    caption += " : ";
    caption += Utf8ToCp1252(fileName);
    return caption;
}

}  // namespace ecr
