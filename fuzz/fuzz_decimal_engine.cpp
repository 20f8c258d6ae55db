// The packed-decimal engine with any codes and fields: Convert, Calculate, InsertDecimalPoint and
// PlaceRight. Every field lives in a heap block of exactly its length, so a read or write past
// it is caught; texts (type A sources, codes) end in a NUL, as the callers' texts do.
//
// Input: one byte choosing the call, then its arguments (FuzzInput pieces):
//   0 Convert:   code piece, source piece, source length byte (type A), destination length byte
//   1 Calculate: code piece, two operand pieces, a length byte for each type A operand, the
//                destination length byte; bit 7 of that byte makes the first operand the
//                destination, as the report adds into its accumulator
//   2 InsertDecimalPoint: text piece, destination size byte, mode byte
//   3 PlaceRight: margin byte (signed), currency flag byte, currency piece (its first three
//                bytes), then the text as the rest
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "grouptime/DecimalEngine.h"

namespace {

using ecr::fuzz::FuzzInput;
using ecr::fuzz::Require;

// A heap block of exactly `length` bytes.
struct Field {
    explicit Field(std::size_t size) : length(size), bytes(new std::uint8_t[size]) {}
    Field(std::span<const std::uint8_t> from) : Field(from.size()) {
        std::copy(from.begin(), from.end(), bytes.get());
    }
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

void FuzzConvert(FuzzInput& input) {
    const Field code = Text(input.Piece());
    const char* letters = reinterpret_cast<const char*>(code.bytes.get());
    const std::span<const std::uint8_t> sourceBytes = input.Piece();
    Operand source = TakeOperand(letters[0], sourceBytes, input);
    Field dest(input.Byte() % 48);
    const int result = ecr::Convert(letters, source.field.bytes.get(), source.length,
                                    dest.bytes.get(), static_cast<int>(dest.length));
    Require(result == 0 || result == -1, "Convert gives neither 0 nor -1");
    if (code.length == 3) {
        RequireEndedText(letters, letters[1], result, dest);
    }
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
    const int result =
        ecr::Calculate(letters, first.field.bytes.get(), first.length, second.field.bytes.get(),
                       second.length, dest.bytes.get(), static_cast<int>(dest.length));
    Require(result == 0 || result == -1, "Calculate gives neither 0 nor -1");
    if (fourLetters) {
        RequireEndedText(letters, letters[3], result, dest);
    }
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
    switch (input.Byte() % 4) {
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
