// SPDX-License-Identifier: GPL-3.0-or-later
// What a change costs the window with a long tape shown: a new operand that 100 of the
// heaviest lines read (until "=" returns, and until the last of them is recalculated between
// the window's events), and the panel laid out anew for a tape of 10 000 lines.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QtTest>
#include <string>

#include "app/messages/error_display.h"
#include "app/tape/tape_document.h"
#include "app/tape/tape_panel.h"
#include "app/tape/tape_window_link.h"
#include "bench/qt_benchmark_main.h"
#include "calc/calculator_state.h"

namespace {

using phasomat::calc::CalculatorState;
using phasomat::calc::Phasor;

struct SilentDisplay : ErrorDisplay {
    void ShowError(const QString&) override {}
};

// A window that only gives its values.
struct ValuesOnly : TapeWindowLink {
    phasomat::calc::TapeContext Context() const override { return {}; }
    void SendToOperand(int, const Phasor&) override {}
    void SendToMemoryList(const Phasor&, const QString&) override {}
    void ShowInDiagram(const phasomat::calc::TapeLine*) override {}
};

QString HeavyReader(int index) {
    std::string line = "X" + std::to_string(index) + " = op1 + (1∠1)";
    while (line.size() + 5 <= 1000) {  // the polar sign takes three bytes, one character
        line += "^1000";
    }
    return QString::fromStdString(line);
}

struct TapeFixture : BenchmarkFixture {
    SilentDisplay messages;
    ValuesOnly link;
    CalculatorState state;
    TapeDocument readers{{}, nullptr};
    TapeDocument longTape{{}, nullptr};
    std::unique_ptr<TapePanel> panel;
    std::unique_ptr<TapePanel> readersPanel;
};

void NewOperand(TapeFixture& fixture, int flip) {
    fixture.state.Operand1 = Phasor::FromComponents(flip, 1).Completed();
    fixture.readers.SetContext(phasomat::calc::ContextOf(fixture.state));
}

// "=" returns after the first slice, the panel's new results shown; the rest follows between
// the window's events.
void BM_NewOperandReadByHeavyLinesFirstSlice(benchmark::State& bench, TapeFixture& fixture) {
    int flip = 0;
    for (auto _ : bench) {
        NewOperand(fixture, flip = 1 - flip);
        QCoreApplication::processEvents();
        bench.PauseTiming();
        fixture.readers.FinishThrough(fixture.readers.LineCount() - 1);
        bench.ResumeTiming();
    }
}

void BM_NewOperandReadByHeavyLinesTotal(benchmark::State& bench, TapeFixture& fixture) {
    int flip = 0;
    for (auto _ : bench) {
        NewOperand(fixture, flip = 1 - flip);
        do {
            QCoreApplication::processEvents();
        } while (fixture.readers.Recalculating());
    }
}

// A new line and its undo, each of which reads the 10 000 lines anew into the panel.
void BM_PanelOfLongTapeAddAndUndo(benchmark::State& bench, TapeFixture& fixture) {
    for (auto _ : bench) {
        fixture.panel->Input()->setText("Z = 1 + j");
        fixture.panel->Submit();
        fixture.longTape.Undo();
        QCoreApplication::processEvents();
    }
    if (fixture.longTape.LineCount() != static_cast<int>(phasomat::calc::kMaxTapeLines) - 1) {
        bench.SkipWithError("the line was not added and taken back");
    }
}

}  // namespace

std::unique_ptr<BenchmarkFixture> SetUpBenchmarks() {
    auto fixture = std::make_unique<TapeFixture>();
    phasomat::calc::InitialiseOnWindowCreation(fixture->state);
    fixture->readers.SetContext(phasomat::calc::ContextOf(fixture->state));
    for (int i = 0; i < 100; ++i) {
        fixture->readers.Append(HeavyReader(i));
    }
    // Short lines, every other one with its grouping shown beneath it.
    for (int i = 1; i < static_cast<int>(phasomat::calc::kMaxTapeLines); ++i) {
        fixture->longTape.Append(i % 2 ? QStringLiteral("A%1 = %1 + j").arg(i)
                                       : QStringLiteral("2 + 3 ∥ %1").arg(i));
    }
    for (TapeDocument* document : {&fixture->readers, &fixture->longTape}) {
        auto& panel = document == &fixture->readers ? fixture->readersPanel : fixture->panel;
        panel = std::make_unique<TapePanel>(*document, fixture->link, fixture->messages);
        panel->resize(480, 240);  // about as docked beneath the form
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get())) {
            return nullptr;
        }
    }
    TapeFixture& shared = *fixture;
    benchmark::RegisterBenchmark("BM_NewOperandReadByHeavyLinesFirstSlice",
                                 BM_NewOperandReadByHeavyLinesFirstSlice, std::ref(shared))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NewOperandReadByHeavyLinesTotal",
                                 BM_NewOperandReadByHeavyLinesTotal, std::ref(shared))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PanelOfLongTapeAddAndUndo", BM_PanelOfLongTapeAddAndUndo,
                                 std::ref(shared))
        ->Unit(benchmark::kMillisecond);
    return fixture;
}
