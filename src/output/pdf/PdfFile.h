#pragma once
// A PDF file written object by object into an atomic file: each object as it is complete, then
// the cross-reference table that tells a reader where each one starts, and the trailer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"

namespace ecr {

class PdfFile {
  public:
    // Writes into `target`, which must be open; writes the file's header at once. Writing
    // failed when Failed() says so.
    explicit PdfFile(AtomicFile& target);

    // The number of an object to be written later, in any order.
    int Reserve();
    // Object `number` with `body` (a dictionary, an array, ...).
    void Object(int number, std::string_view body);
    // Object `number` as a stream of `data` with its length.
    void Stream(int number, std::string_view data);
    // The cross-reference table and the trailer naming `root` as the document's catalogue.
    void Finish(int root);

    bool Failed() const { return failed_; }

  private:
    void Put(std::string_view bytes);

    AtomicFile& target_;
    std::vector<std::int64_t> offsets_;  // of object n at n - 1; -1 while it is not written
    std::int64_t written_ = 0;
    bool failed_ = false;
};

}  // namespace ecr
