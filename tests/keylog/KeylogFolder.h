#pragma once
// A fresh register folder that is the current folder for one test, and builders for the program
// files that name the keys.
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "register/PluProgram.h"
#include "sample/Bytes.h"
#include "support/TempFolder.h"

namespace ecr::test {

class KeylogFolder : public TempFolder {
  public:
    KeylogFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(Path());
    }
    ~KeylogFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }

  private:
    std::filesystem::path previous_;
};

// A key-trail file of the given words.
inline sample::Bytes Words(std::initializer_list<int> words) {
    sample::Bytes out;
    for (int w : words) {
        sample::AppendLe16(out, w);
    }
    return out;
}

// An NLU or PLU record: the 9 code bytes, then the name field and NUL padding to `size`.
inline void AppendCodeRecord(sample::Bytes& out, const PluCode& code, std::string_view name,
                             std::size_t size) {
    sample::Bytes record(code.begin(), code.end());
    sample::AppendText(record, name, size > code.size() ? size - code.size() : 0);
    record.resize(size);
    out.insert(out.end(), record.begin(), record.end());
}

}  // namespace ecr::test
