#pragma once
// Messages of a report build under measurement: counted, never shown. A build that shows one
// measured something other than the report.
#include <string_view>

#include "core/UserMessages.h"

namespace ecr::bench {

class SilentMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view) override { ++shown; }
    int shown = 0;
};

}  // namespace ecr::bench
