#include "platform/FrontSocket.h"

// The windows are not built for Windows yet: nothing listens there, and a second start ends
// without bringing the first to the front.
namespace ecr {

int ListenForFrontRequests(const std::string&) {
    return -1;
}

bool TakeFrontRequest(int) {
    return false;
}

bool AskToComeToFront(const std::string&) {
    return false;
}

}  // namespace ecr
