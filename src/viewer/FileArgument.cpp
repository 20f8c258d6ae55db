#include "viewer/FileArgument.h"

#include <filesystem>
#include <system_error>

namespace ecr {

FileArgument TakeFileArgument(std::vector<std::string> arguments) {
    FileArgument taken;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::error_code failed;
        if (i > 0 && !taken.file && !arguments[i].starts_with('-') &&
            std::filesystem::is_regular_file(arguments[i], failed)) {
            const std::filesystem::path absolute = std::filesystem::absolute(arguments[i], failed);
            taken.file = failed ? arguments[i] : absolute.lexically_normal().string();
        } else {
            taken.arguments.push_back(std::move(arguments[i]));
        }
    }
    return taken;
}

}  // namespace ecr
