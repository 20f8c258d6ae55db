// A second start's request to come to the front, through the address of the suite's lock on each
// system (a Unix socket in the runtime folder; on Windows a named pipe): each request is taken
// once with the name of the program that asked, the event loop's signal is there while one
// waits, and once the listener has stopped a start finds out at once that nothing listens.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/FrontSocket.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// A request that arrives in the listener's own time: a few tries; the asker's name.
std::optional<std::string> TakenSoon(int listening) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (std::optional<std::string> asker = TakeFrontRequest(listening)) {
            return asker;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(FrontRequest, EachRequestIsTakenOnceUntilTheListenerStops) {
    const test::TempFolder runtime;
    const test::ScopedEnv folder("XDG_RUNTIME_DIR", runtime.Utf8Path().c_str());
    const std::string address = FrontRequestAddress("ecr-front-test");
    ASSERT_FALSE(address.empty());
    EXPECT_FALSE(AskToComeToFront(address, "Hourgrid")) << "nothing listens yet";

    const int listening = ListenForFrontRequests(address);
    ASSERT_GE(listening, 0);
    EXPECT_NE(FrontRequestSignal(listening), 0);
    EXPECT_FALSE(TakeFrontRequest(listening)) << "none waits";
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        const std::string asker = start == 1 ? "" : "Shelfcount" + std::to_string(start);
        EXPECT_TRUE(AskToComeToFront(address, asker));
        EXPECT_EQ(TakenSoon(listening), asker);
        EXPECT_FALSE(TakeFrontRequest(listening)) << "taken once";
    }
    StopFrontRequests(listening, address);
    EXPECT_FALSE(AskToComeToFront(address, "Hourgrid")) << "nothing listens any more";
}

}  // namespace
}  // namespace ecr
