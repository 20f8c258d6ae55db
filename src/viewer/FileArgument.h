#pragma once
// A file the desktop names on the command line (a launcher's "%f") beside the register's
// options: an argument after the program path that does not begin with "-" and names an existing
// plain file. It is taken out of the arguments the options are scanned in, so that a "-F" or
// "-L" inside its path is no option.
#include <optional>
#include <string>
#include <vector>

namespace ecr {

struct FileArgument {
    std::vector<std::string> arguments;  // the program path and the other arguments
    std::optional<std::string> file;     // the first such file, as an absolute path
};

// Relative names are taken in the current folder.
FileArgument TakeFileArgument(std::vector<std::string> arguments);

}  // namespace ecr
