#pragma once
// What the journal window keeps from one command to the next: the journal it was given, its
// language, the title line of the last load (the sheet's A1) and the line being added. The window
// owns it; the load and the sheet fill work on it.
#include <string>

namespace ecr::journal {

struct JournalState {
    std::string filePath;  // chosen at start-up, the same for the whole run
    int languageIndex = 0;
    // Formed by every load that opens the journal; empty until the first one.
    std::string journalTitleLine;
    std::string currentLine;  // the text of the row being added
};

}  // namespace ecr::journal
