// The main of a fuzz target where libFuzzer is not at hand (the test builds): runs the target once
// over every file of the folders given, in name order, so that the seeds and the inputs of past
// findings are replayed as a test. A check that fails aborts, as under the fuzzer.
//
// Usage: TARGET FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsIn(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> inputs;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            inputs.push_back(it->path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::vector<fs::path> inputs = InputsIn(argv[i], error);
        if (error) {
            std::fprintf(stderr, "%s: cannot list %s: %s\n", argv[0], argv[i],
                         error.message().c_str());
            return 1;
        }
        for (const fs::path& input : inputs) {
            std::vector<std::uint8_t> bytes(fs::file_size(input, error));
            std::ifstream in(input, std::ios::binary);
            in.read(reinterpret_cast<char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
            if (error || !in) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], input.c_str());
                return 1;
            }
            std::fprintf(stderr, "replay %s\n", input.c_str());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::fprintf(stderr, "%s: %zu inputs replayed\n", argv[0], replayed);
    return 0;
}
