#pragma once
// A Status as gtest sees it: a failure prints its message.
#include <gtest/gtest.h>

#include "platform/Result.h"

namespace ecr::test {

inline ::testing::AssertionResult Succeeded(const Status& status) {
    if (status.ok()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "failed: " << status.message();
}

}  // namespace ecr::test
