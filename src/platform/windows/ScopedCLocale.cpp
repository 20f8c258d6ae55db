#include "platform/ScopedCLocale.h"

#include <locale.h>
#include <clocale>
#include <string>

// On Windows the thread takes a locale of its own for the object's life.
namespace ecr {

struct ScopedCLocale::Saved {
    int mode = 0;      // whether the thread had a locale of its own
    std::string name;  // the locale it had
};

ScopedCLocale::ScopedCLocale() : saved_(std::make_unique<Saved>()) {
    saved_->mode = ::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* current = std::setlocale(LC_ALL, nullptr);
    saved_->name = current != nullptr ? current : "C";
    std::setlocale(LC_ALL, "C");
}

ScopedCLocale::~ScopedCLocale() {
    std::setlocale(LC_ALL, saved_->name.c_str());
    ::_configthreadlocale(saved_->mode);
}

}  // namespace ecr
