#pragma once
// The channel through which a second start of the suite asks the running program to come to the
// front: a Unix stream socket in the user's runtime folder, beside the suite's lock; on Windows a
// named pipe of the user's session. A connection is the whole request: the asking program's
// name, at most kAskerNameLimit bytes, and the end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ecr {

// Where the holder of the suite's lock `lockName` listens: "<runtime folder>/<lockName>.front",
// empty without a runtime folder; on Windows the pipe "\\.\pipe\<lockName>.front.<session>".
std::string FrontRequestAddress(std::string_view lockName);

// Listens at `address`, replacing what a run before left there (only the holder of the suite's
// lock listens). The listener, which never blocks, or -1.
[[nodiscard]] int ListenForFrontRequests(const std::string& address);

// What an event loop waits on until a request is there: the listening descriptor itself (read
// ready); on Windows the handle of an event that is set.
std::intptr_t FrontRequestSignal(int listening);

inline constexpr std::size_t kAskerNameLimit = 64;

// Takes one waiting request off `listening`: the name of the program that asked (empty where it
// named none, or not within a moment); nothing when none waits.
std::optional<std::string> TakeFrontRequest(int listening);

// Stops listening, and removes the socket file at `address`.
void StopFrontRequests(int listening, const std::string& address);

// Connects to `address`, names `asker` (cut to kAskerNameLimit bytes) and hangs up again; false
// when nothing listens there. On Windows the running program may then take the foreground from
// this one.
bool AskToComeToFront(const std::string& address, std::string_view asker);

}  // namespace ecr
