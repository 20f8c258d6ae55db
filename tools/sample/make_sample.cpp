// make-sample DIR [--seed N] [--scale N]: writes the sample register folder into DIR.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

#include "sample/Sample.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes a believable shop's register folder, byte by byte, into DIR.",
                 "make-sample"};
    std::string folder;
    ecr::sample::SampleOptions options;
    app.add_option("DIR", folder, "the folder to write into, made when missing")
        ->required()
        ->check([](const std::string& name) {
            // A CLI11 check signals success with an empty string; other text is the error message.
            return name.empty() ? std::string("wants a folder name") : std::string();
        });
    app.add_option("--seed", options.seed, "the seed of the shop's data (default: 2010)");
    // Scale starts at 1 because SamplePluCount casts it to std::size_t: 0 would give no PLUs, a
    // negative number an enormous count.
    app.add_option("--scale", options.scale,
                   "multiplies the receipts, PLUs and key-trail entries (default: 1)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description("1 or more"));
    app.footer(
        "Examples:\n"
        "  make-sample /tmp/register\n"
        "  make-sample /tmp/register --seed 7 --scale 10\n");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so its handler must come first; app.exit prints the
        // help and returns 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "make-sample: %s\n", e.what());
        // Status 2 means a bad command line, with nothing written yet; status 1 below means
        // writing failed, perhaps leaving a partly filled folder.
        return 2;
    }
    try {
        ecr::sample::WriteSample(folder, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-sample: %s\n", e.what());
        return 1;
    }
    return 0;
}
