#pragma once
// How a report is shown (Hourgrid, Shelfcount): what the settings dialog edits and remembers in
// section "LAST" of the program's profile. The dialog shows Values() when it opens; OK hands back
// what it shows, which becomes the values and is written; Cancel changes nothing.
#include <string>
#include <string_view>

#include "platform/IniProfile.h"
#include "shell/DialogSettings.h"
#include "shell/Program.h"

namespace ecr {

// The first three characters of `symbol` (Windows-1252).
std::string LimitCurrencySymbol(std::string_view symbol);

class DisplaySettings {
  public:
    // Reads the values from the profile; a missing file or key gives the default. A switch is
    // on only when its value is 1.
    DisplaySettings(Program program, IniProfile profile);

    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int languageIndex) { languageIndex_ = languageIndex; }

    const DisplaySwitches& Values() const { return values_; }

    // Shelfcount: the option file's word at start, over the profile's; not written.
    void SetHasDescriptor(int hasDescriptor) { values_.hasDescriptor = hasDescriptor; }

    // OK: what the dialog shows becomes the values (the currency symbol cut to three
    // characters) and is written, in the program's order. False when a key could not be
    // written (the values are kept for the run).
    bool Confirm(DisplaySwitches shown);

  private:
    Program program_;
    IniProfile profile_;
    int languageIndex_ = 0;
    DisplaySwitches values_;
};

}  // namespace ecr
