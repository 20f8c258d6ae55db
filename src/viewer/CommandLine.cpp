#include "viewer/CommandLine.h"

namespace ecr {
namespace {

struct CapturedLine {
    bool captured = false;
    std::string text;
};

CapturedLine& Captured() {
    static CapturedLine line;
    return line;
}

}  // namespace

std::string JoinCommandLine(int argc, const char* const* argv) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) {
            line += ' ';
        }
        if (argv[i] != nullptr) {
            line += argv[i];
        }
    }
    return line;
}

void CaptureCommandLine(int argc, const char* const* argv) {
    CapturedLine& line = Captured();
    if (line.captured) {
        return;
    }
    line.captured = true;
    line.text = JoinCommandLine(argc, argv);
}

const std::string& CommandLine() {
    return Captured().text;
}

}  // namespace ecr
