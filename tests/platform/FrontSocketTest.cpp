// The socket of front requests: each connection is one request, taken once; a start finds out at
// once that nothing listens.
#include "platform/FrontSocket.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(FrontSocket, EachConnectionIsOneRequestThatNamesItsAsker) {
    const test::TempFolder folder;
    const std::string path = folder.File("VIEWERSET.front");
    std::ofstream(path) << "left by a run that was killed";
    const int listening = ListenForFrontRequests(path);
    ASSERT_GE(listening, 0);
    EXPECT_FALSE(TakeFrontRequest(listening)) << "none waits";
    const std::string longName(2 * kAskerNameLimit, 'x');
    EXPECT_TRUE(AskToComeToFront(path, "Shelfcount"));
    EXPECT_TRUE(AskToComeToFront(path, ""));
    EXPECT_TRUE(AskToComeToFront(path, longName));
    EXPECT_EQ(TakeFrontRequest(listening), "Shelfcount");
    EXPECT_EQ(TakeFrontRequest(listening), "");
    EXPECT_EQ(TakeFrontRequest(listening), longName.substr(0, kAskerNameLimit));
    EXPECT_FALSE(TakeFrontRequest(listening));
    StopFrontRequests(listening, path);
    EXPECT_FALSE(AskToComeToFront(path, "Hourgrid")) << "nothing listens any more";
}

TEST(FrontSocket, NothingListensWhereNoSocketIs) {
    const test::TempFolder folder;
    EXPECT_FALSE(AskToComeToFront(folder.File("VIEWERSET.front"), "Hourgrid"));
    std::ofstream(folder.File("plain")) << "x";
    EXPECT_FALSE(AskToComeToFront(folder.File("plain"), "Hourgrid"));
    EXPECT_FALSE(AskToComeToFront("", "Hourgrid"));
    const std::string tooLong = folder.File(std::string(120, 'x'));
    EXPECT_EQ(ListenForFrontRequests(tooLong), -1);
    EXPECT_FALSE(AskToComeToFront(tooLong, "Hourgrid"));
}

}  // namespace
}  // namespace ecr
