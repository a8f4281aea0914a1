// SPDX-License-Identifier: GPL-3.0-or-later
// One full user action through the real window on the offscreen platform: a drag from the
// real-part input field onto the first operand field, then a click on "=", including the
// repaint of the fields that changed.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>
#include <QWindow>
#include <QtTest>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/messages/error_display.h"
#include "bench/qt_benchmark_main.h"

namespace {

// A fault shown during the benchmark means it measured something else than the action.
class RememberingErrorDisplay : public ErrorDisplay {
public:
    void ShowError(const QString& text) override { lastError = text; }
    QString lastError;
};

// The pointer's events enter through the platform window, as a user's do, and reach
// whichever control lies under the pointer.
QPoint CentreOf(const QWidget& window, const QWidget* control) {
    return control->mapTo(&window, control->rect().center());
}

void DragAndClick(Tfrm_KomplexeRechnung& window) {
    QWindow* handle = window.windowHandle();
    const QPoint target = CentreOf(window, window.findChild<EditField*>("RealImag_txt1"));
    QTest::mousePress(handle, Qt::LeftButton, {},
                      CentreOf(window, window.findChild<EditField*>("Edit_Real")));
    QTest::mouseMove(handle, target);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, target);
    const QPoint compute = CentreOf(window, window.findChild<QPushButton*>("Berechnen"));
    QTest::mousePress(handle, Qt::LeftButton, {}, compute);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, compute);
}

void BM_DragInputToOperandThenCompute(benchmark::State& state, Tfrm_KomplexeRechnung& window,
                                      const RememberingErrorDisplay& errors) {
    for (auto _ : state) {
        DragAndClick(window);
        // The action is done when the changed fields are painted.
        QCoreApplication::processEvents();
    }
    if (!errors.lastError.isEmpty()) {
        state.SkipWithError(qPrintable("the window showed an error: " + errors.lastError));
    } else if (window.findChild<EditField*>("RealImag_txt1")->text().isEmpty() ||
               window.findChild<EditField*>("RealImag_AusTxt")->text().isEmpty()) {
        state.SkipWithError("the drag or the calculation did not reach the window");
    }
}

struct WindowFixture : BenchmarkFixture {
    RememberingErrorDisplay errors;
    Tfrm_KomplexeRechnung window{errors, QLocale::system()};
};

}  // namespace

std::unique_ptr<BenchmarkFixture> SetUpBenchmarks() {
    auto fixture = std::make_unique<WindowFixture>();
    Tfrm_KomplexeRechnung& window = fixture->window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return nullptr;
    }
    benchmark::RegisterBenchmark("BM_DragInputToOperandThenCompute",
                                 BM_DragInputToOperandThenCompute, std::ref(window),
                                 std::cref(fixture->errors));
    return fixture;
}
