#pragma once
// The lines a report composition appended, in order, and the caption it set.
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLines.h"

namespace ecr::test {

class RecordedLines final : public ReportLines {
  public:
    void Clear() override { lines.clear(); }
    void SetCaption(std::string_view text) override { caption = text; }
    bool AppendLine(std::string_view text) override {
        lines.emplace_back(text);
        return true;
    }
    // A row as the lines output prints it: the number, a TAB and the text.
    bool AppendRow(std::string_view number, std::string_view text) override {
        lines.push_back(std::string(number) + '\t' + std::string(text));
        return true;
    }

    std::string caption;
    std::vector<std::string> lines;
};

}  // namespace ecr::test
