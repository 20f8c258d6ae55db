/*
 * Parses a list of types into a filter, starting with nothing ticked and adding one bit per item;
 * a single bad item rejects the whole list.
 */
#include "journal/TypeList.h"

#include <charconv>

namespace ecr::journal {

std::optional<TypeFilter> ParseTypeList(std::string_view list) {
    if (list == "all") {
        return TypeFilter{kAllTransactionTypes};
    }
    if (list == "none") {
        return TypeFilter{0};
    }
    TypeFilter filter{0};
    while (true) {
        const std::size_t comma = list.find(',');
        // Without a comma the count is npos, which takes the rest of the list.
        const std::string_view item = list.substr(0, comma);
        int type = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), type);
        // from_chars accepts a minus sign, so "-0" would otherwise pass as type 0.
        if (item.empty() || item.front() == '-' || error != std::errc() ||
            end != item.data() + item.size() || type >= kTransactionTypeCount) {
            return std::nullopt;
        }
        filter.SetTicked(type, true);
        if (comma == std::string_view::npos) {
            return filter;
        }
        // After a trailing comma, as in "0,", an empty item remains and the next round rejects it.
        list.remove_prefix(comma + 1);
    }
}

}  // namespace ecr::journal
