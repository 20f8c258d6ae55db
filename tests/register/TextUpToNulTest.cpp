/*
 * Checks that a field of fixed length becomes the text before its first NUL, or the whole field
 * when it holds none.
 */
#include "register/TextUpToNul.h"

#include <gtest/gtest.h>

#include <string>

namespace ecr {
namespace {

TEST(TextUpToNul, EndsAtTheFirstNulOrFillsTheField) {
    struct Case {
        const char* name;
        std::string field;
        std::string text;
    };
    // Fields with a NUL are built with their length, as a string made from the bare literal would
    // end at the NUL.
    const Case cases[] = {
        {"NoNul", "COLA", "COLA"},
        {"NulAtTheStart", std::string("\0COLA", 5), ""},
        {"NulInside", std::string("TEA\0 OLD", 8), "TEA"},
        {"BlanksBeforeTheNulBelong", std::string("TEA  \0\0", 7), "TEA  "},
        {"NulLast", std::string("ABC\0", 4), "ABC"},
        {"BytesAbove127", "\x80\xFF\xAC", "\x80\xFF\xAC"},
        {"EmptyField", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextUpToNul(c.field.data(), c.field.size()), c.text);
    }
}

// The field's length bounds the text: what follows the field is never part of it.
TEST(TextUpToNul, NeverReadsPastTheField) {
    const char bytes[] = {'A', 'B', 'C', 'D', '\0'};
    EXPECT_EQ(TextUpToNul(bytes, 2), "AB");
    EXPECT_EQ(TextUpToNul(bytes, 0), "");
    // With length 0 no byte is looked at, so a null pointer is allowed.
    EXPECT_EQ(TextUpToNul(nullptr, 0), "");
}

}  // namespace
}  // namespace ecr
