/*
 * Loads the index at the first lookup and keeps it.
 */
#include "register/PluDescriptorLookup.h"

#include <utility>

namespace ecr {

PluDescriptorLookup::PluDescriptorLookup(std::string descriptorFile, int pluRecordSize)
    : descriptorFile_(std::move(descriptorFile)), pluRecordSize_(pluRecordSize) {}

std::optional<std::string_view> PluDescriptorLookup::Find(const std::uint8_t* code) {
    // A file that cannot be opened leaves an empty index, which is kept too, so the file is not
    // tried again.
    if (!index_) {
        index_ = PluIndex::Load(descriptorFile_, pluRecordSize_);
    }
    return index_->Find(code);
}

}  // namespace ecr
