#pragma once
// The texts a window sets when it opens, in its language: its title and the text of each listed
// control, found by control id. Texts are Windows-1252. A control that is not listed keeps the
// text of its template in every language.
#include <optional>
#include <string>
#include <vector>

#include "core/Program.h"

namespace ecr {

struct Caption {
    int controlId;
    std::string text;
};

struct WindowCaptions {
    std::optional<std::string> title;  // nothing: the window's title does not come from here
    std::vector<Caption> controls;     // in the order of the register's table
};

// The report window (template 102), by the ids of viewer/ControlIds.h.
// - Hourgrid, Shelfcount: close, file associate, settings, print, export and view the sheet,
//   export text. No title: the window keeps its template title until a report is shown under
//   ReportCaption.
// - Tapescope: the title; print, export text, exit, export and view the sheet; the filter boxes
//   in the order of kFilterBoxes.
// - Keytrail: the title; print, exit.
WindowCaptions ReportWindowCaptions(Program program, int languageIndex);
WindowCaptions AssociatedReportWindowCaptions(int languageIndex);
WindowCaptions JournalWindowCaptions(int languageIndex);
WindowCaptions KeytrailWindowCaptions(int languageIndex);

// The file-association dialog (template 129) of Hourgrid and Shelfcount: the title; OK "OK",
// Cancel; the labels of the report file and the file table, and Shelfcount's of the descriptor
// file between them. Not captioned: Hourgrid's labels "Time Period PGM File" and "Group File",
// the edit fields and the "..." buttons. Tapescope and Keytrail have no such dialog: nothing.
WindowCaptions FileAssociateCaptions(Program program, int languageIndex);

// The settings dialog (template 130) of Hourgrid and Shelfcount: the title; OK "OK", Cancel,
// the two zero-skip boxes, then Hourgrid's currency label or Shelfcount's descriptor box. Not
// captioned: the currency edit, and in Shelfcount its hidden label. Tapescope and Keytrail have
// no such dialog: nothing.
WindowCaptions SettingsCaptions(Program program, int languageIndex);

}  // namespace ecr
