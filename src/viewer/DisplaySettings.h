#pragma once
// How a report is shown (Hourgrid, Shelfcount): what the settings dialog edits and remembers in
// section "LAST" of the program's profile. The dialog shows Values() when it opens; OK hands back
// what it shows, which becomes the values and is written; Cancel changes nothing.
#include <string>
#include <string_view>

#include "core/DialogSettings.h"
#include "core/Program.h"
#include "platform/IniProfile.h"

namespace ecr {

// The first three characters of `symbol` (Windows-1252).
std::string LimitCurrencySymbol(std::string_view symbol);

class DisplaySettings {
  public:
    // The values from the profile; a missing file or key gives the default. A switch is on only
    // when its value is 1.
    DisplaySettings(Program program, const IniProfile& profile);

    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int languageIndex) { languageIndex_ = languageIndex; }

    const DisplaySwitches& Values() const { return values_; }

    // Shelfcount: the option file's word at start, over the profile's; not written. `chosen`
    // stays true only where no option file was read.
    void SetHasDescriptor(int hasDescriptor, bool chosen) {
        values_.hasDescriptor = hasDescriptor;
        hasDescriptorChosen_ = chosen;
    }
    // Shelfcount: whether hasDescriptor is the user's, from the profile or the dialog's OK.
    bool HasDescriptorChosen() const { return hasDescriptorChosen_; }

    // OK: what the dialog shows becomes the values (the currency symbol cut to three
    // characters), set in the program's order in the profile as it is now, which is then
    // written once. False when a key could not be written (the values are kept for the run).
    bool Confirm(DisplaySwitches shown);

  private:
    Program program_;
    std::string profilePath_;
    int languageIndex_ = 0;
    DisplaySwitches values_;
    bool hasDescriptorChosen_ = false;
};

}  // namespace ecr
