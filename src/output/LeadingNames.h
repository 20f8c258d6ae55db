#pragma once
// The name fields that lead every data row (the folder's and the file's), written as one piece
// for as long as they stay the same: they are the same in every row of a report, and checking
// them as UTF-8 and escaping them is done once.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataRows.h"
#include "output/PaddedText.h"

namespace ecr {

class LeadingNames {
  public:
    // The name columns at the start of `columns`.
    explicit LeadingNames(std::span<const DataColumn> columns)
        : count_(static_cast<std::size_t>(
              std::find_if(columns.begin(), columns.end(),
                           [](const DataColumn& c) { return c.type != FieldType::Name; }) -
              columns.begin())) {}

    // How many of `fields` the leading names are.
    std::size_t CountIn(std::span<const std::string_view> fields) const {
        return std::min(count_, fields.size());
    }

    // What `write(names, out)` appends for the leading names of `fields`; called again only when
    // they differ from those of the row before.
    template <typename Write>
    const PaddedText& For(std::span<const std::string_view> fields, Write write) {
        const std::span<const std::string_view> names = fields.first(CountIn(fields));
        if (!known_ || !std::equal(names.begin(), names.end(), given_.begin(), given_.end())) {
            given_.assign(names.begin(), names.end());
            std::string written;
            write(names, written);
            written_.Assign(written);
            known_ = true;
        }
        return written_;
    }

  private:
    std::size_t count_;
    bool known_ = false;
    std::vector<std::string> given_;
    PaddedText written_;
};

}  // namespace ecr
