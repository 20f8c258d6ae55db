#include "sample/Sample.h"

namespace ecr::sample {

FileTableEntries WriteStockSample(const std::filesystem::path&, const SampleOptions&) {
    return {};
}

}  // namespace ecr::sample
