// SPDX-License-Identifier: GPL-3.0-or-later
// The window Frequenzgang after an edit of the tape: from the edit of a line the shown line
// reads to the painted frame of the Bode diagram (201 points) and of the locus curve.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QListWidget>
#include <QLocale>
#include <QtTest>

#include "app/frequency/Tfrm_Frequenzgang.h"
#include "app/main_window.h"
#include "app/messages/error_display.h"
#include "app/tape/tape_document.h"
#include "bench/qt_benchmark_main.h"

namespace {

class RememberingErrorDisplay : public ErrorDisplay {
public:
    void ShowError(const QString& text) override { lastError = text; }
    QString lastError;
};

struct FrequencyFixture : BenchmarkFixture {
    RememberingErrorDisplay errors;
    PhasomatWindow window{errors, QLocale::system()};
};

void BM_EditToPaintedFrame(benchmark::State& state, PhasomatWindow& window,
                           FrequencyPicture picture) {
    auto* frequency = window.findChild<Tfrm_Frequenzgang*>();
    frequency->SetPicture(picture);
    TapeDocument& document = *window.Tape().Document();
    const QString values[] = {"C = 110n", "C = 100n"};
    int flip = 0;
    for (auto _ : state) {
        document.Replace(1, values[flip]);
        // The edit is done when the new curve is on the screen.
        frequency->View()->repaint();
        flip = 1 - flip;
    }
    if (frequency->Markers()->count() != 1)
        state.SkipWithError("the window found no corner");
}

}  // namespace

std::unique_ptr<BenchmarkFixture> SetUpBenchmarks() {
    auto fixture = std::make_unique<FrequencyFixture>();
    PhasomatWindow& window = fixture->window;
    window.show();
    window.Tape().ToggleAction()->setChecked(true);
    for (const char* line :
         {"R = 1k", "C = 100n", "f = 1k", "H = 1/(1 + j*2*pi*f*R*C)"}) {
        window.Tape().Document()->Append(line);
    }
    window.findChild<QAction*>("actionFrequenzgang")->setChecked(true);
    auto* frequency = window.findChild<Tfrm_Frequenzgang*>();
    if (!frequency || !QTest::qWaitForWindowExposed(frequency)) {
        return nullptr;
    }
    frequency->SetRange("10", "100k");
    benchmark::RegisterBenchmark("BM_EditToPaintedFrame/Bode", BM_EditToPaintedFrame,
                                 std::ref(window), FrequencyPicture::Bode)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_EditToPaintedFrame/Ortskurve", BM_EditToPaintedFrame,
                                 std::ref(window), FrequencyPicture::Locus)
        ->Unit(benchmark::kMillisecond);
    return fixture;
}
