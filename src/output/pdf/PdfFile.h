#pragma once
// A PDF file written object by object as each is complete, in any order of their numbers, then
// the cross-reference section that tells a reader where each one starts, and the trailer. The
// bytes go out a block at a time as they come; what the file keeps is an offset (8 bytes) for
// each object: 16 bytes a page, 300 MB for the 19.5 million pages of a billion lines.
//
// The classic cross-reference table holds ten digits an offset: a file whose last object starts
// at or past `classicLimit` (10^10 bytes) ends with a cross-reference stream instead, and its
// catalogue says it is a PDF 1.5 document.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace ecr {

// Takes the next bytes of the file; false when they could not be written (the writer keeps the
// reason).
using PdfWrite = std::function<bool(std::string_view bytes)>;

class PdfFile {
  public:
    static constexpr std::int64_t kClassicTableLimit = 10'000'000'000;

    // Writes through `write`, the file's header first.
    explicit PdfFile(PdfWrite write, std::int64_t classicLimit = kClassicTableLimit);

    // The number of an object to be written later, in any order.
    int Reserve();
    // Object `number` with `body` (a dictionary, an array, ...).
    void Object(int number, std::string_view body);
    // Object `number` as a stream of `data`, deflated, with `entries` in its dictionary
    // besides its filter and length.
    void Stream(int number, std::string_view entries, std::string_view data);
    // The catalogue `catalog` with `entries` besides its type, the cross-reference section and
    // the trailer naming it and the document information `info`; then the last bytes go out.
    void Finish(int catalog, std::string_view entries, int info);

    bool Failed() const { return failed_; }
    // Whether Finish ended the file with a cross-reference stream.
    bool UsedReferenceStream() const { return referenceStream_; }

  private:
    void Begin(int number);
    void Put(std::string_view bytes);
    void Flush();
    void ClassicTable(const std::string& trailer);
    void ReferenceStream(const std::string& trailer);

    PdfWrite write_;
    std::int64_t classicLimit_;
    // Of object n at n - 1, -1 while it is not written; in blocks, so that a growing file never
    // holds two copies of them.
    std::deque<std::int64_t> offsets_;
    std::string pending_;  // written bytes not yet handed to write_
    std::int64_t written_ = 0;
    bool failed_ = false;
    bool referenceStream_ = false;
};

}  // namespace ecr
