#pragma once
// Data rows as JSON Lines: one object a line, its members named as the columns, in their order;
// UTF-8. Texts are strings (the double quote, the backslash and every control character escaped),
// numbers are JSON numbers, flags true or false, number lists arrays of numbers; an empty number
// or flag is null.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataRows.h"
#include "output/DataRowWriter.h"
#include "output/LeadingNames.h"
#include "output/PaddedText.h"
#include "output/RowRoom.h"

namespace ecr {

// One line; `fields` as DataRows gives them (Windows-1252 texts).
void AppendJsonLine(std::string& out, std::span<const DataColumn> columns,
                    std::span<const std::string_view> fields);

// The lines of `columns`, as AppendJsonLine writes them.
class JsonLineWriter final : public DataRowWriter {
  public:
    explicit JsonLineWriter(std::span<const DataColumn> columns);

    void Append(std::string& out, std::span<const std::string_view> fields) override;

  private:
    struct Member {
        PaddedText start;  // the separator from the member before, the name and the colon
        FieldType type;
    };
    // The members that follow the object's leading names, written as one piece.
    void AppendNames(std::span<const std::string_view> names, std::string& out) const;

    std::vector<Member> members_;
    LeadingNames names_;
    RowRoom room_;
};

}  // namespace ecr
