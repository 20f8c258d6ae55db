#pragma once
// The register files this process has opened, so that no output replaces one of them under any
// name: the same path, another path to it, a symbolic or a hard link. A file is known by its
// identity (FileIdentity.h), not its name. The record lasts as long as the process; it may be
// used from several threads.
#include <string>

namespace ecr {

// Notes the open file `fd` as read.
void NoteFileRead(int fd);

// Whether `path`, its symbolic links followed, is a file noted as read; false when it names
// nothing.
bool IsFileRead(const std::string& path);

// What an output that would replace `path`, a file read, says instead.
std::string FileReadRefusal(const std::string& path);

}  // namespace ecr
