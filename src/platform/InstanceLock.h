#pragma once
// The suite-wide presence marker: only one program of the suite runs at a time. An advisory lock
// on a file in the user's runtime folder, held for the life of the process and released by the
// kernel when it ends, however it ends.
#include <string_view>

namespace ecr {

enum class InstanceLock {
    Acquired,       // this process now holds the lock
    HeldElsewhere,  // another program of the suite runs
    Unavailable,    // the lock file could not be made; run without protection
};

InstanceLock ClaimInstanceLock(std::string_view name);

}  // namespace ecr
