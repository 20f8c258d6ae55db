#include "sample/Sample.h"

namespace ecr::sample {

FileTableEntries WriteJournalSample(const std::filesystem::path&, const SampleOptions&) {
    return {};
}

}  // namespace ecr::sample
