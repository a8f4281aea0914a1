// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor diagram of the worked example (10 +j 30 plus 5 *e^j 30) at 600 x 600: its layout
// alone, one full repaint of the shown widget, and one SVG export.
#include <benchmark/benchmark.h>

#include <QtTest>

#include "app/diagram/diagram_export.h"
#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_view.h"
#include "bench/qt_benchmark_main.h"
#include "calc/diagram/layout.h"

namespace {

// Measures one live DiagramView that all three benchmarks share. SetUpBenchmarks fills, sizes and
// shows the view, and registers the benchmarks only once it is exposed. They hold references to
// the view, so the returned fixture, which owns it, must outlive their runs.
constexpr QSize kSize{600, 600};

phasomat::diagram::DiagramInput WorkedExample() {
    using phasomat::diagram::Phasor;
    phasomat::diagram::DiagramInput input;
    // The coordinates are the values divided by ten to the power of Shift: 10 +j 30 becomes 1 and
    // 3, and 5 *e^j 30, or 4.330127 +j 2.5, becomes 0.4330127 and 0.25. The result adds them up,
    // while the texts keep the unscaled magnitudes.
    input.Shift = 1;
    input.Operand1 = Phasor{1, 3, 71.565051, "31,622777 *e^j 71,565051", "71,565051"};
    input.Operand2 = Phasor{0.4330127, 0.25, 30, "5,0 *e^j 30,0", "30,0"};
    input.Result = Phasor{1.4330127, 3.25, 66.206023, "35,519045 *e^j 66,206023", "66,206023"};
    input.Status = phasomat::diagram::ResultState::Valid;
    input.Construct = phasomat::diagram::Construction::Sum;
    return input;
}

void BM_DiagramLayout600(benchmark::State& state, const DiagramView& view) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.SceneAt(kSize));
    }
}

// Layout and painting into the window's backing store, as after any change.
void BM_DiagramFullRepaint600(benchmark::State& state, DiagramView& view) {
    for (auto _ : state) {
        // Paints before it returns; update() would only schedule a paint for the event loop, which
        // does not run inside this loop.
        view.repaint();
    }
}

void BM_DiagramSvgExport600(benchmark::State& state, const DiagramView& view) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = SvgPicture(view, kSize, "Zeigerdiagramm").size();
    }
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}

struct DiagramFixture : BenchmarkFixture {
    DiagramView view;
};

}  // namespace

std::unique_ptr<BenchmarkFixture> SetUpBenchmarks() {
    auto fixture = std::make_unique<DiagramFixture>();
    DiagramView& view = fixture->view;
    view.SetContent(WorkedExample());
    view.resize(kSize);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        return nullptr;
    }
    // The arguments are stored with the benchmark, and a widget cannot be copied, hence the
    // reference wrappers.
    benchmark::RegisterBenchmark("BM_DiagramLayout600", BM_DiagramLayout600, std::cref(view));
    benchmark::RegisterBenchmark("BM_DiagramFullRepaint600", BM_DiagramFullRepaint600,
                                 std::ref(view));
    benchmark::RegisterBenchmark("BM_DiagramSvgExport600", BM_DiagramSvgExport600, std::cref(view));
    return fixture;
}
