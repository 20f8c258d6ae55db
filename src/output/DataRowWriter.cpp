#include "output/DataRowWriter.h"

#include "platform/Utf8Text.h"

namespace ecr {

std::string_view NameAsUtf8(std::string_view name) {
    thread_local std::string utf8;
    utf8.clear();
    AppendAsValidUtf8(utf8, name);
    return utf8;
}

}  // namespace ecr
