/*
 * Walks the chunks once, taking the size from IHDR and joining the IDAT data, which is inflated in
 * one go after the loop. An early return leaves `valid` false and the fields as far as they were
 * read, so callers check `valid` before they look at pixels.
 */
#pragma once
// Reads back a PNG file of 8-bit RGB without filters, as the chart writer makes it: its chunks
// with their CRCs checked, its size and its pixels.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile::test {

struct PngImage {
    bool valid = false;
    int width = 0;
    int height = 0;
    std::vector<std::string> chunks;  // their types, in order
    std::string rows;                 // the scanlines, each a filter byte and its pixels

    // Skips y whole scanlines, then this line's filter byte, then x pixels of 3 bytes. At width 40
    // pixel (2, 1) starts at 121 + 1 + 6 = 128. x and y must lie inside the image.
    Colour At(int x, int y) const {
        const std::size_t at =
            static_cast<std::size_t>(y) * (1 + 3 * static_cast<std::size_t>(width)) + 1 +
            3 * static_cast<std::size_t>(x);
        return {static_cast<std::uint8_t>(rows[at]), static_cast<std::uint8_t>(rows[at + 1]),
                static_cast<std::uint8_t>(rows[at + 2])};
    }
};

inline std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast keeps a byte from 0x80 up from being sign-extended into the higher bits where
        // char is signed.
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

inline PngImage ReadPng(const std::string& bytes) {
    PngImage image;
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
        return image;
    }
    std::string compressed;
    // 12 bytes are the smallest chunk: length, type and CRC of 4 each, with no data.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at);
        // The CRC covers type and data but not the length. substr clips at the end of the bytes,
        // so a short result tells of a cut chunk.
        const std::string typed = bytes.substr(at + 4, 4 + length);
        const auto crc = static_cast<std::uint32_t>(crc32(
            0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
        if (typed.size() != 4 + length || BigEndian(bytes, at + 8 + length) != crc) {
            return image;
        }
        image.chunks.push_back(typed.substr(0, 4));
        if (image.chunks.back() == "IHDR") {
            image.width = static_cast<int>(BigEndian(typed, 4));
            image.height = static_cast<int>(BigEndian(typed, 8));
        } else if (image.chunks.back() == "IDAT") {
            compressed += typed.substr(4);
        }
        at += 12 + length;
    }
    uLongf size = static_cast<uLongf>(image.height) * (1 + 3 * static_cast<uLongf>(image.width));
    image.rows.assign(size, '\0');
    // uncompress takes the room in `size` and puts the inflated length there, so the comparison
    // also refuses too few scanlines.
    image.valid = uncompress(reinterpret_cast<Bytef*>(image.rows.data()), &size,
                             reinterpret_cast<const Bytef*>(compressed.data()),
                             static_cast<uLong>(compressed.size())) == Z_OK &&
                  size == image.rows.size();
    return image;
}

}  // namespace ecr::chartfile::test
