#pragma once
// The descriptors of the PLU program for one report build, one export or one key-trail load: the
// file is read once, at the first lookup, and every lookup then gives what a scan of the file
// from its start would find. A changed file or a newly chosen one counts from the next build.
// A copy looks up in the same reading of the file: copies may be used on several threads at
// once, each copy on one thread at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "register/PluProgram.h"

namespace ecr {

class PluDescriptorLookup {
  public:
    // `pluRecordSize` as "1000.dat" gave it; a size of 0, below 29 or above 256 finds nothing.
    PluDescriptorLookup(std::string descriptorFile, int pluRecordSize);

    // The descriptor of the first record of the PLU program with this 9-byte code (possibly an
    // empty text); nothing when the file cannot be read or no record carries the code.
    [[nodiscard]] std::optional<std::string_view> Find(const std::uint8_t* code);

    // The same, with an empty text where there is nothing.
    std::string_view LookUpPluDescriptor(const std::uint8_t* code) {
        return Find(code).value_or(std::string_view());
    }

  private:
    // The file's index, read once by the first of the copies to look up.
    struct SharedIndex {
        std::string descriptorFile;
        int pluRecordSize;
        std::once_flag read;
        PluIndex index;
    };

    std::shared_ptr<SharedIndex> shared_;
    std::size_t next_ = 0;  // this copy's place in the index (PluIndex::Find)
};

}  // namespace ecr
