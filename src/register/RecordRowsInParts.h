#pragma once
// The rows of a register file's records, made on several threads where the rows allow it: the
// records, of a fixed size or each of its own, are read here in chunks of whole records, a small
// pool of workers makes each chunk's rows into a part of its own, and the parts follow the rows
// here in file order. A few chunks are in flight at a time, so memory stays bounded whatever the
// file's size. The rows are data rows (DataRows) or a report's lines (ReportLines).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

#include "core/DataRows.h"
#include "core/ReportLines.h"
#include "register/WholeRecords.h"

namespace ecr {

// The alignment of what each worker keeps for itself (its texts, its decoder): cache lines of its
// own, so that one worker's writes do not stall the others.
inline constexpr std::size_t kWorkerAlignment = 64;

// The rows `records` (whole records, in file order) make; called on the reading thread, chunk by
// chunk in file order.
using ChunkRowCount = std::function<std::int64_t(std::span<const std::uint8_t> records)>;
// Appends the rows of `records` to `rows`, the first of them the one after `rowsBefore`; `worker`
// (below Rows::PartThreads) is the thread it runs on, which makes one chunk at a time. False when
// `rows` refused a row: the rows after it are not made.
template <typename Rows>
using ChunkRows = std::function<bool(std::span<const std::uint8_t> records, std::int64_t rowsBefore,
                                     Rows& rows, unsigned worker)>;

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
// that is 1. The chunks read before `next` ended are all written. False when the rows refused a
// row: the reading ends there, and the rows before it stay.
template <typename Rows>
bool AppendRowsInParts(const NextRecordPiece& next, std::size_t chunkBytes, Rows& rows,
                       const std::type_identity_t<ChunkRows<Rows>>& make);

// Reads every record of `reader` (records of `recordSize` bytes) and appends their rows to `rows`
// as AppendRowsInParts, `chunkRecords` records a chunk: enough to make a worker's hand-over rare,
// few enough that the rows of the chunks in flight hold a few MiB.
template <typename Rows>
bool AppendRecordRowsInParts(WholeRecordReader& reader, std::size_t recordSize,
                             std::size_t chunkRecords, Rows& rows, const ChunkRowCount& count,
                             const std::type_identity_t<ChunkRows<Rows>>& make);

extern template bool AppendRowsInParts(const NextRecordPiece&, std::size_t, DataRows&,
                                       const ChunkRows<DataRows>&);
extern template bool AppendRowsInParts(const NextRecordPiece&, std::size_t, ReportLines&,
                                       const ChunkRows<ReportLines>&);
extern template bool AppendRecordRowsInParts(WholeRecordReader&, std::size_t, std::size_t,
                                             DataRows&, const ChunkRowCount&,
                                             const ChunkRows<DataRows>&);
extern template bool AppendRecordRowsInParts(WholeRecordReader&, std::size_t, std::size_t,
                                             ReportLines&, const ChunkRowCount&,
                                             const ChunkRows<ReportLines>&);

}  // namespace ecr
