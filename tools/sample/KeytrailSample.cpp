#include "sample/Sample.h"

namespace ecr::sample {

FileTableEntries WriteKeytrailSample(const std::filesystem::path&, const SampleOptions&) {
    return {};
}

}  // namespace ecr::sample
