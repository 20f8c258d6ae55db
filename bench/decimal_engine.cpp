// The decimal engine's calls of the group report: an amount to text, a total added in place and
// the average per transaction.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "grouptime/DecimalEngine.h"

namespace {

// The five bytes are packed decimal, two digits to a byte with the sign in the last half byte: 00
// 12 34 56 7D is -1234567, so the negative case is the one measured.
void SignedPackedToText(benchmark::State& state) {
    const std::uint8_t amount[5] = {0x00, 0x12, 0x34, 0x56, 0x7D};
    char text[16];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecr::Convert("FA", amount, 5, text, 15));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SignedPackedToText);

void AddIntoTotal(benchmark::State& state) {
    // Starts at packed zero and is both operand and result, so it keeps growing across iterations:
    // 1234567 after the first, 2469134 after the second.
    std::uint8_t total[8] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C};
    const std::uint8_t amount[5] = {0x00, 0x12, 0x34, 0x56, 0x7C};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecr::Calculate("AFFF", total, 8, amount, 5, total, 8));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(AddIntoTotal);

void AveragePerTransaction(benchmark::State& state) {
    const std::uint8_t amount[5] = {0x00, 0x01, 0x23, 0x45, 0x6C};
    // Packed 300, against an amount of 123456; the exact quotient is 411.52, so the division
    // leaves a fraction.
    const std::uint8_t count[4] = {0x00, 0x00, 0x30, 0x0C};
    std::uint8_t quotient[16];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecr::Calculate("DFFR", amount, 5, count, 4, quotient, 16));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(AveragePerTransaction);

}  // namespace
