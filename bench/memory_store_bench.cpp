// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the memory list: the text of a full list written and read, and a whole save of it
// by the store as every change of the list does it, to a file in a temporary data folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/persistence/memory_store.h"
#include "bench/full_memory_list.h"
#include "bench/qt_benchmark_main.h"
#include "calc/saved_list_format.h"

namespace {

class SilentErrorDisplay : public ErrorDisplay {
public:
    void ShowError(const QString& text) override { shown = text; }
    QString shown;
};

void BM_WriteSavedList(benchmark::State& bench) {
    const auto lines = phasomat::bench::FullMemoryList();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(phasomat::calc::WriteSavedList(lines));
    }
}
BENCHMARK(BM_WriteSavedList)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedList(benchmark::State& bench) {
    const std::string text = phasomat::calc::WriteSavedList(phasomat::bench::FullMemoryList());
    for (auto _ : bench) {
        benchmark::DoNotOptimize(phasomat::calc::ReadSavedList(text));
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
}
BENCHMARK(BM_ReadSavedList)->Unit(benchmark::kMicrosecond);

// Text, temporary file, its flush to the disk and the rename over the old file.
void BM_SaveFullList(benchmark::State& bench) {
    QTemporaryDir folders;
    qputenv("XDG_DATA_HOME", folders.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folders.filePath("config").toUtf8());
    SilentErrorDisplay messages;
    MemoryStore store(messages);
    store.Open();
    const auto lines = phasomat::bench::FullMemoryList();
    for (auto _ : bench) {
        store.Save(lines);
    }
    if (!messages.shown.isEmpty()) {
        bench.SkipWithError(qPrintable(messages.shown));
    }
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

std::unique_ptr<BenchmarkFixture> SetUpBenchmarks() {
    return std::make_unique<BenchmarkFixture>();
}
