// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/application_setup.h"
#include "app/tape/tape_document.h"
#include "app/widgets/colours.h"
#include "calc/expression/tape.h"
#include "core/extended_bits.h"
#include "core/str_to_zahl.h"
#include "tests/app/window_driver.h"

namespace {

const QStringList kCircuit = {"U = 230∠0", "Z = 50 + (j31,4 ∥ -j100)", "I = U / Z", "S(U; I)"};

// The tape's lines as a fresh tape computes them from `inputs`: what the window must show.
phasomat::calc::Tape FreshTape(const QStringList& inputs) {
    phasomat::calc::Tape tape;
    for (const QString& input : inputs) {
        tape.Append(input.toStdString());
    }
    return tape;
}

// The window with its Rechenstreifen, worked by keys as a user works it.
struct TapeWindow {
    WindowDriver driver;

    TapeDock& Tape() { return driver.MainWindow().Tape(); }
    TapePanel& Panel() { return *Tape().Panel(); }
    QLineEdit* Input() { return Panel().Input(); }
    QTableView* Lines() { return Panel().Lines(); }

    void PressKeys(QKeyCombination keys) {
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    }
    void Open() {
        PressKeys(Qt::CTRL | Qt::Key_T);
        QVERIFY(Tape().Dock() && Tape().Dock()->isVisible());
    }
    void Enter(const QString& text) {
        Input()->clear();
        TypeText(Input(), text);
        QTest::keyClick(Input(), Qt::Key_Return);
    }
    QString Cell(int row, int column) {
        return Lines()->model()->index(row, column).data().toString();
    }
    QVariant CellRole(int row, int column, int role) {
        return Lines()->model()->index(row, column).data(role);
    }
    // Each line's input and both result texts, as the view shows them.
    QStringList Shown() {
        QStringList shown;
        for (int row = 0; row < Lines()->model()->rowCount(); ++row) {
            shown << Cell(row, TapeModel::Input) + " | " + Cell(row, TapeModel::Components) +
                         " | " + Cell(row, TapeModel::Exponential);
        }
        return shown;
    }
    void SelectLine(int row) {
        Lines()->setFocus();
        Lines()->selectRow(row);
    }
};

QStringList Expected(const phasomat::calc::Tape& tape) {
    QStringList shown;
    for (const phasomat::calc::TapeLine& line : tape.Lines()) {
        shown << QString::fromStdString(line.Input + " | " + line.ComponentText + " | " +
                                        line.ExponentialText);
    }
    return shown;
}

}  // namespace

class TapeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    void typedLineIsEvaluatedAndShownOnTheTape();
    void refusedInputPointsAtItsColumnAndChangesNothing();
    void workedCircuitFollowsAnEditOfItsSource();
    void sentResultShowsTheLinesTextsAndRecalculatesOnlyWhatReadsIt();
    void keysOfTheInputLineAndTheTape();
    void linesFollowTheWindowsValuesAndDisplayKind();
    void windowGrowsBelowTheFormAndShrinksBack();
    void resultsStayInViewAndTheEchoShowsWhereItTellsMore();
    void copyWithAllDigitsAndHoverShowTheWholeValue();
    void pastedLineBreakIsDroppedAndCtrlZUndoesTypingFirst();
    void refusalFarRightShowsItsReasonInSight();
    void solveLineShowsEachUnknownAndPassesOnTheChosenOne();
};

// The tape is made on first use; Ctrl+T shows it and puts the keys in its input line.
void TapeWindowTest::typedLineIsEvaluatedAndShownOnTheTape() {
    TapeWindow window;
    QVERIFY(!window.driver.MainWindow().findChild<QDockWidget*>("Rechenstreifen"));
    window.Open();
    QCOMPARE(QApplication::focusWidget(), window.Input());
    QCOMPARE(window.Input()->accessibleName(), "Rechenstreifen-Eingabe");
    QCOMPARE(window.Lines()->accessibleName(), "Rechenstreifen");

    window.Enter("2 + 2 || 2");
    window.Enter("1 / 0");
    QCOMPARE(window.Input()->text(), "");
    QCOMPARE(window.Cell(0, TapeModel::Echo), "2 + (2 ∥ 2)");
    QCOMPARE(window.Cell(0, TapeModel::Components), "3,0 +j 0,0");
    QCOMPARE(window.Cell(0, TapeModel::Exponential), "3,0 *e^j 0,0");
    QCOMPARE(window.Cell(1, TapeModel::Components), "Fehler!");
    QCOMPARE(window.CellRole(0, TapeModel::Components, Qt::ForegroundRole).value<QColor>(), clLime);
    QCOMPARE(window.CellRole(1, TapeModel::Components, Qt::ForegroundRole).value<QColor>(), clRed);
    // A screen reader going down the tape hears each line whole.
    QCOMPARE(window.CellRole(0, TapeModel::Input, Qt::AccessibleTextRole).toString(),
             "Zeile 1: 2 + 2 || 2. Gelesen als 2 + (2 ∥ 2). Ergebnis: 3 plus j 0, Betrag 3, "
             "Winkel 0 Grad");
    QVERIFY(window.driver.Errors().isEmpty());
}

// Under the input line: the input again with a caret under the column and the message; the
// tape stays as it was and the input stays to be corrected.
void TapeWindowTest::refusedInputPointsAtItsColumnAndChangesNothing() {
    TapeWindow window;
    window.Open();
    window.Enter("U = 230<0");  // "<" becomes "∠" as it is typed
    window.Enter("I = U / Z3");
    QCOMPARE(window.Lines()->model()->rowCount(), 1);
    QCOMPARE(window.Cell(0, TapeModel::Input), "U = 230∠0");
    QCOMPARE(window.Input()->text(), "I = U / Z3");
    QVERIFY(window.Panel().Message()->isVisible());
    QCOMPARE(window.Panel().Message()->text(),
             "I = U / Z3\n        ^ Unbekannter Name 'Z3' (Spalte 9)");
    QCOMPARE(window.Input()->cursorPosition(), 8);

    window.Enter("I = U / 10");
    QVERIFY(!window.Panel().Message()->isVisible());
    QCOMPARE(window.Lines()->model()->rowCount(), 2);
}

// The worked example: the source changed in place, every later line follows as if typed
// anew; then the current goes to operand 1 and into the memory list under its name, and
// undo brings the first source back everywhere.
void TapeWindowTest::workedCircuitFollowsAnEditOfItsSource() {
    TapeWindow window;
    window.Open();
    for (const QString& line : kCircuit) {
        window.Enter(line);
    }
    const QStringList before = window.Shown();
    QCOMPARE(before, Expected(FreshTape(kCircuit)));

    window.SelectLine(0);
    QTest::keyClick(window.Lines(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window.Input());
    QCOMPARE(window.Input()->text(), "U = 230∠0");
    window.Enter("U = 400∠0");
    QStringList edited = kCircuit;
    edited[0] = "U = 400∠0";
    QCOMPARE(window.Shown(), Expected(FreshTape(edited)));
    QCOMPARE(window.Cell(3, TapeModel::Components), "1740,973433 +j 1593,777428");

    window.SelectLine(2);
    window.PressKeys(Qt::CTRL | Qt::Key_1);
    // The operand shows the line's value in the window's own texts: taken whole, nothing
    // computed anew; the tape writes the imaginary part's sign in its joint.
    QCOMPARE(window.driver.Text("RealImag_txt1"), "4,352434 +j -3,984444");
    QCOMPARE(window.Cell(2, TapeModel::Components), "4,352434 −j 3,984444");
    QCOMPARE(window.driver.Text("Expotential_txt1"), window.Cell(2, TapeModel::Exponential));
    QCOMPARE(window.Cell(2, TapeModel::Exponential), "5,900802 *e^j -42,472603");
    window.PressKeys(Qt::CTRL | Qt::Key_M);
    QCOMPARE(window.driver.ListLines(),
             QStringList("Z= 4,352434 +j -3,984444 = 5,900802 *e^j 317,527397   //...I"));

    window.PressKeys(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(window.Shown(), before);
    window.PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(window.Shown(), Expected(FreshTape(edited)));
    QVERIFY(window.driver.Errors().isEmpty());
}

// Ctrl+1 shows in the operand what the line shows, and the tape recalculates only when a line
// reads the operand that changed, and then once.
void TapeWindowTest::sentResultShowsTheLinesTextsAndRecalculatesOnlyWhatReadsIt() {
    TapeWindow window;
    window.Open();
    for (const char* line : {"U = 230<0", "Z = 50 + j31,4", "I = U / Z"}) {
        window.Enter(line);
    }
    QSignalSpy recalculations(window.Tape().Document(), &TapeDocument::ResultsChanged);

    window.SelectLine(2);
    window.PressKeys(Qt::CTRL | Qt::Key_1);
    QCOMPARE(window.driver.Text("RealImag_txt1"), "3,298948 +j -2,071739");
    QCOMPARE(window.Cell(2, TapeModel::Components), "3,298948 −j 2,071739");
    QCOMPARE(window.driver.Text("Expotential_txt1"), window.Cell(2, TapeModel::Exponential));
    QCOMPARE(window.Cell(2, TapeModel::Exponential), "3,895531 *e^j -32,128821");
    QCOMPARE(recalculations.count(), 0);  // no line reads op1

    window.Enter("P = op1 * 2");
    recalculations.clear();
    window.SelectLine(1);
    window.PressKeys(Qt::CTRL | Qt::Key_1);
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(window.Cell(3, TapeModel::Components), "100,0 +j 62,8");

    recalculations.clear();
    window.SelectLine(1);
    window.PressKeys(Qt::CTRL | Qt::Key_1);  // the same value again
    window.driver.TypeInto("Edit_Real", "7");
    QCOMPARE(recalculations.count(), 0);
}

void TapeWindowTest::keysOfTheInputLineAndTheTape() {
    TapeWindow window;
    window.Open();
    window.Enter("1");
    window.Enter("2");
    window.Enter("3");
    TypeText(window.Input(), "4");
    QTest::keyClick(window.Input(), Qt::Key_Up);
    QCOMPARE(window.Input()->text(), "3");
    QTest::keyClick(window.Input(), Qt::Key_Up);
    QCOMPARE(window.Input()->text(), "2");
    QTest::keyClick(window.Input(), Qt::Key_Down);
    QTest::keyClick(window.Input(), Qt::Key_Down);
    QCOMPARE(window.Input()->text(), "4");

    // In the input line the keys take the last line; Return stays the tape's, not "=".
    QTest::keyClick(window.Input(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(window.driver.Text("RealImag_txt2"), "3,0 +j 0,0");
    QCOMPARE(window.driver.Text("RealImag_AusTxt"), "");
    QTest::keyClick(window.Input(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "3,0 +j 0,0");

    window.SelectLine(1);
    QTest::keyClick(window.Lines(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "2,0 +j 0,0");
    QTest::keyClick(window.Lines(), Qt::Key_Delete);
    QCOMPARE(window.Shown().size(), 2);
    QCOMPARE(window.Cell(1, TapeModel::Input), "3");
    QTest::keyClick(window.Lines(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.Cell(1, TapeModel::Input), "2");

    // Escape leaves a line being edited as it was.
    window.SelectLine(0);
    QTest::keyClick(window.Lines(), Qt::Key_Return);
    QCOMPARE(window.Input()->text(), "1");
    TypeText(window.Input(), "00");
    QTest::keyClick(window.Input(), Qt::Key_Escape);
    QCOMPARE(window.Cell(0, TapeModel::Input), "1");
    QCOMPARE(window.Input()->text(), "");
}

// op1 and M1 are the window's values now; the results are written in its display kind.
void TapeWindowTest::linesFollowTheWindowsValuesAndDisplayKind() {
    TapeWindow window;
    window.driver.TypeInto("Edit_Real", "5");
    window.driver.TypeInto("Edit_Imag", "0");
    window.driver.Drag("Edit_Real", "RealImag_txt1");
    window.driver.Drag("Edit_Real", "ListBox1");
    window.Open();
    window.Enter("op1 * 2 + M1");
    QCOMPARE(window.Cell(0, TapeModel::Components), "15,0 +j 0,0");

    window.driver.TypeInto("Edit_Real", "7");
    window.driver.Drag("Edit_Real", "RealImag_txt1");
    QCOMPARE(window.Cell(0, TapeModel::Components), "19,0 +j 0,0");
    window.driver.Choose("ZahlenDarstellungsArt", "Wissenschaftlich");
    QCOMPARE(window.Cell(0, TapeModel::Components), "1,900000E+01 +j 0,000000E+00");
}

// The form keeps its size and place; the window grows by the tape below it and goes back to
// its old size when the tape is hidden, which gives the keys back to the form.
void TapeWindowTest::windowGrowsBelowTheFormAndShrinksBack() {
    TapeWindow window;
    PhasomatWindow& frame = window.driver.MainWindow();
    Tfrm_KomplexeRechnung& form = window.driver.Window();
    const QSize frameBefore = frame.size();
    const QRect formBefore = form.geometry();
    window.driver.Control("Edit_Imag")->setFocus();

    window.Open();
    QCOMPARE(form.geometry(), formBefore);
    QCOMPARE(frame.width(), frameBefore.width());
    QVERIFY(frame.height() > frameBefore.height() + 150);
    QVERIFY(window.Tape().Dock()->geometry().top() >= formBefore.bottom());
    QVERIFY(window.Tape().ToggleAction()->isChecked());

    window.PressKeys(Qt::CTRL | Qt::Key_T);
    QVERIFY(!window.Tape().Dock()->isVisible());
    QVERIFY(!window.Tape().ToggleAction()->isChecked());
    QCOMPARE(frame.size(), frameBefore);
    QCOMPARE(form.geometry(), formBefore);
    QCOMPARE(QApplication::focusWidget(), window.driver.Control("Edit_Imag"));

    window.Tape().Dock()->setFloating(true);
    window.Open();
    QCOMPARE(frame.size(), frameBefore);
}

// Docked at the form's width, a line of 40 characters shows both results whole; the input
// yields. The echo stands under the input only where it tells more, beside it on demand.
void TapeWindowTest::resultsStayInViewAndTheEchoShowsWhereItTellsMore() {
    TapeWindow window;
    window.Open();
    window.Enter("U = 230<0");
    window.Enter("Z = 50 + (j*2*3,14159*50*0,3 || -j1/(2*3,14159*50*22µ))");  // 60 characters
    window.Enter("I1 = (U / (Z + 0,001234567)) * 1234567 - 3");               // 40 characters
    QHeaderView* header = window.Lines()->horizontalHeader();
    QVERIFY(header->isSectionHidden(TapeModel::Echo));
    QCOMPARE(window.CellRole(0, TapeModel::Input, TapeModel::EchoRole).toString(), "");
    QCOMPARE(window.CellRole(2, TapeModel::Input, TapeModel::EchoRole).toString(),
             window.Cell(2, TapeModel::Echo));
    QCOMPARE(window.Cell(2, TapeModel::Echo), "I1 = (U / (Z + 0,001234567) * 1234567) - 3");
    QVERIFY(window.CellRole(2, TapeModel::Input, Qt::ToolTipRole)
                .toString()
                .endsWith("\nGelesen als " + window.Cell(2, TapeModel::Echo)));

    const auto inSight = [&](int row, int column) {
        const QModelIndex cell = window.Lines()->model()->index(row, column);
        const QRect rect = window.Lines()->visualRect(cell);
        const QFontMetrics metrics(window.Lines()->font());
        return rect.left() >= 0 && rect.right() < window.Lines()->viewport()->width() &&
               metrics.horizontalAdvance(cell.data().toString()) < rect.width();
    };
    QVERIFY(window.Tape().Dock()->width() <= window.driver.Window().width());
    for (int row = 0; row < 3; ++row) {
        QVERIFY(inSight(row, TapeModel::Components));
        QVERIFY(inSight(row, TapeModel::Exponential));
    }
    QCOMPARE(window.Lines()->horizontalScrollBar()->maximum(), 0);

    // Floating, the tape is as wide as the user makes it, and the input shows whole.
    window.Tape().Dock()->setFloating(true);
    window.Tape().Dock()->resize(1500, 400);
    QTRY_COMPARE(window.Tape().Dock()->width(), 1500);
    QTRY_VERIFY(header->sectionSize(TapeModel::Input) >=
                QFontMetrics(QFontDatabase::systemFont(QFontDatabase::FixedFont))
                    .horizontalAdvance(window.Cell(1, TapeModel::Input)));

    // On demand the echo has a column of its own beside the input.
    auto* echoColumn = header->findChild<QAction*>("Rechenstreifen_SpalteGelesenAls");
    QVERIFY(echoColumn);
    echoColumn->trigger();
    QVERIFY(!header->isSectionHidden(TapeModel::Echo));
    QCOMPARE(header->visualIndex(TapeModel::Echo), header->visualIndex(TapeModel::Input) + 1);
}

// Ctrl+Shift+C copies the line's value with every digit, in a text that reads back bit for
// bit; hovering over a result shows it in both forms.
void TapeWindowTest::copyWithAllDigitsAndHoverShowTheWholeValue() {
    TapeWindow window;
    window.Open();
    window.Enter("1,5µ - j2/3");
    QCOMPARE(window.Cell(0, TapeModel::Components), "1,5µ −j 0,6666667");
    QTest::keyClick(window.Input(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(QRegularExpression(R"(^1,4\d{19}E-06 \+j -6,6\d{19}E-01$)").match(copied).hasMatch(),
             qPrintable(copied));
    const phasomat::calc::TapeLine& line = window.Tape().Document()->Line(0);
    phasomat::Extended re = 0;
    phasomat::Extended im = 0;
    QVERIFY(phasomat::StrToZahl(copied.section(" +j ", 0, 0).toStdString(), re));
    QVERIFY(phasomat::StrToZahl(copied.section(" +j ", 1).toStdString(), im));
    QCOMPARE(phasomat::BitsOf(re), phasomat::BitsOf(line.Value.Re()));
    QCOMPARE(phasomat::BitsOf(im), phasomat::BitsOf(line.Value.Im()));
    for (const int column : {TapeModel::Components, TapeModel::Exponential}) {
        const QString tip = window.CellRole(0, column, Qt::ToolTipRole).toString();
        QVERIFY(tip.startsWith("Mit allen Stellen:\n" + copied + "\n"));
        QVERIFY(tip.contains(" *e^j -8,9999"));
    }
    // The window's values are those of the line, whatever the tape's texts.
    window.PressKeys(Qt::CTRL | Qt::Key_1);
    QCOMPARE(window.driver.Text("RealImag_txt1"), "0,000001 +j -0,666667");
}

// A line copied with its line break is taken without it; Ctrl+Z takes back the typing first
// and the tape's last change only from an empty input line.
void TapeWindowTest::pastedLineBreakIsDroppedAndCtrlZUndoesTypingFirst() {
    TapeWindow window;
    window.Open();
    QApplication::clipboard()->setText("1 + 2\r\n");
    QTest::keyClick(window.Input(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.Input()->text(), "1 + 2");
    QTest::keyClick(window.Input(), Qt::Key_Return);
    QCOMPARE(window.Shown(), QStringList("1 + 2 | 3,0 +j 0,0 | 3,0 *e^j 0,0"));
    QVERIFY(!window.Panel().Message()->isVisible());

    TypeText(window.Input(), "4<3");
    QCOMPARE(window.Input()->text(), "4∠3");
    window.PressKeys(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(window.Input()->text(), "");
    QCOMPARE(window.Lines()->model()->rowCount(), 1);
    window.PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(window.Input()->text(), "4∠3");
    window.Input()->clear();
    window.PressKeys(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(window.Lines()->model()->rowCount(), 0);
    window.PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(window.Lines()->model()->rowCount(), 1);
}

// A column far beyond the panel's width: the reason comes first, above the part of the line
// around the column, and nothing widens the panel.
void TapeWindowTest::refusalFarRightShowsItsReasonInSight() {
    TapeWindow window;
    window.Open();
    const int dockWidth = window.Tape().Dock()->width();
    QLabel* message = window.Panel().Message();
    const QFontMetrics metrics(message->font());
    for (const QString& line : {QString("1+").repeated(500) + "1",
                                QString("(").repeated(201) + "1" + QString(")").repeated(201)}) {
        window.Input()->setText(line);
        QTest::keyClick(window.Input(), Qt::Key_Return);
        QVERIFY(message->isVisible());
        const QStringList shown = message->text().split('\n');
        QCOMPARE(shown.size(), 3);
        QVERIFY2(shown[0].contains("(Spalte "), qPrintable(shown[0]));
        QCOMPARE(message->toolTip(), shown[0]);
        for (const QString& text : shown) {
            QVERIFY2(metrics.horizontalAdvance(text) <= message->width(), qPrintable(text));
        }
        QVERIFY(shown[1].startsWith("…"));
        QCOMPARE(shown[2].indexOf('^'), shown[2].size() - 1);
        QCOMPARE(window.Tape().Dock()->width(), dockWidth);
        QCOMPARE(window.Lines()->model()->rowCount(), 0);
    }
}

// Each unknown in a row of the result cells, heard and stored under its name; Alt+Down and
// Alt+Up choose the one that Ctrl+1, Ctrl+2 and Ctrl+C pass on, marked while the line is
// selected.
void TapeWindowTest::solveLineShowsEachUnknownAndPassesOnTheChosenOne() {
    const QStringList mesh = {"Z1 = 10 + j5", "Z2 = -j8", "Z3 = 4 + j3", "U = 230∠0",
                              "löse((Z1 + Z2)·I1 − Z2·I2 = U; −Z2·I1 + (Z2 + Z3)·I2 = 0)"};
    TapeWindow window;
    window.Open();
    for (const QString& line : mesh) {
        window.Enter(line);
    }
    const phasomat::calc::Tape tape = FreshTape(mesh);
    const phasomat::calc::TapeLine& fresh = tape.Lines().back();
    QCOMPARE(fresh.Solved.size(), std::size_t{2});
    const auto rows = [&](bool exponential, int marked) {
        QStringList shown;
        for (int k = 0; k < 2; ++k) {
            const phasomat::calc::SolvedValue& value = fresh.Solved[k];
            shown << QString::fromStdString(
                         value.Name + " = " +
                         (exponential ? value.ExponentialText : value.ComponentText)) +
                         (k == marked ? "  ◂" : "");
        }
        return shown.join('\n');
    };
    QCOMPARE(window.Cell(4, TapeModel::Components), rows(false, 0));
    QCOMPARE(window.Cell(4, TapeModel::Exponential), rows(true, 0));
    QVERIFY(window.Cell(4, TapeModel::Components).startsWith("I1 = 13,019975 −j 3,851254"));
    const QString heard = window.CellRole(4, TapeModel::Input, Qt::AccessibleTextRole).toString();
    QVERIFY2(heard.contains("Gelöst: I1 gleich 13,0") && heard.contains(". I2 gleich 9,6"),
             qPrintable(heard));

    window.PressKeys(Qt::CTRL | Qt::Key_M);
    const QStringList stored = window.driver.ListLines();
    QCOMPARE(stored.size(), 2);
    QVERIFY2(stored[0].endsWith("//...I1") && stored[1].endsWith("//...I2"),
             qPrintable(stored.join(" | ")));

    window.SelectLine(4);
    window.PressKeys(Qt::ALT | Qt::Key_Down);
    QCOMPARE(window.Cell(4, TapeModel::Components), rows(false, 1));
    window.PressKeys(Qt::CTRL | Qt::Key_1);
    QVERIFY2(window.driver.Text("RealImag_txt1").startsWith("9,696558 +j -13,919252"),
             qPrintable(window.driver.Text("RealImag_txt1")));
    window.PressKeys(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QApplication::clipboard()->text(), "9,696558 −j 13,919252");
    window.PressKeys(Qt::ALT | Qt::Key_Up);
    window.PressKeys(Qt::CTRL | Qt::Key_2);
    QVERIFY2(window.driver.Text("RealImag_txt2").startsWith("13,019975 +j -3,851254"),
             qPrintable(window.driver.Text("RealImag_txt2")));
    // Another line selected: no mark.
    window.SelectLine(3);
    QCOMPARE(window.Cell(4, TapeModel::Components), rows(false, -1));
    QVERIFY(window.driver.Errors().isEmpty());
}

QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"
