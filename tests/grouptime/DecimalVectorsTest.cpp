// Convert and Calculate against cases whose results were worked out independently on decimal
// numbers (decimal_vectors/generate_vectors.py describes the line format).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "grouptime/DecimalEngine.h"

namespace ecr {
namespace {

using Buffer = std::vector<std::uint8_t>;

// Runs Convert and Calculate over the lines of a case file and compares each outcome with the
// values on the same line. The test loop reads the kind of case and passes the rest of the line to
// a runner, which takes the fields in their fixed order, makes the call and hands the outcome to
// Check. The rounding mode is state shared with the engine, so a runner sets it before the call
// and Check reads it afterwards. Destinations start filled with 0xEE, so bytes that a call leaves
// alone show up in the comparison.
constexpr std::uint8_t kUntouchedByte = 0xEE;

Buffer FromHex(const std::string& hex) {
    Buffer bytes;
    // Takes two digits at a time, so "123C" gives 0x12 0x3C; a single digit left at the end is
    // dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(const Buffer& bytes) {
    // Results are compared as text, so the case file has to use capital hexadecimal digits.
    static const char* const digits = "0123456789ABCDEF";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

// "x:" and hexadecimal bytes, or "t:" and a text that gets its NUL; each in a buffer of exactly
// its own size, so that a read past it is caught by the sanitizers.
Buffer Operand(const std::string& token) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (token.rfind("t:", 0) == 0) {
        Buffer text(token.begin() + 2, token.end());
        text.push_back(0);
        return text;
    }
    return FromHex(token.substr(2));
}

struct Expected {
    int result = 0;
    int roundingAfter = 0;
    std::string dest;
};

Expected ReadExpected(std::istringstream& fields) {
    Expected expected;
    // If the line ends before the last field, dest stays empty, which matches a destination of
    // length 0.
    fields >> expected.result >> expected.roundingAfter >> expected.dest;
    return expected;
}

struct Outcome {
    int result = 0;
    Buffer dest;
};

void Check(const Expected& expected, const Outcome& outcome) {
    // EXPECT rather than ASSERT, so one failing case reports all of its differences.
    EXPECT_EQ(outcome.result, expected.result);
    EXPECT_EQ(static_cast<int>(CurrentRoundingMode()), expected.roundingAfter);
    EXPECT_EQ(ToHex(outcome.dest), expected.dest);
}

void RunConversion(std::istringstream& fields) {
    std::string code;
    int rounding = 0;
    std::string source;
    int sourceLength = 0;
    int destLength = 0;
    fields >> code >> rounding >> source >> sourceLength >> destLength;
    const Expected expected = ReadExpected(fields);
    SetRoundingMode(static_cast<RoundingMode>(rounding));
    const Buffer sourceBytes = Operand(source);
    Outcome outcome{0, Buffer(static_cast<std::size_t>(destLength), kUntouchedByte)};
    outcome.result =
        Convert(code.c_str(), sourceBytes.data(), sourceLength, outcome.dest.data(), destLength);
    Check(expected, outcome);
}

void RunOperation(std::istringstream& fields, bool inPlace) {
    std::string code;
    int rounding = 0;
    std::string first;
    int firstLength = 0;
    std::string second;
    int secondLength = 0;
    int destLength = 0;
    fields >> code >> rounding >> first >> firstLength >> second >> secondLength >> destLength;
    const Expected expected = ReadExpected(fields);
    SetRoundingMode(static_cast<RoundingMode>(rounding));
    Buffer firstBytes = Operand(first);
    const Buffer secondBytes = Operand(second);
    Outcome outcome;
    if (inPlace) {
        outcome.result = Calculate(code.c_str(), firstBytes.data(), firstLength, secondBytes.data(),
                                   secondLength, firstBytes.data(), destLength);
        // The whole first operand is compared, not just destLength bytes, so the expected field
        // must cover its full size.
        outcome.dest = firstBytes;
    } else {
        outcome.dest.assign(static_cast<std::size_t>(destLength), kUntouchedByte);
        outcome.result = Calculate(code.c_str(), firstBytes.data(), firstLength, secondBytes.data(),
                                   secondLength, outcome.dest.data(), destLength);
    }
    Check(expected, outcome);
}

TEST(DecimalVectors, EveryCaseGivesTheIndependentlyComputedResult) {
    const std::string path = ECR_SOURCE_DIR "/tests/grouptime/decimal_vectors/decimal_vectors.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::string line;
    int lineNumber = 0;
    bool complete = false;
    while (std::getline(file, line)) {
        ++lineNumber;
        // Set again for each line, so it ends up true only if the marker is the very last line. It
        // must come before the skip below, because the marker itself starts with '#'.
        complete = line == "# end of cases";
        if (line.empty() || line[0] == '#') {
            continue;
        }
        SCOPED_TRACE("line " + std::to_string(lineNumber) + ": " + line);
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "C") {
            RunConversion(fields);
        } else if (kind == "K" || kind == "KS") {
            RunOperation(fields, kind == "KS");
        } else {
            ADD_FAILURE() << "unknown kind of case";
        }
        // Stops at the first failing case, which also passes over the check for the end marker.
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_TRUE(complete) << "the case file is cut short";
}

}  // namespace
}  // namespace ecr
