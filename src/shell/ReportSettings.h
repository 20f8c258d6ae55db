#pragma once
// What a report reads from the two dialogs: the chosen files, the display switches and the
// language. Paths are as the file system gives them.
#include <string>

namespace ecr {

struct ReportSettings {
    int languageIndex = 0;
    std::string folder;          // from "-F"; initial folder of the file dialogs
    std::string reportFile;      // full path of the report
    std::string reportName;      // its file name without folder
    std::string fileTable;       // "file_tab.pgm" / "filetab.dat"
    std::string timePeriodFile;  // Hourgrid: "time_per.pgm"
    std::string groupFile;       // Hourgrid: "group.pgm"
    std::string descriptorFile;  // Shelfcount: "plu.pgm"
    int zeroSkipScreen = 1;
    int zeroSkipExcel = 1;
    int hasDescriptor = 1;       // Shelfcount: the stock records carry descriptors
    std::string currencySymbol;  // at most three characters
};

}  // namespace ecr
