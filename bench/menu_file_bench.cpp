// Opening a 100 MB Ch-Menu.MEN: the encoding scan of the whole file and the one read of its
// first 127 entries, which is all the extra menu does with the file (it should stay under a
// second).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chempad/shell/menu_file.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kFileBytes = size_t{100} << 20;

// A file of lines like the one given, to 100 MB, in a folder of this run's own.
std::string MakeMenu(const std::string& name, const std::string& line) {
    const fs::path dir = fs::temp_directory_path() / ("menu_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / name;
    std::ofstream out(path, std::ios::binary);
    std::string block;
    while (block.size() < (size_t{1} << 20))
        block += line;
    for (size_t written = 0; written < kFileBytes; written += block.size())
        out << block;
    return path.string();
}

void OpenMenu(benchmark::State& state, const std::string& line) {
    static PString entries[kMenuEntries];
    const std::string path = MakeMenu("Ch-Menu-" + std::to_string(state.range(0)) + ".MEN", line);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMenuFile(PString(path), entries));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(path)));
    fs::remove_all(fs::path(path).parent_path());
}

void BM_OpenMenuOfAsciiLines(benchmark::State& state) {
    OpenMenu(state, "Amperomierz\r\n");
}
BENCHMARK(BM_OpenMenuOfAsciiLines)->Arg(1)->Unit(benchmark::kMillisecond);

// Every other byte a Polish letter (Mazovia): the slow path of the scan all the way.
void BM_OpenMenuOfPolishLines(benchmark::State& state) {
    OpenMenu(state, "\xA7\x86\x92\xA2\x8D\x9E\x91\xA6\xA4 \x98\x95\r\n");
}
BENCHMARK(BM_OpenMenuOfPolishLines)->Arg(2)->Unit(benchmark::kMillisecond);

// One line of 100 MB: the reader skips the rest of a long line.
void BM_OpenMenuOfOneLongLine(benchmark::State& state) {
    OpenMenu(state, std::string(1 << 20, 'x'));
}
BENCHMARK(BM_OpenMenuOfOneLongLine)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
