#pragma once
// The line a report window shows for a moment once a save, an export or a print is done, in the
// window's language (Windows-1252). "%1" stands for the file, the printer or the program.
#include <string>

namespace ecr {

enum class Confirmation {
    Saved,           // "Saved: %1", the file written
    SentToPrinter,   // "Sent to %1", the printer's name
    NothingToPrint,  // the list has no line
    Opening,         // "Opening %1", the workbook handed to the spreadsheet program
    // A start of another program of the suite, %1, brought this window to the front.
    OtherProgramAsked,
    OneProgramAtATime,  // the same for a start that named no program, or this one again
    NoPrinter,          // the system has no printer to print on
};

const std::string& ConfirmationText(Confirmation confirmation, int languageIndex);

}  // namespace ecr
