// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <deque>

#include "app/application_setup.h"
#include "tests/app/form_control.h"
#include "tests/app/storm_actions.h"
#include "tests/app/storm_invariants.h"
#include "tests/app/window_driver.h"
#include "tests/app/window_snapshot.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20261216;
#if defined(__SANITIZE_ADDRESS__)
// Instrumented, every action takes many times as long; the sanitizers watch each one.
constexpr int kDefaultActions = 5000;
#else
constexpr int kDefaultActions = 20000;
#endif
constexpr std::size_t kActionsShownOnFailure = 8;

std::uint64_t SeedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("PHASOMAT_STORM_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("PHASOMAT_STORM_ACTIONS", &ok);
    return ok ? actions : kDefaultActions;
}

// The offscreen platform can neither raise nor grab for the fields' menus, and says so for
// every menu a right click opens.
QtMessageHandler defaultHandler = nullptr;
void WithoutMenuNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != "This plugin does not support raise()" &&
        text != "This plugin does not support grabbing the keyboard") {
        defaultHandler(type, context, text);
    }
}

// Which messages the storm met, invalid numbers counted as one.
QString Tally(const QStringList& messages) {
    QMap<QString, int> counts;
    for (const QString& message : messages) {
        ++counts[message.endsWith("ist keine gültige Zahl.") ? "„…“ ist keine gültige Zahl."
                                                             : message];
    }
    QStringList tally;
    for (auto count = counts.begin(); count != counts.end(); ++count) {
        tally.append(QString("%1 × %2").arg(count.value()).arg(count.key()));
    }
    return tally.join(", ");
}

// A crash ends the run before any failure message: the action under way is told first.
volatile std::sig_atomic_t actionUnderWay = -1;
struct sigaction previousSegv, previousAbort;

void TellActionAndCrash(int signal) {
    char text[48] = "storm: crashed in action ";
    std::size_t length = sizeof("storm: crashed in action ") - 1;
    char digits[12];
    int count = 0;
    for (long action = actionUnderWay; count == 0 || action > 0; action /= 10) {
        digits[count++] = static_cast<char>('0' + action % 10);
    }
    while (count > 0) {
        text[length++] = digits[--count];
    }
    text[length++] = '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, length);
    sigaction(signal, signal == SIGSEGV ? &previousSegv : &previousAbort, nullptr);
    std::raise(signal);
}

void TellActionOnCrash() {
    struct sigaction tell = {};
    tell.sa_handler = TellActionAndCrash;
    sigaction(SIGSEGV, &tell, &previousSegv);
    sigaction(SIGABRT, &tell, &previousAbort);
}

// A popup left open by a right click (the field's own menu) is closed as a user would.
void CloseStrayPopup() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
    }
}

// Between actions no drag may be left under way and no window in front of the calculator.
QString CheckIdle() {
    if (QGuiApplication::overrideCursor()) {
        return "a drag cursor is still shown";
    }
    if (QApplication::activeModalWidget()) {
        return "a modal window is still open";
    }
    return {};
}

}  // namespace

// Random user actions on the real window, seeded and replayable, each followed by a check
// of everything that must hold whatever the user does.
class GuiStormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUpApplication();
        defaultHandler = qInstallMessageHandler(WithoutMenuNoise);
    }

    void survivesRandomUserActions();
};

void GuiStormTest::survivesRandomUserActions() {
    const std::uint64_t seed = SeedFromEnvironment();
    const int count = ActionsFromEnvironment();
    StormRandom random(seed);
    WindowDriver driver;
    StormActions actions(driver, random);
    StormModel model;
    std::deque<QString> recent;
    QElapsedTimer clock;
    clock.start();
    qInfo("storm: seed %llu, %d actions", static_cast<unsigned long long>(seed), count);
    TellActionOnCrash();

    const auto check = [&](const StormAction& action, const WindowSnapshot& before,
                           int errorsBefore, int index) {
        CloseStrayPopup();
        const WindowSnapshot after = TakeSnapshot(driver.Window());
        const QStringList messages = driver.Errors().mid(errorsBefore);
        QString failure = CheckIdle();
        if (failure.isEmpty()) {
            failure = CheckInvariants(action, before, after, messages, model);
        }
        actions.AcceptLines(model.lineModes);
        recent.push_back(action.description +
                         (messages.isEmpty() ? "" : " -> " + messages.join(" | ")));
        if (recent.size() > kActionsShownOnFailure) {
            recent.pop_front();
        }
        if (!failure.isEmpty()) {
            QFAIL(qPrintable(QString("seed %1, action %2: %3\n%4\nThe last actions:\n  %5\n"
                                     "Replay with PHASOMAT_STORM_SEED=%1 "
                                     "PHASOMAT_STORM_ACTIONS=%6")
                                 .arg(seed)
                                 .arg(index)
                                 .arg(action.description, failure)
                                 .arg(QStringList(recent.begin(), recent.end()).join("\n  "))
                                 .arg(std::min(index + 1, count))));
        }
    };

    int fullListActions = 0;
    for (int index = 0; index < count; ++index) {
        const WindowSnapshot before = TakeSnapshot(driver.Window());
        const int errorsBefore = driver.Errors().size();
        actionUnderWay = index;
        check(actions.Next(), before, errorsBefore, index);
        if (QTest::currentTestFailed()) {
            return;
        }
        fullListActions +=
            FormControl<MemoryListBox>(driver.Window(), "ListBox1")->LineCount() == 101;
    }
    // At the end every line is recalled and compared with the entry behind it.
    const int lines = FormControl<MemoryListBox>(driver.Window(), "ListBox1")->LineCount();
    for (int line = 0; line < lines; ++line) {
        const WindowSnapshot before = TakeSnapshot(driver.Window());
        const int errorsBefore = driver.Errors().size();
        actionUnderWay = count + line;
        check(actions.RecallLine(line), before, errorsBefore, count + line);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    qInfo(
        "storm: seed %llu, %d actions (%d of them with a full list) and %d recalled lines "
        "in %.1f s; messages: %s",
        static_cast<unsigned long long>(seed), count, fullListActions, lines,
        clock.elapsed() / 1000.0, qPrintable(Tally(driver.Errors())));
}

QTEST_MAIN(GuiStormTest)
#include "gui_storm_test.moc"
