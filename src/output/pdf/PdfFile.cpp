#include "output/pdf/PdfFile.h"

#include <cstdio>

namespace ecr {
namespace {

// The version, and a comment of bytes above 127 that tells a reader the file holds binary text.
constexpr std::string_view kHeader = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

}  // namespace

PdfFile::PdfFile(AtomicFile& target) : target_(target) {
    Put(kHeader);
}

int PdfFile::Reserve() {
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size());
}

void PdfFile::Object(int number, std::string_view body) {
    offsets_.at(static_cast<std::size_t>(number - 1)) = written_;
    Put(std::to_string(number) + " 0 obj\n");
    Put(body);
    Put("\nendobj\n");
}

void PdfFile::Stream(int number, std::string_view data) {
    offsets_.at(static_cast<std::size_t>(number - 1)) = written_;
    Put(std::to_string(number) + " 0 obj\n<< /Length " + std::to_string(data.size()) +
        " >>\nstream\n");
    Put(data);
    Put("\nendstream\nendobj\n");
}

void PdfFile::Finish(int root) {
    const std::int64_t table = written_;
    const std::string size = std::to_string(offsets_.size() + 1);
    std::string text = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (const std::int64_t offset : offsets_) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        text += entry;
    }
    text += "trailer\n<< /Size " + size + " /Root " + std::to_string(root) +
            " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    Put(text);
}

void PdfFile::Put(std::string_view bytes) {
    if (failed_) {
        return;
    }
    failed_ = !target_.Write(bytes).ok();
    written_ += static_cast<std::int64_t>(bytes.size());
}

}  // namespace ecr
