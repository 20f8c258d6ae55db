#pragma once
// The input gate: no output of a run lands on a register file of any folder of the run, nor on a
// file an option names. It goes by the register's names and patterns and by the files'
// identities, so it refuses a register file whether the run has read it yet or will only read it
// later (a program file is read on first use), under whatever name or link leads to it; and a new
// file in a register folder whose name the register would take for one of its own (a second
// journal beside the first), which would confuse the next run. Any other file of a register
// folder, an earlier export, may be replaced. Installed for a run, every atomic write of the
// process passes it before its first byte and again just before it takes the target's place.
#include <optional>
#include <string>
#include <vector>

namespace ecr {

struct RunInputs {
    std::vector<std::string> folders;  // the register folders of the run, as absolute paths
    std::vector<std::string> files;    // the other files the run reads, as absolute paths
};

// Why no output may be written to `target`, its links followed, in a run that reads `inputs`:
// the refusal naming the real target; nothing when it may.
std::optional<std::string> InputGateRefusal(const RunInputs& inputs, const std::string& target);

// Makes the gate for `inputs` part of every output's check (OutputRefusal, FilesRead.h) for the
// rest of the process and the children it starts.
void InstallInputGate(RunInputs inputs);

}  // namespace ecr
