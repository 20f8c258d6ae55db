/*
 * Writes the numbered seed files of one fuzz target, and reads a whole file into bytes.
 */
#pragma once
// Where make-fuzz-seeds puts the seeds of a target: CORPUS/<target>/sample-1, sample-2, ...
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sample/Bytes.h"

namespace ecr::fuzz {

class SeedWriter {
  public:
    SeedWriter(std::filesystem::path corpus, std::string_view target) : folder_(corpus / target) {
        // Folders that already exist are accepted.
        std::filesystem::create_directories(folder_);
    }
    void Write(const sample::Bytes& seed) {
        // Counting starts at 1 in each writer, so a second run replaces the files of the first.
        std::ofstream out(folder_ / ("sample-" + std::to_string(++count_)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()),
                  static_cast<std::streamsize>(seed.size()));
        // A file that could not be opened is caught here too.
        if (!out) {
            throw std::runtime_error("cannot write a seed into " + folder_.string());
        }
    }

  private:
    std::filesystem::path folder_;
    int count_ = 0;
};

// A file that cannot be opened gives empty bytes and no exception.
inline sample::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return sample::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace ecr::fuzz
