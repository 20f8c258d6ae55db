#pragma once
// A fuzzed report written the way ecrreport writes it, for the targets of its outputs.
#include <string>

#include "FuzzFolder.h"
#include "FuzzLines.h"
#include "cli/ReportOutput.h"

namespace ecr::fuzz {

struct ToolOutput {
    int status;        // ecrreport's exit status
    std::string path;  // the file written, in the target's folder
};

// Writes `report` in `format` to the file `name` of the target's folder, removed first.
inline ToolOutput WriteAsTheTool(const ReportInput& report, const std::string& format,
                                 const std::string& name) {
    cli::CliOptions options;
    options.program = CommandName(report.program);
    options.language = report.languageIndex;
    options.format = cli::OutputFormatNamed(format);
    options.output = FolderPath(name);
    RemoveFile(name);

    cli::ReportOutput output(options, report.lines.Columns());
    BuiltReport built(report.lines);
    cli::StderrMessages messages;
    Require(output.Build(built, messages), "a report that does not build");
    return {output.Finish(built, messages), options.output};
}

}  // namespace ecr::fuzz
