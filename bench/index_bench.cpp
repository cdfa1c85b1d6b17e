#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "model/DiscIndex.h"
#include "model/DiscIndexLoader.h"
#include "model/IndexSearch.h"
#include "toolkit/TextCodec.h"

// The disc index in process: the load, and each search alone on an index
// loaded once, without the process start and the printing that a run of
// `covermenu --search` also has.

namespace {

std::string IndexFile;
std::string Keyword;  // UTF-8 on the command line, the code page in the query

const TDiscIndex& LoadedIndex() {
    static const TDiscIndex index = TDiscIndex::Read(IndexFile);
    return index;
}

void ReadIndex(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TDiscIndex::Read(IndexFile).RowCount());
}
BENCHMARK(ReadIndex)->Unit(benchmark::kMillisecond)->MinTime(2);

// The read, and the disc and category lists the page fills.
void LoadIndex(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadDiscIndex(IndexFile).Discs.Count());
}
BENCHMARK(LoadIndex)->Unit(benchmark::kMillisecond)->MinTime(2);

void Search(benchmark::State& state, const TIndexQuery& query) {
    const TDiscIndex& index = LoadedIndex();
    std::size_t found = 0;
    for (auto _ : state) found = SearchIndex(index, query).size();
    state.counters["rows"] = static_cast<double>(found);
}

void SearchKeywordByTitle(benchmark::State& state) {
    Search(state, {.Keyword = Keyword, .SortField = "title"});
}
BENCHMARK(SearchKeywordByTitle)->Unit(benchmark::kMillisecond)->MinTime(2);

void SearchAllByDisc(benchmark::State& state) { Search(state, {.SortField = "cd"}); }
BENCHMARK(SearchAllByDisc)->Unit(benchmark::kMillisecond)->MinTime(2);

void SearchAllByTitle(benchmark::State& state) { Search(state, {.SortField = "title"}); }
BENCHMARK(SearchAllByTitle)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_index [benchmark options] INDEX-FILE KEYWORD\n");
        return 2;
    }
    IndexFile = argv[1];
    Keyword = EncodeText(QString::fromUtf8(argv[2]));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
