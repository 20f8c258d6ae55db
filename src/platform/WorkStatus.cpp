#include "platform/WorkStatus.h"

#include <cstdio>
#include <exception>
#include <new>

namespace ecr {

int StatusOfWork(const std::function<int()>& work, std::string_view prefix) {
    const int shown = static_cast<int>(prefix.size());
    try {
        return work();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%.*sstopped: not enough memory\n", shown, prefix.data());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%.*sstopped by a failure: %s\n", shown, prefix.data(), e.what());
    } catch (...) {
        std::fprintf(stderr, "%.*sstopped by an unknown failure\n", shown, prefix.data());
    }
    return 1;
}

}  // namespace ecr
