/*
 * Times the library's CRC32 against zlib's on a megabyte of pseudo-random bytes, and lets it take
 * at most one and a half times as long.
 */
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "vornask/core/crc32.h"

#include "marks.h"

namespace vornask::bench {
namespace {

std::vector<unsigned char> Megabyte() {
    std::vector<unsigned char> bytes(1 << 20);
    // The default seed gives the same bytes on each call, so both benchmarks hash equal data.
    std::minstd_rand random;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
    return bytes;
}

void Crc32(benchmark::State& state) {
    const auto bytes = Megabyte();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(CRC32(bytes.data(), bytes.size()));
}
BENCHMARK(Crc32);

void ZlibCrc32(benchmark::State& state) {
    const auto bytes = Megabyte();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(crc32_z(0, bytes.data(), bytes.size()));
}
BENCHMARK(ZlibCrc32);

const Mark kAgainstZlib("Crc32", "ZlibCrc32", 1.5);

}  // namespace
}  // namespace vornask::bench
