#pragma once
// The data rows a fill appended, each as its fields joined by '|', in order; made on `threads`
// threads in parts where that is above 1, as the tool's streamed rows are.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataRows.h"

namespace ecr::test {

inline std::string JoinedFields(std::span<const std::string_view> fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        row += i == 0 ? "" : "|";
        row += fields[i];
    }
    return row;
}

class RecordedDataRows final : public DataRows {
  public:
    explicit RecordedDataRows(unsigned threads = 1) : threads_(threads) {}

    void AppendRow(std::span<const std::string_view> fields) override {
        rows.push_back(JoinedFields(fields));
    }
    unsigned PartThreads() const override { return threads_; }
    std::unique_ptr<DataRowsPart> NewPart() override { return std::make_unique<Part>(); }
    void AppendPart(DataRowsPart& part) override {
        std::vector<std::string>& moved = static_cast<Part&>(part).rows;
        rows.insert(rows.end(), moved.begin(), moved.end());
        moved.clear();
    }

    std::vector<std::string> rows;

  private:
    struct Part final : DataRowsPart {
        void AppendRow(std::span<const std::string_view> fields) override {
            rows.push_back(JoinedFields(fields));
        }
        std::vector<std::string> rows;
    };

    unsigned threads_;
};

}  // namespace ecr::test
