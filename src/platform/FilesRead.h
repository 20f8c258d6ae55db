#pragma once
// The register files this process has opened, so that no output replaces one of them under any
// name: the same path, another path to it, a symbolic or a hard link. A file is known by its
// identity (FileIdentity.h), not its name. The record lasts as long as the process; it may be
// used from several threads.
// Beside it a process may set one check of its own for every output, such as the input gate of
// a run (output/InputGate.h), which knows the files the run is yet to read.
#include <functional>
#include <optional>
#include <string>

namespace ecr {

// Notes the open file `fd` as read.
void NoteFileRead(int fd);

// Whether `path`, its symbolic links followed, is a file noted as read; false when it names
// nothing.
bool IsFileRead(const std::string& path);

// What an output that would replace `path`, a file read, says instead.
std::string FileReadRefusal(const std::string& path);

// A check of an output's target (its links followed): why nothing may be written there, or
// nothing when it may.
using OutputTargetCheck = std::function<std::optional<std::string>(const std::string& target)>;
// Makes `check` part of OutputRefusal for the rest of the process and the children it starts.
void SetOutputTargetCheck(OutputTargetCheck check);

// Why no output may be written to `target`: a file noted as read, or what the check set says;
// nothing when it may. Every writer asks before its first byte and again just before its file
// takes the target's place.
std::optional<std::string> OutputRefusal(const std::string& target);

}  // namespace ecr
