#include "sample/StockSample.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace ecr::sample {
namespace {

constexpr std::size_t kPluCodeSize = 9;
constexpr std::size_t kDescriptorSize = 20;
constexpr std::size_t kShopNumbers = 100;

// Descriptors as a shop programs them: short names, names of exactly 20 characters, names padded
// with blanks by the programming software, and names in the code page's accented letters.
constexpr std::array<std::string_view, 24> kNames = {
    "COLA 0.33L",
    "MINERAL WATER 1.5L",
    "ORANGE JUICE 1L",
    "BREAD WHITE",
    "BREAD RYE 750G",
    "BUTTER 250G",
    "MILK 1L",
    "EGGS 10 PCS",
    "CHEDDAR CHEESE 200G",
    "APPLES LOOSE PER KG",
    "BANANAS",
    "TOMATOES PER KG",
    "COFFEE BEANS 500G",
    "CAF\xC9 AU LAIT",
    "CR\xCAME FRA\xCE"
    "CHE",
    "PASTA 500G",
    "RICE BASMATI 1KG",
    "SUGAR 1KG",
    "CHOCOLATE DARK 100G",
    "NEWSPAPER",
    "BATTERIES AA 4 PACK",
    "CARRIER BAG",
    "TEA GREEN 20 BAGS   ",
    "SOAP  ",
};

std::string DescriptorOf(std::size_t index) {
    std::string name(kNames[index % kNames.size()]);
    if (index >= kNames.size()) {
        // Later PLUs are variants of the same articles: "COLA 0.33L 2", cut to the field.
        name += ' ';
        name += std::to_string(index / kNames.size() + 1);
    }
    return name.substr(0, kDescriptorSize);
}

// A count in hundredths as the stock report holds it: mostly whole units, weighed articles with
// hundredths, some zero, some negative (sold before the delivery was booked).
std::int64_t CountFor(std::mt19937& random) {
    const std::uint32_t kind = random() % 30;
    if (kind < 3) {
        return 0;
    }
    if (kind == 3) {
        return -static_cast<std::int64_t>(random() % 2000 + 1);
    }
    if (kind < 10) {
        return static_cast<std::int64_t>(random() % 50000);
    }
    return static_cast<std::int64_t>(random() % 500) * 100;
}

std::string RegisterFileListText(std::size_t pluCount) {
    // The host utility writes the list with CR LF line ends.
    std::string text =
        "# REGISTER FILE LIST\r\n"
        "# FILE  RECORD SIZE  RECORDS\r\n"
        "\r\n"
        "1 24 99\r\n"
        "2 " +
        std::to_string(kSampleFuncKeyRecordSize) +
        " 800\r\n"
        "5 32 30\r\n"
        "18 " +
        std::to_string(kSampleNluRecordSize) +
        " 8000\r\n"
        "19 " +
        std::to_string(kSampleRkbdNluRecordSize) +
        " 8000\r\n"
        "80 12 24\r\n"
        "83 " +
        std::to_string(kSamplePluRecordSize) + " " + std::to_string(pluCount) +
        "\r\n"
        "115 96 24\r\n";
    return text;
}

Bytes StockHeader() {
    Bytes header;
    // Level 1 (stored 0), kind X, 05/03/2010 14:30, counter 0041 (printed 0042).
    AppendBytes(header, {0x00, 'X', 0x00, 0x20, 0x10, 0x03, 0x05, 0x14, 0x30, 0x00, 0x41});
    header.resize(100, 0);
    return header;
}

}  // namespace

std::size_t SamplePluCount(const SampleOptions& options) {
    return 200 * static_cast<std::size_t>(options.scale);
}

Bytes SamplePluCode(std::size_t index) {
    if (index < kShopNumbers) {
        return PackedUnsigned(index + 1, kPluCodeSize);
    }
    // Article numbers 400000000000 + n with their check digit.
    const std::uint64_t body = 400000000000ULL + (index - kShopNumbers);
    int sum = 0;
    std::uint64_t rest = body;
    for (int position = 0; rest > 0; ++position, rest /= 10) {
        sum += static_cast<int>(rest % 10) * (position % 2 == 0 ? 3 : 1);
    }
    return PackedUnsigned(body * 10 + static_cast<std::uint64_t>((10 - sum % 10) % 10),
                          kPluCodeSize);
}

Bytes MakePluProgram(std::uint32_t seed, std::size_t count, int recordSize) {
    std::mt19937 random(seed);
    const auto size = static_cast<std::size_t>(recordSize);
    Bytes out;
    out.reserve(count * size);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = out.size();
        const Bytes code = SamplePluCode(i);
        out.insert(out.end(), code.begin(), code.end());
        AppendText(out, DescriptorOf(i), kDescriptorSize);
        const Bytes price = PackedUnsigned(random() % 5000 + 19, 5);
        out.insert(out.end(), price.begin(), price.end());
        out.push_back(static_cast<std::uint8_t>(random() % 20 + 1));  // sales group
        out.push_back(static_cast<std::uint8_t>(random() % 4));       // status flags
        out.resize(start + size, 0);
    }
    return out;
}

Bytes MakeStockReport(std::uint32_t seed, std::size_t count, std::size_t pluCount,
                      bool withDescriptors) {
    std::mt19937 random(seed);
    Bytes out;
    out.reserve(count * (withDescriptors ? 33 : 13));
    for (std::size_t i = 0; i < count; ++i) {
        // A PLU deleted from the program after the report was taken.
        const bool deleted = random() % 50 == 0;
        const std::size_t plu = deleted ? pluCount + i : (pluCount == 0 ? 0 : i % pluCount);
        const Bytes code = SamplePluCode(plu);
        out.insert(out.end(), code.begin(), code.end());
        if (withDescriptors) {
            AppendText(out, DescriptorOf(plu), kDescriptorSize);
        }
        const Bytes stock = PackedSigned(CountFor(random), 4);
        out.insert(out.end(), stock.begin(), stock.end());
    }
    return out;
}

FileTableEntries WriteStockSample(const std::filesystem::path& dir, const SampleOptions& options) {
    const std::size_t pluCount = SamplePluCount(options);
    WriteFile(dir / "1000.dat", RegisterFileListText(pluCount));
    // Bit 3 clear: the stock report carries no descriptors; the other bits are other options.
    Bytes option;
    AppendBytes(option, {0x03, 0x00, 0x01, 0x00});
    WriteFile(dir / "SMODE_OPT.PGM", option);
    WriteFile(dir / "plu.pgm", MakePluProgram(options.seed, pluCount, kSamplePluRecordSize));
    WriteFile(dir / "STOCK001.REP", MakeStockReport(options.seed + 1, pluCount, pluCount, false));
    WriteFile(dir / "STOCK001.inf", StockHeader());
    return {};
}

}  // namespace ecr::sample
