/*
 * Checks that one lookup object reads its program file once, at the first lookup, and answers
 * later lookups from what it read then, so a rewritten file shows only through a new object.
 */
#include "stock/PluDescriptorLookup.h"

#include <gtest/gtest.h>

#include <string>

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
    folder.Write("plu.pgm", PluRecord(1, "CHANGED", 29));
    EXPECT_EQ(lookup.LookUpPluDescriptor(cola.data()), "COLA");
    EXPECT_EQ(PluDescriptorLookup(path, 29).LookUpPluDescriptor(cola.data()), "CHANGED");
    // With a record size of 0 the descriptor is empty, although the file holds the code.
    EXPECT_EQ(PluDescriptorLookup(path, 0).LookUpPluDescriptor(cola.data()), "");
    EXPECT_EQ(PluDescriptorLookup("", 29).LookUpPluDescriptor(cola.data()), "");
}

}  // namespace
}  // namespace ecr
