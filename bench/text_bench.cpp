#include <benchmark/benchmark.h>

#include <string>

#include "toolkit/TextCodec.h"
#include "toolkit/TextCompare.h"

namespace {

// Letters with carons and the like, so the compare cannot take the ASCII path.
const std::string kLower = "uslu\x9Ene aplikacije \xE8\xE6";  // "uslužne aplikacije čć"
const std::string kUpper = "USLU\x8ENE APLIKACIJE \xC8\xC6";  // "USLUŽNE APLIKACIJE ČĆ"

void SameTextIgnoringCaseNonAscii(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SameTextIgnoringCase(kLower, kUpper));
}
BENCHMARK(SameTextIgnoringCaseNonAscii);

void DecodeTextNonAscii(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DecodeText(kLower));
}
BENCHMARK(DecodeTextNonAscii);

}  // namespace

BENCHMARK_MAIN();
