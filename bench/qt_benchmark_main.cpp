// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of the benchmarks that need Qt: the application on the offscreen platform
// (unless another is asked for) with the program's own set-up, then the file's benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/application_setup.h"
#include "bench/qt_benchmark_main.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    SetUpApplication();
    const std::unique_ptr<BenchmarkFixture> fixture = SetUpBenchmarks();
    if (!fixture) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
