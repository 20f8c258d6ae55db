#include "register/PluDescriptorLookup.h"

#include <utility>

namespace ecr {

PluDescriptorLookup::PluDescriptorLookup(std::string descriptorFile, int pluRecordSize)
    : shared_(std::make_shared<SharedIndex>()) {
    shared_->descriptorFile = std::move(descriptorFile);
    shared_->pluRecordSize = pluRecordSize;
}

std::optional<std::string_view> PluDescriptorLookup::Find(const std::uint8_t* code) {
    SharedIndex& shared = *shared_;
    std::call_once(shared.read, [&shared] {
        shared.index = PluIndex::Load(shared.descriptorFile, shared.pluRecordSize);
    });
    return shared.index.Find(code, next_);
}

}  // namespace ecr
