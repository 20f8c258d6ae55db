#pragma once
// The data rows of a register file's records, made on several threads where the rows allow it:
// the records, of a fixed size or each of its own, are read here in chunks of whole records, a
// small pool of workers makes each chunk's rows into a part of its own, and the parts follow the
// rows here in file order. A few chunks are in flight at a time, so memory stays bounded whatever
// the file's size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "core/DataRows.h"
#include "register/WholeRecords.h"

namespace ecr {

// The rows `records` (whole records, in file order) make; called on the reading thread, chunk by
// chunk in file order.
using ChunkRowCount = std::function<std::int64_t(std::span<const std::uint8_t> records)>;
// Appends the rows of `records` to `rows`, the first of them the one after `rowsBefore`; `worker`
// (below DataRows::PartThreads) is the thread it runs on, which makes one chunk at a time.
using ChunkRows = std::function<void(std::span<const std::uint8_t> records, std::int64_t rowsBefore,
                                     DataRows& rows, unsigned worker)>;

// The next whole records of a file, in file order, and the rows they make.
struct RecordPiece {
    std::span<const std::uint8_t> bytes;  // empty after the last record; valid until the next
    std::int64_t rows = 0;
};
// The next piece of at most `mostBytes` bytes (of one record where a record is larger); called
// on the reading thread.
using NextRecordPiece = std::function<RecordPiece(std::size_t mostBytes)>;

// Reads every piece `next` gives and appends their rows to `rows` in file order, a chunk of
// about `chunkBytes` of records at a time, on rows.PartThreads() workers, or here alone where
// that is 1. The chunks read before `next` ended are all written.
void AppendRowsInParts(const NextRecordPiece& next, std::size_t chunkBytes, DataRows& rows,
                       const ChunkRows& make);

// Reads every record of `reader` (records of `recordSize` bytes) and appends their rows to `rows`
// in file order, on rows.PartThreads() workers, or here alone where that is 1. The chunks read
// before the reader's progress stopped it are all written.
void AppendRecordRowsInParts(WholeRecordReader& reader, std::size_t recordSize, DataRows& rows,
                             const ChunkRowCount& count, const ChunkRows& make);

}  // namespace ecr
