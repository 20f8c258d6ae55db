#pragma once
// A field written as it was the row before, when it has not changed: the file and folder names
// of a report are the same in every row, and checking them as UTF-8 and escaping them is done
// once.
#include <string>
#include <string_view>

namespace ecr {

class LastFieldWritten {
  public:
    // What `write(field, out)` appends for `field`; called again only for a field that differs
    // from the one before.
    template <typename Write>
    std::string_view For(std::string_view field, Write write) {
        if (!known_ || field != given_) {
            given_.assign(field);
            written_.clear();
            write(field, written_);
            known_ = true;
        }
        return written_;
    }

  private:
    bool known_ = false;
    std::string given_;
    std::string written_;
};

}  // namespace ecr
