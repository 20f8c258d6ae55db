/*
 * Switches the calling thread to a fresh C locale and back again, so construction and destruction
 * must happen on the same thread. If newlocale fails, the thread's locale is left alone.
 */
#include "platform/ScopedCLocale.h"

#include <locale.h>

namespace ecr {

struct ScopedCLocale::Saved {
    locale_t c = nullptr;
    locale_t previous = nullptr;
};

ScopedCLocale::ScopedCLocale() : saved_(std::make_unique<Saved>()) {
    saved_->c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (saved_->c != nullptr) {
        saved_->previous = ::uselocale(saved_->c);
    }
}

ScopedCLocale::~ScopedCLocale() {
    if (saved_->c != nullptr) {
        ::uselocale(saved_->previous);
        ::freelocale(saved_->c);
    }
}

}  // namespace ecr
