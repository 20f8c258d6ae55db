#pragma once
// The report as shown: every cell's bytes in one buffer, so a journal of a million rows costs two
// allocations rather than one string per row. It is what the list view, printing, text export and
// the command-line tool read.
//
// The store grows with the rows put in it, up to its limits: by default no more than half of the
// machine's memory. A row past a limit is refused (AppendLine is false) and leaves the store with
// the rows before it, whole; the store then takes nothing more, rows or caption, until Clear. A
// row the memory cannot hold throws std::bad_alloc, the store as whole.
//
// A store can instead stand for a list over a register file's bytes (LineSource.h): it then
// gives that list's rows, as many as it has at each call, and takes none of its own until Clear.
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "core/LineSource.h"
#include "core/ReportLines.h"
#include "platform/ByteBuffer.h"

namespace ecr {

struct LineLimits {
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    std::size_t bytes;  // of the cells' texts and their ends together, and of `bytesElsewhere`
    std::size_t bytesElsewhere = 0;  // what each row costs outside the store (a view's share)
};

class LineStore final : public ReportLines {
  public:
    // One column (Hourgrid, Shelfcount) or two (Tapescope, Keytrail: number and text).
    explicit LineStore(int columns = 1);
    // The rows of `source`, with its columns and caption.
    static LineStore Over(std::shared_ptr<const LineSource> source);

    void Clear() override;
    void SetCaption(std::string_view caption) override;
    bool AppendLine(std::string_view text) override {
        if (!BeginRow(text.size())) {
            return false;
        }
        PutCell(text);
        if (columns_ == 2) {
            PutCell({});
        }
        return true;
    }
    bool AppendRow(std::string_view number, std::string_view text) override {
        if (!BeginRow(columns_ == 2 ? number.size() + text.size() : text.size())) {
            return false;
        }
        if (columns_ == 2) {
            PutCell(number);
        }
        PutCell(text);
        return true;
    }

    // The limits for the rows from now on; rows already kept stay.
    void SetLimits(const LineLimits& limits) { limits_ = limits; }
    const LineLimits& Limits() const { return limits_; }

    // Whether a row was refused since the last Clear.
    bool Refused() const { return refused_; }

    int Columns() const { return columns_; }
    std::size_t Count() const { return source_ ? source_->Count() : rows_; }
    // Column 0 or 1 of a row; an empty text for a column the store does not have. Valid while
    // the store keeps the row; over a file, until the next call for the same column.
    std::string_view Text(std::size_t row, int column = 0) const;
    const std::string& Caption() const { return caption_; }

  private:
    // Appends are defined here so that a load of a million rows inlines them.

    // Room for one more row of `length` bytes in all, so that its cells cannot fail to go in;
    // false when the limits refuse it.
    bool BeginRow(std::size_t length) {
        const std::size_t endBytes = static_cast<std::size_t>(columns_) * sizeof(std::size_t);
        const std::size_t used = bytes_.Size() + ends_.Size() + rows_ * limits_.bytesElsewhere;
        const std::size_t room = limits_.bytes > used ? limits_.bytes - used : 0;
        if (refused_ || rows_ >= limits_.rows || length > room ||
            endBytes + limits_.bytesElsewhere > room - length) {
            refused_ = true;
            return false;
        }
        bytes_.MakeRoom(length);
        ends_.MakeRoom(endBytes);
        ++rows_;
        return true;
    }
    void PutCell(std::string_view text) {
        char* at = bytes_.Extend(text.size());
        if (!text.empty()) {
            std::memcpy(at, text.data(), text.size());
        }
        const std::size_t end = bytes_.Size();
        std::memcpy(ends_.Extend(sizeof end), &end, sizeof end);
    }
    std::size_t End(std::size_t cell) const {
        std::size_t end;
        std::memcpy(&end, ends_.Data() + cell * sizeof end, sizeof end);
        return end;
    }

    int columns_;
    LineLimits limits_;
    std::size_t rows_ = 0;
    bool refused_ = false;
    ByteBuffer bytes_;  // the cells' bytes, one after another
    ByteBuffer ends_;   // every cell's end (a std::size_t), row by row
    std::string caption_;
    std::shared_ptr<const LineSource> source_;  // the rows in place of the store's own
};

}  // namespace ecr
