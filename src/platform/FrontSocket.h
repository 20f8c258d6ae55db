#pragma once
// The socket through which a second start of the suite asks the running program to come to the
// front: a Unix stream socket in the user's runtime folder, beside the suite's lock. A connection
// is the whole request: the asking program's name, at most kAskerNameLimit bytes, and the end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ecr {

// Listens at `path`, replacing what a run before left there (only the holder of the suite's lock
// listens). The listening descriptor, which never blocks, or -1.
[[nodiscard]] int ListenForFrontRequests(const std::string& path);

inline constexpr std::size_t kAskerNameLimit = 64;

// Takes one waiting request off `listening`: the name of the program that asked (empty where it
// named none, or not within a moment); nothing when none waits.
std::optional<std::string> TakeFrontRequest(int listening);

// Connects to `path`, names `asker` (cut to kAskerNameLimit bytes) and hangs up again; false when
// nothing listens there.
bool AskToComeToFront(const std::string& path, std::string_view asker);

}  // namespace ecr
