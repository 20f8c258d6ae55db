/*
 * Checks how a lookup turns a PLU code into its descriptor, using small program files written to a
 * temporary folder. A lookup is built from a path and a record size, and reads the file when first
 * asked. Find keeps "no such record" apart from "empty descriptor", while LookUpPluDescriptor
 * answers both with empty text.
 */
#include "register/PluDescriptorLookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/PluRecords.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using test::PluCodeOf;
using test::PluRecord;

TEST(PluDescriptorLookup, ReadsTheFileAtTheFirstLookupOnly) {
    test::TempFolder folder;
    const std::string path = folder.Write("plu.pgm", PluRecord(1, "COLA", 29));
    PluDescriptorLookup lookup(path, 29);
    const sample::Bytes cola = PluCodeOf(1);
    EXPECT_EQ(lookup.LookUpPluDescriptor(cola.data()), "COLA");
    // The same path now holds other text. The existing lookup must go on answering from what it
    // read first, and only a new one sees the change.
    folder.Write("plu.pgm", PluRecord(1, "CHANGED", 29));
    EXPECT_EQ(lookup.LookUpPluDescriptor(cola.data()), "COLA");
    EXPECT_EQ(PluDescriptorLookup(path, 29).LookUpPluDescriptor(cola.data()), "CHANGED");
    EXPECT_EQ(PluDescriptorLookup(path, 0).LookUpPluDescriptor(cola.data()), "");
    EXPECT_EQ(PluDescriptorLookup("", 29).LookUpPluDescriptor(cola.data()), "");
}

// A record that carries the code with an empty descriptor is found; a code no record carries is
// not, nor is any code of a program that cannot be read.
TEST(PluDescriptorLookup, FindTellsAnEmptyDescriptorFromNoRecord) {
    test::TempFolder folder;
    const std::string path =
        folder.Write("plu.pgm", test::Join({PluRecord(1, "", 29), PluRecord(2, "TEA", 29)}));
    struct Case {
        const char* name;
        std::string file;
        int recordSize;
        std::uint64_t plu;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"EmptyDescriptor", path, 29, 1, ""},
        {"Descriptor", path, 29, 2, "TEA"},
        {"NoRecord", path, 29, 3, std::nullopt},
        {"UnusableRecordSize", path, 0, 2, std::nullopt},
        {"NoFile", folder.File("none.pgm"), 29, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PluDescriptorLookup lookup(c.file, c.recordSize);
        const sample::Bytes code = PluCodeOf(c.plu);
        const std::optional<std::string_view> found = lookup.Find(code.data());
        // The view is copied into a string so that both sides of the comparison have one type and
        // a missing record stays distinct from "".
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.found);
        EXPECT_EQ(lookup.LookUpPluDescriptor(code.data()), c.found.value_or(""));
    }
}

}  // namespace
}  // namespace ecr
