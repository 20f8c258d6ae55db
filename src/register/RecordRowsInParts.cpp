#include "register/RecordRowsInParts.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ecr {
namespace {

// Records a chunk holds: enough to make a worker's hand-over rare, few enough that the chunks in
// flight hold a few MiB.
constexpr std::size_t kChunkRecords = std::size_t{1} << 14;

struct Chunk {
    std::vector<std::uint8_t> records;
    std::int64_t rowsBefore = 0;
    std::unique_ptr<DataRowsPart> rows;
    bool made = false;
    std::exception_ptr failure;  // what the making threw, thrown again where the chunk is written
};

class PartPool {
  public:
    PartPool(DataRows& rows, const ChunkRows& make) : rows_(rows), make_(make) {
        const unsigned threads = rows.PartThreads();
        for (unsigned worker = 0; worker < threads; ++worker) {
            workers_.emplace_back([this, worker] { Work(worker); });
        }
        // Two chunks a worker: one being made, one waiting to be written or read into.
        chunks_.resize(2 * std::size_t{threads});
        for (Chunk& chunk : chunks_) {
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
    Chunk& Free() {
        if (inFlight_ == chunks_.size()) {
            WriteOldest();
        }
        Chunk& chunk = chunks_[(oldest_ + inFlight_) % chunks_.size()];
        chunk.records.clear();
        return chunk;
    }
    // Hands the chunk Free gave, its records read, to the workers.
    void Submit(Chunk& chunk) {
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

  private:
    void WriteOldest() {
        Chunk& chunk = chunks_[oldest_];
        {
            std::unique_lock lock(mutex_);
            made_.wait(lock, [&chunk] { return chunk.made; });
        }
        if (chunk.failure) {
            std::rethrow_exception(std::exchange(chunk.failure, nullptr));
        }
        rows_.AppendPart(*chunk.rows);
        oldest_ = (oldest_ + 1) % chunks_.size();
        --inFlight_;
    }

    void Work(unsigned worker) {
        for (;;) {
            Chunk* chunk = nullptr;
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
                make_(chunk->records, chunk->rowsBefore, *chunk->rows, worker);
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

    DataRows& rows_;
    const ChunkRows& make_;
    std::vector<Chunk> chunks_;  // a ring: inFlight_ chunks from oldest_ on
    std::size_t oldest_ = 0;
    std::size_t inFlight_ = 0;
    std::mutex mutex_;
    std::condition_variable toMake_;
    std::condition_variable made_;
    std::deque<Chunk*> queue_;
    bool ending_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace

void AppendRowsInParts(const NextRecordPiece& next, std::size_t chunkBytes, DataRows& rows,
                       const ChunkRows& make) {
    std::int64_t rowsBefore = 0;
    RecordPiece piece = next(chunkBytes);
    if (rows.PartThreads() <= 1) {
        for (; !piece.bytes.empty(); piece = next(chunkBytes)) {
            make(piece.bytes, rowsBefore, rows, 0);
            rowsBefore += piece.rows;
        }
        return;
    }
    PartPool pool(rows, make);
    while (!piece.bytes.empty()) {
        Chunk& chunk = pool.Free();
        chunk.rowsBefore = rowsBefore;
        do {
            rowsBefore += piece.rows;
            chunk.records.insert(chunk.records.end(), piece.bytes.begin(), piece.bytes.end());
            piece = next(chunkBytes - std::min(chunkBytes, chunk.records.size()));
        } while (!piece.bytes.empty() && chunk.records.size() < chunkBytes);
        pool.Submit(chunk);
    }
    pool.WriteAll();
}

void AppendRecordRowsInParts(WholeRecordReader& reader, std::size_t recordSize, DataRows& rows,
                             const ChunkRowCount& count, const ChunkRows& make) {
    AppendRowsInParts(
        [&](std::size_t mostBytes) {
            RecordPiece piece;
            piece.bytes = reader.NextRecords(std::max<std::size_t>(1, mostBytes / recordSize));
            piece.rows = count(piece.bytes);
            return piece;
        },
        kChunkRecords * recordSize, rows, make);
}

}  // namespace ecr
