#include "sample/Bytes.h"

#include <fstream>
#include <stdexcept>

namespace ecr::sample {

void AppendLe16(Bytes& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void AppendLe32(Bytes& out, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
}

void AppendBytes(Bytes& out, std::initializer_list<int> bytes) {
    for (int b : bytes) {
        out.push_back(static_cast<std::uint8_t>(b));
    }
}

void AppendText(Bytes& out, std::string_view text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    }
}

Bytes PackedSigned(std::int64_t value, std::size_t length) {
    Bytes field(length, 0);
    if (value == 0 || length == 0) {
        return field;
    }
    std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
    // Nibbles from the right: the sign, then the digits.
    int nibble = 0;
    auto put = [&](int digit) {
        const std::size_t byte = length - 1 - static_cast<std::size_t>(nibble / 2);
        if (nibble / 2 < static_cast<int>(length)) {
            field[byte] |= static_cast<std::uint8_t>(nibble % 2 == 0 ? digit : digit << 4);
        }
        ++nibble;
    };
    put(value < 0 ? 0xD : 0xC);
    while (magnitude > 0) {
        put(static_cast<int>(magnitude % 10));
        magnitude /= 10;
    }
    return field;
}

Bytes PackedUnsigned(std::uint64_t value, std::size_t length) {
    Bytes field(length, 0);
    for (std::size_t i = length; i-- > 0 && value > 0;) {
        field[i] = static_cast<std::uint8_t>((value % 10) | ((value / 10) % 10) << 4);
        value /= 100;
    }
    return field;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    WriteFile(path, Bytes(text.begin(), text.end()));
}

}  // namespace ecr::sample
