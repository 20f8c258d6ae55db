/*
 * Collects four record sizes in one pass over the register file list, matching entries by file
 * number.
 */
#include "keylog/RecordSizes.h"

#include "register/RegisterFileList.h"

namespace ecr::keylog {
namespace {

constexpr int kFuncKeyFileNumber = 2;
constexpr int kNluFileNumber = 18;
constexpr int kRkbdNluFileNumber = 19;

}  // namespace

RecordSizes ReadRecordSizes() {
    // Sizes start at 0, which ProgramRecords treats as unsupported, so a file missing from the
    // list yields no records.
    RecordSizes sizes;
    ScanRegisterFileList(kRegisterFileListName, [&sizes](const FileListEntry& entry) {
        switch (entry.fileNumber) {
            case kFuncKeyFileNumber:
                sizes.funcKeyRecordSize = entry.recordSize;
                return true;
            case kNluFileNumber:
                sizes.nluRecordSize = entry.recordSize;
                return true;
            case kRkbdNluFileNumber:
                sizes.rkbdNluRecordSize = entry.recordSize;
                return true;
            case kPluProgramFileNumber:
                sizes.pluRecordSize = entry.recordSize;
                // Returning false ends the scan, so entries for the other three files count only
                // if they come before this one.
                return false;
            default:
                return true;
        }
    });
    return sizes;
}

}  // namespace ecr::keylog
