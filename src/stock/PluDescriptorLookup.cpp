/*
 * Loads the descriptor index at the first lookup; a load that found no file leaves an empty index,
 * which is kept and not tried again.
 */
#include "stock/PluDescriptorLookup.h"

#include <utility>

namespace ecr {

PluDescriptorLookup::PluDescriptorLookup(std::string descriptorFile, int pluRecordSize)
    : descriptorFile_(std::move(descriptorFile)), pluRecordSize_(pluRecordSize) {}

std::string_view PluDescriptorLookup::LookUpPluDescriptor(const std::uint8_t* code) {
    if (!index_) {
        index_ = PluIndex::Load(descriptorFile_, pluRecordSize_);
    }
    return index_->Find(code).value_or(std::string_view());
}

}  // namespace ecr
