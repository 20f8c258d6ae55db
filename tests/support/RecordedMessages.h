#pragma once
// The messages a report showed, in order.
#include <string>
#include <string_view>
#include <vector>

#include "core/UserMessages.h"

namespace ecr::test {

class RecordedMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view text) override { texts.emplace_back(text); }

    std::vector<std::string> texts;
};

}  // namespace ecr::test
