#include "output/pdf/PdfFile.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <utility>

namespace ecr {
namespace {

// The version, and a comment of bytes above 127 that tells a reader the file holds binary text.
constexpr std::string_view kHeader = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
// The bytes handed on at a time.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

// `data` deflated as a zlib stream, the same bytes for the same data.
std::string Deflated(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();  // the one failure a bound-sized buffer leaves
    }
    out.resize(size);
    return out;
}

// How many bytes an offset up to `largest` takes, most significant first.
int OffsetBytes(std::int64_t largest) {
    int bytes = 1;
    while (bytes < 8 && (largest >> (8 * bytes)) != 0) {
        ++bytes;
    }
    return bytes;
}

void AppendBigEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace

PdfFile::PdfFile(PdfWrite write, const PdfLimits& limits)
    : write_(std::move(write)),
      classicLimit_(std::min(limits.classicTable, PdfLimits::kClassicTable)),
      offsets_(limits.offsetsInMemory) {
    Put(kHeader);
}

int PdfFile::Reserve() {
    return offsets_.Add();
}

void PdfFile::Begin(int number) {
    offsets_.Set(number, written_);
    Put(std::to_string(number));
    Put(" 0 obj\n");
}

void PdfFile::Object(int number, std::string_view body) {
    Begin(number);
    Put(body);
    Put("\nendobj\n");
}

void PdfFile::Stream(int number, std::string_view entries, std::string_view data) {
    const std::string deflated = Deflated(data);
    Begin(number);
    Put("<< ");
    Put(entries);
    Put(entries.empty() ? "" : " ");
    Put("/Filter /FlateDecode /Length " + std::to_string(deflated.size()) + " >>\nstream\n");
    Put(deflated);
    Put("\nendstream\nendobj\n");
}

void PdfFile::Finish(int catalog, std::string_view entries, int info) {
    referenceStream_ = written_ >= classicLimit_;
    Object(catalog, "<< /Type /Catalog " + std::string(entries) +
                        (referenceStream_ ? " /Version /1.5 >>" : " >>"));
    const std::string trailer =
        "/Root " + std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R";
    if (referenceStream_) {
        ReferenceStream(trailer);
    } else {
        ClassicTable(trailer);
    }
    Flush();
}

void PdfFile::ClassicTable(const std::string& trailer) {
    const std::int64_t table = written_;
    const std::string size = std::to_string(offsets_.Count() + 1);
    Put("xref\n0 " + size + "\n0000000000 65535 f \n");
    offsets_.ForEach([this](std::int64_t offset) {
        if (offset < 0) {
            Put("0000000000 65535 f \n");
        } else {
            const std::string digits = std::to_string(offset);  // ten at most, below the limit
            Put(std::string(10 - digits.size(), '0') + digits + " 00000 n \n");
        }
    });
    Put("trailer\n<< /Size " + size + " " + trailer + " >>\nstartxref\n" + std::to_string(table) +
        "\n%%EOF\n");
}

// Each entry is a type byte (0 free, 1 in use), the offset and a two-byte generation; the stream
// is the last object and lists itself.
void PdfFile::ReferenceStream(const std::string& trailer) {
    const int self = Reserve();
    const std::int64_t start = written_;
    offsets_.Set(self, start);
    const int width = OffsetBytes(start);
    const std::size_t entryBytes = static_cast<std::size_t>(1 + width + 2);
    const std::string size = std::to_string(offsets_.Count() + 1);
    Put(std::to_string(self) + " 0 obj\n<< /Type /XRef /Size " + size + " /W [1 " +
        std::to_string(width) + " 2] " + trailer + " /Length " +
        std::to_string((offsets_.Count() + 1) * entryBytes) + " >>\nstream\n");
    std::string entry;
    entry += '\0';
    AppendBigEndian(entry, 0, width);
    AppendBigEndian(entry, 0xFFFF, 2);
    offsets_.ForEach([&](std::int64_t offset) {
        entry += static_cast<char>(offset < 0 ? 0 : 1);
        AppendBigEndian(entry, static_cast<std::uint64_t>(std::max<std::int64_t>(offset, 0)),
                        width);
        AppendBigEndian(entry, offset < 0 ? 0xFFFF : 0, 2);
        if (entry.size() >= kBlockBytes) {
            Put(entry);
            entry.clear();
        }
    });
    Put(entry);
    Put("\nendstream\nendobj\nstartxref\n" + std::to_string(start) + "\n%%EOF\n");
}

void PdfFile::Put(std::string_view bytes) {
    pending_ += bytes;
    written_ += static_cast<std::int64_t>(bytes.size());
    if (pending_.size() >= kBlockBytes) {
        Flush();
    }
}

void PdfFile::Flush() {
    if (!Failed() && !pending_.empty()) {
        status_ = write_(pending_);
    }
    pending_.clear();
}

}  // namespace ecr
