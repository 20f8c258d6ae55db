#pragma once
// Where the tool's failures meet standard error: a failure's message as the tool's own line.
#include <cstdio>

#include "platform/Result.h"

namespace ecr::cli {

// "ecrreport: <message>" on standard error for a failure that has a message; whether `status`
// is a success.
inline bool TellFailure(const Status& status) {
    if (!status.message().empty()) {
        std::fprintf(stderr, "ecrreport: %s\n", status.message().c_str());
    }
    return status.ok();
}

}  // namespace ecr::cli
