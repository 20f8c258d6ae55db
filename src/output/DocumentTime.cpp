#include "output/DocumentTime.h"

#include <chrono>
#include <cstdlib>

namespace ecr {

std::int64_t DocumentSeconds() {
    const char* given = std::getenv("SOURCE_DATE_EPOCH");
    if (given != nullptr && *given != '\0') {
        char* end = nullptr;
        const long long seconds = std::strtoll(given, &end, 10);
        if (*end == '\0' && seconds >= 0) {
            return seconds;
        }
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace ecr
