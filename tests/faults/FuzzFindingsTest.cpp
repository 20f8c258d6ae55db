// Inputs the fuzz targets found going wrong, each rebuilt byte by byte as the smallest case that
// shows it. The faults showed under the sanitizers; the expectations hold in every build.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "RecordedMessages.h"
#include "grouptime/RegisterRecords.h"
#include "sample/Bytes.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;

// A group record read into a buffer of no bytes: a held file copied zero bytes from a null
// address.
TEST(FuzzFindings, ARecordReadIntoAnEmptyBufferReadsNothing) {
    test::TempFolder folder;
    Bytes table(12, 0);                                    // entry 0: unused
    sample::AppendBytes(table, {0x63, 0x00, 0x18, 0x00});  // file 1: 99 records of 24 bytes
    table.resize(24, 0);
    Bytes groups;
    for (int record = 0; record < 6; ++record) {
        sample::AppendText(groups, "GROUP", 24);
    }
    const std::string tablePath = folder.Write("file_tab.pgm", table);
    const std::string groupPath = folder.Write("group.pgm", groups);

    test::RecordedMessages messages;
    grouptime::RegisterRecords records(tablePath, messages);
    EXPECT_EQ(records.ReadRegisterRecord(1, 5, groupPath, std::span<std::uint8_t>()), 0);
    std::array<std::uint8_t, 2> two{};
    EXPECT_EQ(records.ReadRegisterRecord(1, 5, groupPath, two), 0);
    EXPECT_EQ(two, (std::array<std::uint8_t, 2>{'G', 'R'}));
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace ecr
