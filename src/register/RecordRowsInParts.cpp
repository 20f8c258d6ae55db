#include "register/RecordRowsInParts.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace ecr {
namespace {

template <typename Rows>
struct Chunk {
    std::vector<std::uint8_t> records;
    std::int64_t rowsBefore = 0;
    decltype(std::declval<Rows&>().NewPart()) rows;
    bool made = false;
    bool refused = false;        // the part refused a row
    std::exception_ptr failure;  // what the making threw, thrown again where the chunk is written
};

template <typename Rows>
class PartPool {
  public:
    PartPool(Rows& rows, const ChunkRows<Rows>& make) : rows_(rows), make_(make) {
        const unsigned threads = rows.PartThreads();
        for (unsigned worker = 0; worker < threads; ++worker) {
            workers_.emplace_back([this, worker] { Work(worker); });
        }
        // Two chunks a worker: one being made, one waiting to be written or read into.
        chunks_.resize(2 * std::size_t{threads});
        for (Chunk<Rows>& chunk : chunks_) {
            chunk.rows = rows.NewPart();
        }
    }
    PartPool(const PartPool&) = delete;
    PartPool& operator=(const PartPool&) = delete;
    ~PartPool() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        toMake_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    // The chunk to read the next records into, once the one it last held is written.
    Chunk<Rows>& Free() {
        if (inFlight_ == chunks_.size()) {
            WriteOldest();
        }
        Chunk<Rows>& chunk = chunks_[(oldest_ + inFlight_) % chunks_.size()];
        chunk.records.clear();
        return chunk;
    }
    // Hands the chunk Free gave, its records read, to the workers.
    void Submit(Chunk<Rows>& chunk) {
        {
            const std::lock_guard lock(mutex_);
            chunk.made = false;
            queue_.push_back(&chunk);
        }
        ++inFlight_;
        toMake_.notify_one();
    }
    void WriteAll() {
        while (inFlight_ > 0) {
            WriteOldest();
        }
    }
    // Whether the rows refused a row of a chunk written: the chunks after it are not.
    bool Refused() const { return refused_; }

  private:
    void WriteOldest() {
        Chunk<Rows>& chunk = chunks_[oldest_];
        {
            std::unique_lock lock(mutex_);
            made_.wait(lock, [&chunk] { return chunk.made; });
        }
        oldest_ = (oldest_ + 1) % chunks_.size();
        --inFlight_;
        if (chunk.failure) {
            std::rethrow_exception(std::exchange(chunk.failure, nullptr));
        }
        if (!refused_) {
            rows_.AppendPart(*chunk.rows);
            refused_ = chunk.refused;
        }
    }

    void Work(unsigned worker) {
        for (;;) {
            Chunk<Rows>* chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                toMake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
                if (queue_.empty()) {
                    return;
                }
                chunk = queue_.front();
                queue_.pop_front();
            }
            try {
                chunk->refused = !make_(chunk->records, chunk->rowsBefore, *chunk->rows, worker);
            } catch (...) {
                chunk->failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                chunk->made = true;
            }
            made_.notify_one();
        }
    }

    Rows& rows_;
    const ChunkRows<Rows>& make_;
    std::vector<Chunk<Rows>> chunks_;  // a ring: inFlight_ chunks from oldest_ on
    std::size_t oldest_ = 0;
    std::size_t inFlight_ = 0;
    std::mutex mutex_;
    std::condition_variable toMake_;
    std::condition_variable made_;
    std::deque<Chunk<Rows>*> queue_;
    bool ending_ = false;
    bool refused_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace

template <typename Rows>
bool AppendRowsInParts(const NextRecordPiece& next, std::size_t chunkBytes, Rows& rows,
                       const std::type_identity_t<ChunkRows<Rows>>& make) {
    std::int64_t rowsBefore = 0;
    RecordPiece piece = next(chunkBytes);
    if (rows.PartThreads() <= 1) {
        for (; !piece.bytes.empty(); piece = next(chunkBytes)) {
            if (!make(piece.bytes, rowsBefore, rows, 0)) {
                return false;
            }
            rowsBefore += piece.rows;
        }
        return true;
    }
    PartPool<Rows> pool(rows, make);
    while (!piece.bytes.empty() && !pool.Refused()) {
        Chunk<Rows>& chunk = pool.Free();
        chunk.rowsBefore = rowsBefore;
        do {
            rowsBefore += piece.rows;
            chunk.records.insert(chunk.records.end(), piece.bytes.begin(), piece.bytes.end());
            piece = next(chunkBytes - std::min(chunkBytes, chunk.records.size()));
        } while (!piece.bytes.empty() && chunk.records.size() < chunkBytes);
        pool.Submit(chunk);
    }
    pool.WriteAll();
    return !pool.Refused();
}

template <typename Rows>
bool AppendRecordRowsInParts(WholeRecordReader& reader, std::size_t recordSize,
                             std::size_t chunkRecords, Rows& rows, const ChunkRowCount& count,
                             const std::type_identity_t<ChunkRows<Rows>>& make) {
    return AppendRowsInParts<Rows>(
        [&](std::size_t mostBytes) {
            RecordPiece piece;
            piece.bytes = reader.NextRecords(std::max<std::size_t>(1, mostBytes / recordSize));
            piece.rows = count(piece.bytes);
            return piece;
        },
        chunkRecords * recordSize, rows, make);
}

template bool AppendRowsInParts(const NextRecordPiece&, std::size_t, DataRows&,
                                const ChunkRows<DataRows>&);
template bool AppendRowsInParts(const NextRecordPiece&, std::size_t, ReportLines&,
                                const ChunkRows<ReportLines>&);
template bool AppendRecordRowsInParts(WholeRecordReader&, std::size_t, std::size_t, DataRows&,
                                      const ChunkRowCount&, const ChunkRows<DataRows>&);
template bool AppendRecordRowsInParts(WholeRecordReader&, std::size_t, std::size_t, ReportLines&,
                                      const ChunkRowCount&, const ChunkRows<ReportLines>&);

}  // namespace ecr
