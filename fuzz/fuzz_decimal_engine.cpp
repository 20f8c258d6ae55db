// The packed-decimal engine with any codes and fields: Convert, Calculate, InsertDecimalPoint and
// PlaceRight. Every field lives in a heap block of exactly its length, so a read or write past
// it is caught; texts (type A sources, codes) end in a NUL, as the callers' texts do. Convert and
// Calculate must give what an independent computation in 128-bit integers gives
// (DecimalOracle.h): the result code, every byte of the destination and the rounding mode after.
//
// Input: one byte choosing the call (bits 0-1) and the rounding mode set before it (bits 2-3: as
// it is, 1, 2, 4), then the call's arguments (FuzzInput pieces):
//   0 Convert:   code piece, source piece, source length byte (type A), destination length byte
//   1 Calculate: code piece, two operand pieces, a length byte for each type A operand, the
//                destination length byte; bit 7 of that byte makes the first operand the
//                destination, as the report adds into its accumulator
//   2 InsertDecimalPoint: text piece, destination size byte, mode byte
//   3 PlaceRight: margin byte (signed), currency flag byte, currency piece (its first three
//                bytes), then the text as the rest
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "DecimalOracle.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "grouptime/DecimalEngine.h"

namespace {

using ecr::fuzz::FuzzInput;
using ecr::fuzz::Require;

namespace oracle = ecr::fuzz::decimal_oracle;

// What a destination holds before the call, so that "untouched" can be told from "cleared".
constexpr std::uint8_t kBefore = 0xA5;

// A heap block of exactly `length` bytes.
struct Field {
    explicit Field(std::size_t size) : length(size), bytes(new std::uint8_t[size]) {
        std::fill_n(bytes.get(), size, kBefore);
    }
    Field(std::span<const std::uint8_t> from) : Field(from.size()) {
        std::copy(from.begin(), from.end(), bytes.get());
    }
    std::span<const std::uint8_t> Bytes() const { return {bytes.get(), length}; }
    std::size_t length;
    std::unique_ptr<std::uint8_t[]> bytes;
};

// The bytes as a C string: cut at their first NUL and ended with one.
Field Text(std::span<const std::uint8_t> bytes) {
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(bytes.data(), 0, bytes.size()));
    const std::size_t length =
        nul != nullptr ? static_cast<std::size_t>(nul - bytes.data()) : bytes.size();
    Field text(length + 1);
    std::copy_n(bytes.data(), length, text.bytes.get());
    text.bytes[length] = 0;
    return text;
}

// A field of type `letter` from the input: a type A text gets its maximum length from the
// input, any other field is as long as its bytes.
struct Operand {
    Field field;
    int length;
};

Operand TakeOperand(char letter, std::span<const std::uint8_t> bytes, FuzzInput& input) {
    if (letter == 'A') {
        return {Text(bytes), input.Byte() % 40};
    }
    return {Field(bytes), static_cast<int>(bytes.size())};
}

// A text result written into its destination ends with its NUL inside it ("UA" alone may fill
// the destination without one).
void RequireEndedText(const char* code, char resultType, int result, const Field& dest) {
    if (result == 0 && resultType == 'A' && std::strcmp(code, "UA") != 0) {
        Require(std::memchr(dest.bytes.get(), 0, dest.length) != nullptr,
                "a text result without its NUL");
    }
}

// The call gave what the oracle worked out before it.
void RequireOutcome(const std::optional<oracle::Outcome>& expected, int result, const Field& dest,
                    ecr::RoundingMode modeBefore) {
    if (!expected) {
        return;
    }
    Require(result == expected->result, "a result code other than the exact computation's");
    Require(expected->dest.empty() || std::equal(expected->dest.begin(), expected->dest.end(),
                                                 dest.bytes.get(), dest.bytes.get() + dest.length),
            "a destination other than the exact computation's");
    Require(ecr::CurrentRoundingMode() == (expected->wrote ? ecr::RoundingMode::kCut : modeBefore),
            "a rounding mode left otherwise");
}

void FuzzConvert(FuzzInput& input) {
    const Field code = Text(input.Piece());
    const char* letters = reinterpret_cast<const char*>(code.bytes.get());
    const std::span<const std::uint8_t> sourceBytes = input.Piece();
    Operand source = TakeOperand(letters[0], sourceBytes, input);
    Field dest(input.Byte() % 48);
    const ecr::RoundingMode mode = ecr::CurrentRoundingMode();
    const int destLength = static_cast<int>(dest.length);
    std::optional<oracle::Outcome> expected;
    if (code.length != 3) {
        expected = oracle::Outcome{-1, {dest.Bytes().begin(), dest.Bytes().end()}, false};
    } else if (std::strcmp(letters, "UA") == 0) {
        expected = oracle::UnsignedAsText(source.field.Bytes(), destLength);
    } else if (std::strcmp(letters, "AU") == 0) {
        expected = oracle::TextAsUnsigned(reinterpret_cast<const char*>(source.field.bytes.get()),
                                          source.length, destLength);
    } else {
        expected =
            oracle::Conversion(letters, source.field.Bytes(), source.length, dest.Bytes(), mode);
    }
    const int result = ecr::Convert(letters, source.field.bytes.get(), source.length,
                                    dest.bytes.get(), destLength);
    Require(result == 0 || result == -1, "Convert gives neither 0 nor -1");
    if (code.length == 3) {
        RequireEndedText(letters, letters[1], result, dest);
    }
    RequireOutcome(expected, result, dest, mode);
}

void FuzzCalculate(FuzzInput& input) {
    const Field code = Text(input.Piece());
    const char* letters = reinterpret_cast<const char*>(code.bytes.get());
    const bool fourLetters = code.length == 5;
    const std::span<const std::uint8_t> firstBytes = input.Piece();
    const std::span<const std::uint8_t> secondBytes = input.Piece();
    Operand first = TakeOperand(fourLetters ? letters[1] : 'F', firstBytes, input);
    Operand second = TakeOperand(fourLetters ? letters[2] : 'F', secondBytes, input);
    const std::uint8_t destByte = input.Byte();
    Field ownDest(destByte % 48);
    const bool intoFirst = (destByte & 0x80) != 0;
    Field& dest = intoFirst ? first.field : ownDest;
    const ecr::RoundingMode mode = ecr::CurrentRoundingMode();
    const int destLength = static_cast<int>(dest.length);
    std::optional<oracle::Outcome> expected;
    if (!fourLetters) {
        expected = oracle::Outcome{-1, {dest.Bytes().begin(), dest.Bytes().end()}, false};
    } else if (std::strcmp(letters, "AUUU") == 0) {
        expected = oracle::UnsignedSum(first.field.Bytes(), second.field.Bytes(), destLength);
    } else {
        expected = oracle::Calculation(letters, first.field.Bytes(), first.length,
                                       second.field.Bytes(), second.length, dest.Bytes(), mode);
    }
    const int result =
        ecr::Calculate(letters, first.field.bytes.get(), first.length, second.field.bytes.get(),
                       second.length, dest.bytes.get(), destLength);
    Require(result == 0 || result == -1, "Calculate gives neither 0 nor -1");
    if (fourLetters) {
        RequireEndedText(letters, letters[3], result, dest);
    }
    RequireOutcome(expected, result, dest, mode);
}

void FuzzInsertDecimalPoint(FuzzInput& input) {
    const Field text = Text(input.Piece());
    const int size = input.Byte() % 48;
    Field dest(static_cast<std::size_t>(size));
    const int mode = input.Byte();
    ecr::InsertDecimalPoint(reinterpret_cast<const char*>(text.bytes.get()),
                            reinterpret_cast<char*>(dest.bytes.get()), size, mode);
    if (size > 0) {
        Require(std::memchr(dest.bytes.get(), 0, dest.length) != nullptr,
                "InsertDecimalPoint leaves no NUL");
    }
}

void FuzzPlaceRight(FuzzInput& input) {
    const int margin = static_cast<std::int8_t>(input.Byte());
    const bool withCurrency = (input.Byte() & 1) != 0;
    const std::span<const std::uint8_t> currencyBytes = input.Piece();
    const Field symbol = Text(currencyBytes.first(std::min<std::size_t>(currencyBytes.size(), 3)));
    const Field text = Text(input.Rest());
    Field line(ecr::kWorkingLineWidth + 1);
    std::memset(line.bytes.get(), ' ', ecr::kWorkingLineWidth);
    line.bytes[ecr::kWorkingLineWidth] = 0;
    ecr::PlaceRight(margin, reinterpret_cast<char*>(line.bytes.get()),
                    reinterpret_cast<const char*>(text.bytes.get()), withCurrency,
                    reinterpret_cast<const char*>(symbol.bytes.get()));
    Require(line.bytes[ecr::kWorkingLineWidth] == 0, "PlaceRight writes over the line's end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    constexpr ecr::RoundingMode kModes[] = {ecr::RoundingMode::kHalfAwayFromZero,
                                            ecr::RoundingMode::kCut,
                                            ecr::RoundingMode::kAwayFromFirstTenth};
    if ((choice >> 2 & 3) != 0) {
        ecr::SetRoundingMode(kModes[(choice >> 2 & 3) - 1]);
    }
    switch (choice % 4) {
        case 0:
            FuzzConvert(input);
            break;
        case 1:
            FuzzCalculate(input);
            break;
        case 2:
            FuzzInsertDecimalPoint(input);
            break;
        default:
            FuzzPlaceRight(input);
            break;
    }
    return 0;
}
