#include "platform/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace ecr {
namespace {

TEST(Result, AFailureCarriesItsMessageAndASuccessNone) {
    struct Case {
        const char* name;
        Status status;
        bool ok;
        std::string message;
    };
    const Case cases[] = {
        {"success", Status(), true, ""},
        {"failure", Status::Failure("cannot write out.txt: No space left on device"), false,
         "cannot write out.txt: No space left on device"},
        {"failure with an empty text", Status::Failure(""), false, ""},
        {"shown elsewhere", Status::Shown(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.status.ok(), c.ok);
        EXPECT_EQ(c.status.message(), c.message);
    }
}

TEST(Result, HoldsTheValueOrTheFailure) {
    Result<std::string> found = std::string("/tmp/real.txt");
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(*found, "/tmp/real.txt");
    EXPECT_EQ(found->size(), 13U);
    EXPECT_TRUE(found.status().ok());
    EXPECT_EQ(found.message(), "");

    const Result<std::string> missing = Status::Failure("link: Too many levels of symbolic links");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.status().ok());
    EXPECT_EQ(missing.message(), "link: Too many levels of symbolic links");

    // A value that can only move is moved out whole.
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(7);
    const std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 7);
}

// The nodiscard itself is held by ResultNodiscard, which compiles a discarded Status.
static_assert(!std::is_convertible_v<Status, bool>, "a Status is asked with ok(), never as a bool");

}  // namespace
}  // namespace ecr
