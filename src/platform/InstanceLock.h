#pragma once
// The suite-wide presence marker: only one program of the suite runs at a time. An advisory lock
// on a file in the user's runtime folder, held for the life of the process and released by the
// kernel when it ends, however it ends; on Windows the named mutex of that name, held as long.
#include <optional>
#include <string>
#include <string_view>

namespace ecr {

enum class InstanceLock {
    Acquired,       // this process now holds the lock
    HeldElsewhere,  // another program of the suite runs
    Unavailable,    // the lock file could not be made; run without protection
};

// Locks "<runtime folder>/<name>" (UserRuntimeFolder).
InstanceLock ClaimInstanceLock(std::string_view name);

// The user's runtime folder: $XDG_RUNTIME_DIR when set to an absolute path, else the private
// folder under "/tmp"; on Windows the user's temporary folder (%TMP%, %TEMP%). Nothing when none
// can be had.
[[nodiscard]] std::optional<std::string> UserRuntimeFolder();

// The user's private folder "<parent>/ecr-<uid>", made when missing; nothing unless it is a
// folder (not a link) owned by the user and closed to everyone else. POSIX systems only.
[[nodiscard]] std::optional<std::string> PrivateRuntimeFolder(const std::string& parent);

}  // namespace ecr
