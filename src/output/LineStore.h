#pragma once
// The report as shown: every cell's bytes in one buffer, so a journal of a million rows costs two
// allocations rather than one string per row. It is what the list view, printing, text export and
// the command-line tool read.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ByteBuffer.h"
#include "platform/LargeAllocation.h"
#include "shell/ReportLines.h"

namespace ecr {

class LineStore final : public ReportLines {
  public:
    // One column (Hourgrid, Shelfcount) or two (Tapescope, Keytrail: number and text).
    explicit LineStore(int columns = 1);

    void Clear() override;
    void SetCaption(std::string_view caption) override;
    void AppendLine(std::string_view text) override {
        AppendCell(text);
        if (columns_ == 2) {
            AppendCell({});
        }
    }
    void AppendRow(std::string_view number, std::string_view text) override {
        if (columns_ == 2) {
            AppendCell(number);
        }
        AppendCell(text);
    }

    // Two-column lists: a new last row whose text of `length` bytes the caller writes into the
    // returned space at once (a load fills it straight from its file, without a copy between).
    char* AppendRowSpace(std::string_view number, std::size_t length) {
        if (columns_ == 2) {
            AppendCell(number);
        }
        return AppendCell(length);
    }

    // Gives back the last `length` bytes of the last cell (space a load took but did not fill).
    void ShrinkLastCell(std::size_t length) {
        bytes_.Shrink(length);
        ends_.back() -= length;
    }

    // Room for `rows` rows holding `bytes` bytes of text in all, before a large load.
    void Reserve(std::size_t rows, std::size_t bytes);

    int Columns() const { return columns_; }
    std::size_t Count() const { return ends_.size() / static_cast<std::size_t>(columns_); }
    // Column 0 or 1 of a row; an empty text for a column the store does not have.
    std::string_view Text(std::size_t row, int column = 0) const;
    const std::string& Caption() const { return caption_; }

  private:
    // Appends are defined here so that a load of a million rows inlines them.
    char* AppendCell(std::size_t length) {
        char* at = bytes_.Extend(length);
        ends_.push_back(bytes_.Size());
        return at;
    }
    void AppendCell(std::string_view text) {
        char* at = AppendCell(text.size());
        if (!text.empty()) {
            std::memcpy(at, text.data(), text.size());
        }
    }

    int columns_;
    ByteBuffer bytes_;  // the cells' bytes, one after another
    std::vector<std::size_t, LargeAllocator<std::size_t>> ends_;  // every cell's end, row by row
    std::string caption_;
};

}  // namespace ecr
