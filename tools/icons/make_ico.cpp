// make-ico OUT.ico IN.png...: a Windows icon file holding the PNG pictures given, one entry per
// picture, each stored as the PNG itself (as Windows Vista and later read them).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A PNG's width or height from its header chunk (big-endian); 0 when the bytes are no PNG.
std::uint32_t HeaderNumber(const std::string& png, std::size_t offset) {
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    if (png.size() < 24 || png.compare(0, kSignature.size(), kSignature) != 0 ||
        png.compare(12, 4, "IHDR") != 0) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(png[i]);
    }
    return value;
}

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-ico OUT.ico IN.png...\n");
        return 2;
    }
    std::vector<std::string> pictures;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const std::uint32_t width = HeaderNumber(pictures.back(), 16);
        if (!in || width == 0 || width > 256 || HeaderNumber(pictures.back(), 20) != width) {
            std::fprintf(stderr, "make-ico: %s is no square PNG of 1 to 256 pixels\n", argv[i]);
            return 1;
        }
    }
    // The directory: reserved 0, type 1 (icon), the count; then 16 bytes per entry, where a
    // size of 256 is written as 0.
    std::string file;
    PutLittle(file, 0, 2);
    PutLittle(file, 1, 2);
    PutLittle(file, static_cast<std::uint32_t>(pictures.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const std::string& png : pictures) {
        const std::uint32_t size = HeaderNumber(png, 16) % 256;
        PutLittle(file, size, 1);  // width
        PutLittle(file, size, 1);  // height
        PutLittle(file, 0, 1);     // colours in a palette: none
        PutLittle(file, 0, 1);     // reserved
        PutLittle(file, 1, 2);     // colour planes
        PutLittle(file, 32, 2);    // bits per pixel
        PutLittle(file, static_cast<std::uint32_t>(png.size()), 4);
        PutLittle(file, offset, 4);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const std::string& png : pictures) {
        file += png;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << file;
    out.close();
    if (!out) {
        std::fprintf(stderr, "make-ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
