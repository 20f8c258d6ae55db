/*
 * Builds a temporary register folder from sample data, spoils one of its files on request and
 * records what a folder holds. File names are resolved against that folder, and Apply works on the
 * file as it stands, so earlier calls of Write or Remove count. Snapshot takes a path and shares
 * only ReadBytes with the class.
 */
#include "FaultFolder.h"

#include <unistd.h>

#include <fstream>

#include "sample/JournalSample.h"
#include "sample/Sample.h"

namespace ecr::test {

namespace fs = std::filesystem;

std::string_view FaultName(Fault fault) {
    switch (fault) {
        case Fault::Missing:
            return "Missing";
        case Fault::Empty:
            return "Empty";
        case Fault::TruncatedMidRecord:
            return "TruncatedMidRecord";
        case Fault::ThousandTimesLarger:
            return "ThousandTimesLarger";
        case Fault::Unreadable:
            return "Unreadable";
        case Fault::Folder:
            break;
    }
    return "Folder";
}

bool CanDenyReading() {
    // The effective user decides, since file access is checked against it and not against the real
    // user.
    return ::geteuid() != 0;
}

FaultFolder::FaultFolder() {
    sample::WriteSample(Path(), sample::SampleOptions{});
    // Comes after WriteSample, so these 100 records stand whatever that call left under the name.
    Write("ej_0001.rep", sample::MakeJournal(sample::SampleOptions{}.seed, 100));
}

namespace {

// The file's bytes in one read; none when it cannot be read.
sample::Bytes ReadBytes(const fs::path& path) {
    // Opening at the end makes tellg give the size, so the buffer is allocated once; seekg then
    // goes back for the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    sample::Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace

sample::Bytes FaultFolder::Read(std::string_view name) const {
    return ReadBytes(Path() / name);
}

void FaultFolder::Write(std::string_view name, const sample::Bytes& bytes) const {
    sample::WriteFile(Path() / name, bytes);
}

void FaultFolder::Remove(std::string_view name) const {
    fs::remove(Path() / name);
}

std::size_t FaultFolder::MidRecordCut(std::string_view name, int recordSize) const {
    const auto size = static_cast<std::size_t>(recordSize);
    // The division drops a partial last record: 7 records of 24 bytes give 3 * 24 + 12 = 84,
    // halfway through the fourth. The record size must not be 0, and with size 1 the half is 0, so
    // the cut falls between records.
    const std::size_t records = fs::file_size(Path() / name) / size;
    return records / 2 * size + size / 2;
}

void FaultFolder::Apply(std::string_view name, Fault fault, int recordSize) const {
    const fs::path path = Path() / name;
    switch (fault) {
        case Fault::Missing:
            fs::remove(path);
            break;
        case Fault::Empty:
            Write(name, {});
            break;
        case Fault::TruncatedMidRecord:
            fs::resize_file(path, MidRecordCut(name, recordSize));
            break;
        case Fault::ThousandTimesLarger: {
            const sample::Bytes once = Read(name);
            sample::Bytes grown;
            grown.reserve(once.size() * 1000);
            for (int copy = 0; copy < 1000; ++copy) {
                grown.insert(grown.end(), once.begin(), once.end());
            }
            Write(name, grown);
            break;
        }
        case Fault::Unreadable:
            fs::permissions(path, fs::perms::none);
            break;
        case Fault::Folder:
            // The name must be free first, as a directory cannot be created over a file.
            fs::remove(path);
            fs::create_directory(path);
            break;
    }
}

std::map<std::string, EntryState> Snapshot(const fs::path& folder) {
    std::map<std::string, EntryState> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        EntryState state;
        state.folder = entry.is_directory();
        state.modified = entry.last_write_time();
        if (!state.folder) {
            state.size = entry.file_size();
            // A file that cannot be opened yields no bytes, yet its size and time are still
            // recorded.
            state.bytes = ReadBytes(entry.path());
        }
        entries.emplace(entry.path().filename().string(), std::move(state));
    }
    return entries;
}

}  // namespace ecr::test
