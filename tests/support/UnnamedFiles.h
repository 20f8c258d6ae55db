#pragma once
// Filesystems with and without unnamed files (O_TMPFILE): a memory stick's or a network share's
// makes only named ones.
#include <filesystem>

namespace ecr::test {

// Whether a file made in `folder` can be unnamed.
bool MakesUnnamedFiles(const std::filesystem::path& folder);

// From now on every filesystem refuses unnamed files to this process and to every program it
// starts, as one without them does. For a child process: it cannot be undone.
void RefuseUnnamedFiles();

}  // namespace ecr::test
