#include "viewer/FileArgument.h"

#include <filesystem>
#include <system_error>

#include "platform/Utf8Path.h"

namespace ecr {

FileArgument TakeFileArgument(std::vector<std::string> arguments) {
    FileArgument taken;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::error_code failed;
        const std::filesystem::path path = PathFromUtf8(arguments[i]);
        if (i > 0 && !taken.file && !arguments[i].starts_with('-') &&
            std::filesystem::is_regular_file(path, failed)) {
            const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
            taken.file = failed ? arguments[i] : Utf8FromPath(absolute.lexically_normal());
        } else {
            taken.arguments.push_back(std::move(arguments[i]));
        }
    }
    return taken;
}

}  // namespace ecr
