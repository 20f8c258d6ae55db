#pragma once
// The lines a report composition appended, in order, and the caption it set.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// The rows of a two-column list made on `threads` threads in parts where that is above 1, as the
// tool's streamed lines are, each as RecordedLines keeps it; the row whose text is `refused` is
// refused, as a full list refuses a row.
class RecordedLinesInParts final : public ReportLines {
  public:
    explicit RecordedLinesInParts(unsigned threads, std::string refused = "\n")
        : threads_(threads), refused_(std::move(refused)) {}

    void Clear() override { lines.clear(); }
    void SetCaption(std::string_view) override {}
    bool AppendLine(std::string_view text) override {
        return Take(lines, refused_, text, std::string(text));
    }
    bool AppendRow(std::string_view number, std::string_view text) override {
        return Take(lines, refused_, text, std::string(number) + '\t' + std::string(text));
    }
    unsigned PartThreads() const override { return threads_; }
    std::unique_ptr<ReportLinesPart> NewPart() override { return std::make_unique<Part>(refused_); }
    void AppendPart(ReportLinesPart& part) override {
        std::vector<std::string>& moved = static_cast<Part&>(part).lines;
        lines.insert(lines.end(), moved.begin(), moved.end());
        moved.clear();
    }

    std::vector<std::string> lines;

  private:
    // Keeps `line`, the row of `text`, unless `text` is the one refused.
    static bool Take(std::vector<std::string>& lines, const std::string& refused,
                     std::string_view text, std::string line) {
        if (text == refused) {
            return false;
        }
        lines.push_back(std::move(line));
        return true;
    }

    struct Part final : ReportLinesPart {
        explicit Part(const std::string& refusedText) : refused(refusedText) {}
        bool AppendLine(std::string_view text) override {
            return Take(lines, refused, text, std::string(text));
        }
        bool AppendRow(std::string_view number, std::string_view text) override {
            return Take(lines, refused, text, std::string(number) + '\t' + std::string(text));
        }
        const std::string& refused;
        std::vector<std::string> lines;
    };

    unsigned threads_;
    std::string refused_;
};

}  // namespace ecr::test
