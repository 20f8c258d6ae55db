#pragma once
// The names and descriptions that assistive technology reads for the controls whose screen text
// does not say what they are, in the window's language (Windows-1252).
#include <cstddef>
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
    // What each button and check box does, beside the name its own text gives it.
    CloseWindowDescription,    // CLOSE, EXIT, the about box's OK
    PrintDescription,          // PRINT
    TextExportDescription,     // Export to Text
    SheetExportDescription,    // Export to Excel
    SheetViewDescription,      // View on Excel
    FileAssociateDescription,  // FILE ASSOCIATE
    SettingsDescription,       // SETTING
    CheckAllDescription,       // Tapescope's CHECK ALL
    TypeBoxDescription,        // a box of one transaction type
    OkDescription,             // a dialog's OK
    CancelDescription,         // a dialog's Cancel
    ZeroSkipDescription,       // the settings' two boxes that skip zero values
    DescriptorBoxDescription,  // "PLU REPORT HAS PLU DESCRIPTOR"
    OnlyMatchingDescription,   // the find bar's "only matching lines"
    ClearFindButton,           // the find field's clear button: its name
    ClearFindDescription,      // and its description
    ProgressBar,               // the bar of a load or an export: its name
    WorkCancelDescription,     // the Cancel beside it
};

// A control, by its id in its template, and what it does.
struct DescribedControl {
    int id;
    AccessibleText description;
};

inline constexpr std::size_t kAccessibleTextCount =
    static_cast<std::size_t>(AccessibleText::WorkCancelDescription) + 1;

const std::string& AccessibleTextFor(AccessibleText text, int languageIndex);

// The name of the "..." button that browses for the file of `field`.
const std::string& BrowseButtonName(FileField field, int languageIndex);

}  // namespace ecr
