// The main of a fuzz target where libFuzzer is not at hand (the test builds): runs the target once
// over every file of the folders given, in name order, so that the seeds and the inputs of past
// findings are replayed as a test. A check that fails aborts, as under the fuzzer. A dictionary
// given is read as libFuzzer reads it, so that one it would refuse fails here already.
//
// Usage: TARGET [-dict=FILE] FOLDER...
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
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

// One entry of a dictionary: `"value"` or `name="value"`, with \\, \" and \xHH escapes.
bool DictionaryEntry(const std::string& line) {
    const std::size_t open = line.find('"');
    if (open == std::string::npos || line.size() < open + 2 || line.back() != '"' ||
        (open > 0 && line[open - 1] != '=')) {
        return false;
    }
    for (std::size_t i = open + 1; i + 1 < line.size(); ++i) {
        if (line[i] == '"') {
            return false;
        }
        if (line[i] != '\\') {
            continue;
        }
        const char escaped = i + 2 < line.size() ? line[i + 1] : '\0';
        if (escaped == 'x') {
            if (i + 4 >= line.size() || !std::isxdigit(static_cast<unsigned char>(line[i + 2])) ||
                !std::isxdigit(static_cast<unsigned char>(line[i + 3]))) {
                return false;
            }
            i += 3;
        } else if (escaped == '\\' || escaped == '"') {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// Every line an entry, a comment ("#") or blank.
bool CheckDictionary(const char* program, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the dictionary %s\n", program, path.c_str());
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (!line.empty() && line.front() != '#' && !DictionaryEntry(line)) {
            std::fprintf(stderr, "%s: %s:%d is no dictionary entry\n", program, path.c_str(),
                         number);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [-dict=FILE] FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-dict=", 0) == 0) {
            if (!CheckDictionary(argv[0], arg.substr(6))) {
                return 1;
            }
            continue;
        }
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
