#include "keylog/KeytrailReport.h"

#include "keylog/Keytrail.h"
#include "output/PrintLayout.h"
#include "shell/ReportTables.h"

namespace ecr::keylog {

bool KeytrailReport::Build(LineStore& lines, UserMessages&) {
    lines.Clear();
    lines.SetCaption(Caption());
    return LoadKeytrail(sizes_, languageIndex_, lines);
}

bool KeytrailReport::FillSheet(Sheet&, UserMessages&) {
    return false;
}

std::string KeytrailReport::Caption() const {
    return ReportTitle(Program::Keytrail, languageIndex_);
}

std::string KeytrailReport::PrintHeader() const {
    return ecr::PrintHeader(Caption(), "");
}

}  // namespace ecr::keylog
