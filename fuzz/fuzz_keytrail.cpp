// The key and event log from a fuzzed register folder: "1000.dat", the key trail (either of its
// two names) and the program files that name its keys. The record sizes come from "1000.dat"
// or, to reach every size, from the input.
#include <charconv>
#include <cstdint>

#include "FuzzFolder.h"
#include "FuzzLayouts.h"
#include "FuzzSinks.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "output/LineStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ecr;
    fuzz::FuzzInput input(data, size);
    fuzz::FolderInput folder = fuzz::WriteFolder(input, fuzz::kKeytrailLayout);
    fuzz::FuzzInput& options = folder.options;
    const int language = options.Byte() % 12;
    const bool givenSizes = (options.Byte() & 1) != 0;

    // Keytrail reads its files from the current folder.
    const fuzz::InPrivateFolder here;
    keylog::RecordSizes sizes = keylog::ReadRecordSizes();
    if (givenSizes) {
        sizes.funcKeyRecordSize = options.Signed16();
        sizes.nluRecordSize = options.Signed16();
        sizes.rkbdNluRecordSize = options.Signed16();
        sizes.pluRecordSize = options.Signed16();
    }
    LineStore lines(2);
    const bool loaded = keylog::LoadKeytrail(sizes, language, lines);
    fuzz::RequireCStringLines(lines);

    const bool hasTrail = !folder.Absent(1) || !folder.Absent(2);
    fuzz::Require(loaded == hasTrail, "a key trail read unlike the folder");
    const std::size_t trailBytes = !folder.Absent(1) ? folder.files[1].size()
                                   : hasTrail        ? folder.files[2].size()
                                                     : 0;
    fuzz::Require(lines.Count() <= trailBytes / 2, "more rows than words in the key trail");
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        char number[24];
        const auto end = std::to_chars(number, number + sizeof number, row + 1).ptr;
        fuzz::Require(lines.Text(row, 0) == std::string_view(number, end - number),
                      "a row number out of order");
    }
    return 0;
}
