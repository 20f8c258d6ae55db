#include "sample/Sample.h"

namespace ecr::sample {

FileTableEntries WriteHourgridSample(const std::filesystem::path&, const SampleOptions&) {
    return {};
}

}  // namespace ecr::sample
