#pragma once
// A per-language table of texts: written in the source as UTF-8, held as Windows-1252 bytes,
// converted once when the table is first used. Row r is language r; an index outside 0-11 reads
// row 0.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "platform/Cp1252.h"

namespace ecr {

template <std::size_t Columns>
class TextTable {
  public:
    using Utf8Row = std::array<std::string_view, Columns>;

    // Twelve rows, or thirteen where the register's table carries a spare copy of row 0.
    template <std::size_t Rows>
    explicit TextTable(const Utf8Row (&rows)[Rows]) {
        static_assert(Rows == kLanguageCount || Rows == kLanguageCount + 1);
        rows_.reserve(Rows);
        for (const Utf8Row& row : rows) {
            std::array<std::string, Columns>& converted = rows_.emplace_back();
            for (std::size_t column = 0; column < Columns; ++column) {
                converted[column] = Utf8ToCp1252(row[column]);
            }
        }
    }

    const std::string& At(int languageIndex, std::size_t column = 0) const {
        return rows_[static_cast<std::size_t>(LanguageRow(languageIndex))][column];
    }

  private:
    std::vector<std::array<std::string, Columns>> rows_;
};

}  // namespace ecr
