#include "platform/FrontSocket.h"

// The windows are not built for Windows yet: nothing listens there, and a second start ends
// without bringing the first to the front.
namespace ecr {

int ListenForFrontRequests(const std::string&) {
    return -1;
}

std::optional<std::string> TakeFrontRequest(int) {
    return std::nullopt;
}

bool AskToComeToFront(const std::string&, std::string_view) {
    return false;
}

}  // namespace ecr
