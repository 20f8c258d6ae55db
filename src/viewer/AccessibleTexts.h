#pragma once
// The names and descriptions that assistive technology reads for the controls whose screen text
// does not say what they are, in the window's language (Windows-1252).
#include <string>

#include "viewer/FileAssociateSettings.h"

namespace ecr {

enum class AccessibleText {
    ReportList,             // the report list's name
    ReportListDescription,  // and its description
    FindField,              // the find bar's name
    FindFieldDescription,
    PathFieldDescription,     // a path field of the file-association dialog, named by its label
    BrowseButtonDescription,  // a "..." button, named by BrowseButtonName
};

const std::string& AccessibleTextFor(AccessibleText text, int languageIndex);

// The name of the "..." button that browses for the file of `field`.
const std::string& BrowseButtonName(FileField field, int languageIndex);

}  // namespace ecr
