#include "platform/ScopedCLocale.h"

namespace ecr {

ScopedCLocale::ScopedCLocale() : c_(::newlocale(LC_ALL_MASK, "C", nullptr)) {
    if (c_ != nullptr) {
        previous_ = ::uselocale(c_);
    }
}

ScopedCLocale::~ScopedCLocale() {
    if (c_ != nullptr) {
        ::uselocale(previous_);
        ::freelocale(c_);
    }
}

}  // namespace ecr
