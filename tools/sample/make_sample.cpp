// make-sample DIR [--seed N] [--scale N]: writes the sample register folder into DIR.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "sample/Sample.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-sample DIR [--seed N] [--scale N]\n");
        return 2;
    }
    ecr::sample::SampleOptions options;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (flag == "--seed") {
            options.seed = static_cast<std::uint32_t>(value);
        } else if (flag == "--scale" && value > 0) {
            options.scale = static_cast<int>(value);
        } else {
            std::fprintf(stderr, "make-sample: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    try {
        ecr::sample::WriteSample(argv[1], options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-sample: %s\n", e.what());
        return 1;
    }
    return 0;
}
