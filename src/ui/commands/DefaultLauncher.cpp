#include "ui/commands/DefaultLauncher.h"

#include <QProcess>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ecr::ui {
namespace {

namespace fs = std::filesystem;

// xdg-mime reads a few small files; a query that takes longer is taken as no answer.
constexpr int kQueryMilliseconds = 2000;

// The launcher IDs xdg-mime gives for `mimeType`, in its order, as file names.
std::vector<std::string> QueryDefault(const QString& mimeType) {
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return {};
    }
    std::vector<std::string> ids;
    for (const QByteArray& id : query.readAllStandardOutput().split(';')) {
        if (!id.trimmed().isEmpty()) {
            ids.push_back(id.trimmed().toStdString());
        }
    }
    return ids;
}

std::vector<fs::path> DataFolders() {
    std::vector<fs::path> folders;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home != nullptr && home[0] == '/') {
        folders.emplace_back(home);
    } else if (const char* user = std::getenv("HOME"); user != nullptr && user[0] == '/') {
        folders.push_back(fs::path(user) / ".local/share");
    }
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string_view list =
        dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share/:/usr/share/";
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        const std::string_view folder = list.substr(start, colon - start);
        if (!folder.empty() && folder.front() == '/') {
            folders.emplace_back(folder);
        }
        start = colon + 1;
    }
    return folders;
}

// The launcher `id` under `folder`; each "-" of the ID may stand for a subfolder.
std::optional<fs::path> FindLauncher(const fs::path& folder, std::string_view id) {
    std::error_code failed;
    const fs::path file = folder / id;
    if (fs::is_regular_file(file, failed)) {
        return file;
    }
    for (std::size_t dash = id.find('-'); dash != std::string_view::npos;
         dash = id.find('-', dash + 1)) {
        const fs::path subfolder = folder / id.substr(0, dash);
        if (fs::is_directory(subfolder, failed)) {
            if (std::optional<fs::path> found = FindLauncher(subfolder, id.substr(dash + 1))) {
                return found;
            }
        }
    }
    return std::nullopt;
}

bool IsLauncherId(const std::string& id) {
    constexpr std::string_view kExtension = ".desktop";
    return id.size() > kExtension.size() && id.find('/') == std::string::npos &&
           id.compare(id.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

}  // namespace

std::optional<fs::path> DefaultLauncher(const QString& mimeType) {
    const std::vector<std::string> ids = QueryDefault(mimeType);
    const std::vector<fs::path> folders = DataFolders();
    for (const std::string& id : ids) {
        if (!IsLauncherId(id)) {
            continue;
        }
        for (const fs::path& folder : folders) {
            if (std::optional<fs::path> found = FindLauncher(folder / "applications", id)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ecr::ui
