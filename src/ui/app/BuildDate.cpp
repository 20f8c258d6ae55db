#include "ui/app/BuildDate.h"

#include "BuildDateValue.h"  // made at every build

namespace ecr::ui {

std::string BlankPaddedDate(std::string_view zeroPadded) {
    std::string date(zeroPadded);
    if (date.size() == 11 && date[3] == ' ' && date[4] == '0' && date[6] == ' ') {
        date[4] = ' ';
    }
    return date;
}

std::string BuildDate() {
    return BlankPaddedDate(ECR_BUILD_DATE);
}

}  // namespace ecr::ui
