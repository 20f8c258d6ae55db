#pragma once
// The text of every key-trail entry: key names from the register's program files in the current
// folder, and the texts of the system events. Each program file is read once, at the first key
// that needs it, and each key's text is made once; the texts are those that a fresh lookup in
// the files for every entry gives. A copy reads the program files anew but shares the reading of
// the PLU program: copies may make texts on several threads at once, each copy on one.
#include <string>
#include <vector>

#include "keylog/KeyCode.h"
#include "keylog/ProgramRecords.h"
#include "keylog/RecordSizes.h"
#include "register/PluDescriptorLookup.h"

namespace ecr::keylog {

class KeyTrailTexts {
  public:
    KeyTrailTexts(const RecordSizes& sizes, int languageIndex);

    // The text of column 1 for an entry; valid until the next call.
    const std::string& DescribeKeyCode(const KeyEntry& entry);

    // The text of an NLU key, whose record `index` of its NLU table holds the PLU code: "[P]" and
    // the PLU's name from "plu.pgm", else "[P] PLU" and the code's 18 digits; "[P] NLUn" with
    // n = index + 1 when the table has no such record.
    std::string LookUpNluName(ProgramRecords& table, int index);

  private:
    std::string KeyText(int code);

    int languageIndex_;
    ProgramRecords funcKeys_;
    ProgramRecords nlu_;
    ProgramRecords rkbdNlu_;
    PluDescriptorLookup plus_;
    std::vector<std::string> keyTexts_;  // by code; empty until made
    std::string eventText_;
};

}  // namespace ecr::keylog
