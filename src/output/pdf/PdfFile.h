#pragma once
// A PDF file written object by object as each is complete, in any order of their numbers, then
// the cross-reference section that tells a reader where each one starts, and the trailer. The
// bytes go out a block at a time as they come; what the file keeps is an offset (8 bytes) for
// each object, past 16 MB of them in a scratch file (PdfOffsets.h).
//
// The classic cross-reference table holds ten digits an offset: a file whose last object starts
// at or past its limit (10^10 bytes) ends with a cross-reference stream instead, and its
// catalogue says it is a PDF 1.5 document.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "output/pdf/PdfOffsets.h"
#include "platform/Result.h"

namespace ecr {

// Takes the next bytes of the file; a failure, with the reason, when they could not be written.
using PdfWrite = std::function<Status(std::string_view bytes)>;

struct PdfLimits {
    static constexpr std::int64_t kClassicTable = 10'000'000'000;

    std::int64_t classicTable = kClassicTable;  // bytes, at most kClassicTable
    std::size_t offsetsInMemory = PdfOffsets::kInMemory;
};

class PdfFile {
  public:
    // Writes through `write`, the file's header first.
    explicit PdfFile(PdfWrite write, const PdfLimits& limits = {});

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

    // Success while every write and the keeping of the offsets did, else the first failure of
    // the offsets or of the writes, in that order: nothing more is written then.
    const Status& Written() const { return offsets_.Kept().ok() ? status_ : offsets_.Kept(); }
    bool Failed() const { return !Written().ok(); }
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
    PdfOffsets offsets_;
    std::string pending_;  // written bytes not yet handed to write_
    std::int64_t written_ = 0;
    Status status_;
    bool referenceStream_ = false;
};

}  // namespace ecr
