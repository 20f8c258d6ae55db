#pragma once
// While it lives, the C library on the calling thread writes and reads numbers as the C locale
// does ("89.7"), whatever locale the process has taken from the desktop; other threads keep
// theirs.
#include <memory>

namespace ecr {

class ScopedCLocale {
  public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

  private:
    struct Saved;  // what the thread had before, as each system keeps it
    std::unique_ptr<Saved> saved_;
};

}  // namespace ecr
