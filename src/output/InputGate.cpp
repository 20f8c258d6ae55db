#include "output/InputGate.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/FileIdentity.h"
#include "platform/FilesRead.h"
#include "platform/RegisterFile.h"
#include "platform/System.h"
#include "platform/Utf8Path.h"
#include "register/UsualFiles.h"

namespace ecr {
namespace {

// Whether `target` is one of the register's files in `folder` (found by the register's names and
// patterns, whatever their case) under another name or path: a hard link.
bool HoldsAsRegisterFile(const std::string& folder, const FileIdentity& target) {
    for (const std::string& name : NamesInFolder(folder)) {
        if (IsRegisterFileName(name) &&
            IdentityOfPath(WithFolderSeparator(folder) + name) == target) {
            return true;
        }
    }
    return false;
}

// Whether the file `path` may have other names: the folders are looked through for it only then.
// (The Windows C library counts one name for every file: there a hard link made elsewhere to a
// register file not read yet goes through.)
bool MayHaveOtherNames(const std::string& path) {
    std::error_code error;
    return std::filesystem::hard_link_count(PathFromUtf8(path), error) != 1;
}

}  // namespace

std::optional<std::string> InputGateRefusal(const RunInputs& inputs, const std::string& target) {
    const Result<std::string> written = WrittenPath(target);
    const std::string real = written.ok() ? *written : target;
    const std::size_t folderLength = FolderPartLength(real);
    const std::string name = real.substr(folderLength);
    const std::optional<FileIdentity> folder =
        IdentityOfPath(folderLength == 0 ? std::string(".") : real.substr(0, folderLength));
    const std::optional<FileIdentity> file = IdentityOfPath(real);
    const bool linked = file && MayHaveOtherNames(real);
    for (const std::string& registerFolder : inputs.folders) {
        const bool named =
            folder && IsRegisterFileName(name) && IdentityOfPath(registerFolder) == folder;
        if ((named && file) || (linked && HoldsAsRegisterFile(registerFolder, *file))) {
            return real + " is a file of the register folder " + registerFolder +
                   ": it is not replaced";
        }
        if (named) {
            return real + ": the register folder " + registerFolder +
                   " would take this name for one of the register's files; choose another name";
        }
    }
    if (file) {
        for (const std::string& given : inputs.files) {
            const std::optional<std::string> path = ResolveRegisterPath(given);
            if (path && IdentityOfPath(*path) == file) {
                return real + " is a file the run reads (" + given + "): it is not replaced";
            }
        }
    }
    return std::nullopt;
}

void InstallInputGate(RunInputs inputs) {
    SetOutputTargetCheck([inputs = std::move(inputs)](const std::string& target) {
        return InputGateRefusal(inputs, target);
    });
}

}  // namespace ecr
