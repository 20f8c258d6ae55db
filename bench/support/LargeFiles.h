#pragma once
// Large register files for the benchmarks of the windows' lists, in a private folder removed at
// the end of the run, and the stand-ins of the file chooser and the message boxes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/UserMessages.h"
#include "platform/ScratchFolder.h"
#include "sample/Bytes.h"
#include "sample/JournalSample.h"
#include "ui/dialogs/FileChooser.h"
#include "ui/window/ReportDialog.h"

namespace ecr::bench {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

// A private folder for the run, removed at its end.
class Folder {
  public:
    Folder() : scratch_("large-load-bench") {
        if (scratch_.Path().empty()) {
            std::perror("the benchmark's folder");
            std::exit(1);
        }
    }
    std::filesystem::path Path() const { return scratch_.Path(); }

  private:
    ScratchFolder scratch_;
};

inline std::string SparseFile(const Folder& folder, const char* name, std::int64_t bytes) {
    const std::string path = (folder.Path() / name).string();
    sample::WriteFile(path, sample::Bytes{});
    if (::truncate(path.c_str(), bytes) != 0) {
        std::perror("truncate");
        std::exit(1);
    }
    return path;
}

// `bytes` (rounded down to whole records) of one cash record over and over.
inline std::string CashJournal(const Folder& folder, std::int64_t bytes) {
    sample::Bytes block;
    while (block.size() + 45 <= static_cast<std::size_t>(kMiB)) {
        sample::AppendJournalRecord(block,
                                    "CASH                            \x80"
                                    "1.85",
                                    1);
    }
    const std::string path = (folder.Path() / "ej_cash.rep").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (std::int64_t written = 0; written + static_cast<std::int64_t>(block.size()) <= bytes;
         written += static_cast<std::int64_t>(block.size())) {
        std::fwrite(block.data(), 1, block.size(), file);
    }
    std::fclose(file);
    return path;
}

class AnswerChooser final : public ui::FileChooser {
  public:
    explicit AnswerChooser(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> ChooseFileToOpen(QWidget*, const QString&,
                                                const std::string&) override {
        return path_;
    }
    std::optional<std::string> ChooseFolder(QWidget*, const QString&, const std::string&) override {
        return std::nullopt;  // every start names its folder
    }

  private:
    std::string path_;
};

class CountedMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view) override { ++shown; }
    int shown = 0;
};

// A window of `Dialog` on `commandLine`, with the stand-ins: its open dialog answers `journal`.
template <class Dialog>
class BenchWindow {
  public:
    explicit BenchWindow(const std::string& commandLine, std::string journal = {})
        : chooser_(std::move(journal)),
          window_(ui::WindowServices{commandLine, &chooser_, &messages_, {}}) {}

    Dialog& Window() { return window_; }
    const CountedMessages& Messages() const { return messages_; }

  private:
    AnswerChooser chooser_;
    CountedMessages messages_;
    Dialog window_;
};

}  // namespace ecr::bench
