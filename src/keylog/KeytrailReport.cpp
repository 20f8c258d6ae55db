#include "keylog/KeytrailReport.h"

#include "core/ReportTables.h"
#include "keylog/Keytrail.h"
#include "keylog/KeytrailDataRows.h"
#include "output/PrintLayout.h"

namespace ecr::keylog {

bool KeytrailReport::Build(ReportLines& lines, UserMessages&, const Progress& progress) {
    // LoadKeytrail only appends, so rows of an earlier build must go first.
    lines.Clear();
    lines.SetCaption(Caption());
    return LoadKeytrail(sizes_, languageIndex_, lines, progress);
}

bool KeytrailReport::FillSheet(Sheet&, UserMessages&, const Progress&) {
    return false;
}

bool KeytrailReport::FillDataRows(DataRows& rows, UserMessages&, const Progress& progress) {
    return FillKeytrailDataRows(sizes_, languageIndex_, rows, progress);
}

std::span<const DataColumn> KeytrailReport::DataColumns() const {
    return kKeytrailDataColumns;
}

std::string KeytrailReport::Caption() const {
    return KeytrailTitle(languageIndex_);
}

std::string KeytrailReport::PrintHeader() const {
    // The qualifier is needed: inside the class, the member PrintHeader hides the free function.
    return ecr::PrintHeader(Caption(), "");
}

}  // namespace ecr::keylog
