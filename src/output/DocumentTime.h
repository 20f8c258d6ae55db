#pragma once
// The time a written document carries as its own: SOURCE_DATE_EPOCH when it holds a number of
// seconds, so that the same register files give the same bytes, else now.
#include <cstdint>

namespace ecr {

// The seconds since 1970, UTC.
std::int64_t DocumentSeconds();

}  // namespace ecr
