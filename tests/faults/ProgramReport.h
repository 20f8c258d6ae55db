#pragma once
// The report of one program over a register folder, made both ways a user gets it: by the
// report code into a line store, as the window does, and by ecrreport on the same files.
#include <filesystem>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "core/Program.h"
#include "core/ReportSettings.h"

namespace ecr::test {

struct WindowReport {
    // One-column lists: the lines; two-column lists: number, TAB, text. Windows-1252.
    std::vector<std::string> rows;
    std::vector<std::string> messages;  // as the window shows them
    std::string linesOutput;            // the rows as ecrreport prints them
};

struct ProgramReport {
    WindowReport window;
    ToolResult tool;  // ecrreport PROGRAM -C folder, with the same files
};

// The report as the window builds it: Hourgrid and Shelfcount with zeros skipped, Tapescope
// with every type ticked, language 0; the settings name the files as ecrreport's options do,
// relative to the folder, which is the current one while the report is built.
WindowReport MakeWindowReport(Program program, const std::filesystem::path& folder);

// The settings of those reports (Hourgrid, Shelfcount).
ReportSettings WindowSettings(Program program);

// The window's report and ecrreport's.
ProgramReport MakeProgramReport(Program program, const std::filesystem::path& folder);

// The program's name on ecrreport's command line.
const char* ToolProgramName(Program program);

}  // namespace ecr::test
