/*
 * Makes a temporary folder and removes it with its contents on destruction; an empty path means
 * there is none to remove.
 */
#include "cli/ScratchFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/System.h"

namespace ecr::cli {

ScratchFolder::ScratchFolder() : path_(MakeScratchFolder("ecrreport-").value_or("")) {}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
}

}  // namespace ecr::cli
