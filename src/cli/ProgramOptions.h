#pragma once
// The options a subcommand of `ecrreport` adds to those every program takes: each program's own
// files and switches.
namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace ecr::cli {

struct CliOptions;

// Refuses an empty name: a file named by an option names one.
const CLI::Validator& FileNameCheck();

void AddHourgridOptions(CLI::App& command, CliOptions& o);
void AddShelfcountOptions(CLI::App& command, CliOptions& o);
void AddTapescopeOptions(CLI::App& command, CliOptions& o);

}  // namespace ecr::cli
