#pragma once
// While it lives, the C library on the calling thread writes and reads numbers as the C locale
// does ("89.7"), whatever locale the process has taken from the desktop; other threads keep
// theirs.
#include <locale.h>

namespace ecr {

class ScopedCLocale {
  public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

  private:
    locale_t c_;
    locale_t previous_ = nullptr;
};

}  // namespace ecr
