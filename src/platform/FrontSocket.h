#pragma once
// The socket through which a second start of the suite asks the running program to come to the
// front: a Unix stream socket in the user's runtime folder, beside the suite's lock. A connection
// is the whole request; nothing is sent.
#include <string>

namespace ecr {

// Listens at `path`, replacing what a run before left there (only the holder of the suite's lock
// listens). The listening descriptor, which never blocks, or -1.
[[nodiscard]] int ListenForFrontRequests(const std::string& path);

// Takes one waiting request off `listening`; false when none waits.
bool TakeFrontRequest(int listening);

// Connects to `path` and hangs up again; false when nothing listens there.
bool AskToComeToFront(const std::string& path);

}  // namespace ecr
