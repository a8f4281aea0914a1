// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/application_setup.h"
#include "app/frequency/Tfrm_Frequenzgang.h"
#include "app/persistence/memory_store.h"
#include "app/persistence/tape_store.h"
#include "app/tape/tape_document.h"
#include "calc/expression/tape_format.h"
#include "tests/app/window_driver.h"

namespace {

// 2π written out until the tape's grammar knows π.
const QStringList kLowPass = {"R = 1k", "C = 100n", "f = 1k", "H = 1/(1 + j*2*pi*f*R*C)"};

}  // namespace

// The window Frequenzgang beside the real calculator and its tape, on the offscreen platform.
class FrequencyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void init();
    void cleanup() { driver_.reset(); }

    void opensOnTheSelectedLineAndFindsTheCorner();
    void followsAnEditOfTheTapeAndTheRange();
    void keysMoveTheCursorAndSayThePoint();
    void sendsAMarkerToTheTapeAndExports();
    void showsEachUnknownOfASolveLine();
    void drawsAKeptTapeOnceItIsEvaluated();

private:
    // Looked up anew on each call, because the tests replace the driver and with it the document.
    TapeDocument& Document() { return *driver_->MainWindow().Tape().Document(); }
    QString FirstMarker() const { return window_->Markers()->item(0)->text(); }

    std::unique_ptr<WindowDriver> driver_;
    // Not owned: the window is a child of the main window and goes with driver_, so the pointer
    // must be fetched again after each new driver.
    Tfrm_Frequenzgang* window_ = nullptr;
};

// Gives each test a fresh calculator whose tape holds the low-pass, then opens the window. The
// lines are appended first, so that the window finds H as the last of them.
void FrequencyWindowTest::init() {
    driver_ = std::make_unique<WindowDriver>();
    QAction* tape = driver_->MainWindow().findChild<QAction*>("actionRechenstreifen");
    if (!tape) {
        tape = driver_->MainWindow().Tape().ToggleAction();
    }
    tape->setChecked(true);
    for (const QString& line : kLowPass) {
        QVERIFY(!Document().Append(line));
    }
    driver_->MainWindow().findChild<QAction*>("actionFrequenzgang")->setChecked(true);
    window_ = driver_->MainWindow().findChild<Tfrm_Frequenzgang*>();
    QVERIFY(window_ && window_->isVisible());
    // Four decades at 50 points each make 201 points, with the corner near 1,6 kHz well inside.
    window_->SetRange("10", "100k");
}

// H over f, found by bisection: 1/(2π·1 kΩ·100 nF) = 1591,5494309… Hz, at −45°.
void FrequencyWindowTest::opensOnTheSelectedLineAndFindsTheCorner() {
    QCOMPARE(window_->findChild<QComboBox*>("FrequenzgangZeile")->currentIndex(), 3);
    QCOMPARE(window_->findChild<QComboBox*>("FrequenzgangName")->currentText(), "f");
    QCOMPARE(window_->Markers()->count(), 1);
    // At the corner 2π·f·R·C is 1, so H = 1/(1 + j) = 0,5 − j 0,5, with magnitude 1/√2 and angle
    // −45°.
    QCOMPARE(FirstMarker(), "−3 dB: f = 1591,549431: 0,5 −j 0,5 = 0,7071068 *e^j -45,0");
    QVERIFY(driver_->Errors().isEmpty());
}

void FrequencyWindowTest::followsAnEditOfTheTapeAndTheRange() {
    // Line index 1 is C. A tenth of the capacitance moves the corner up tenfold.
    QVERIFY(!Document().Replace(1, "C = 10n"));
    QCOMPARE(FirstMarker(), "−3 dB: f = 15915,494309: 0,5 −j 0,5 = 0,7071068 *e^j -45,0");
    // The range now ends below the corner at 15,9 kHz, so no marker is left.
    window_->SetRange("10", "1k");
    QCOMPARE(window_->Markers()->count(), 0);
    // A range that runs downwards is refused with a message in the status; the valid range after
    // it brings the marker back.
    window_->SetRange("10", "0");
    QCOMPARE(window_->Status()->text(),
             "Der Bereich muss von einem kleineren zu einem größeren Wert gehen");
    window_->SetRange("10", "100k");
    QCOMPARE(window_->Markers()->count(), 1);
    // A point that fails is listed and breaks the curve.
    QVERIFY(!Document().Append("D = 1 / (f - 100)"));
    // Indices count from 0 and the message from 1, so index 4 is "Zeile 5". With 50 points per
    // decade from 10, point 50 falls on f = 100, where the divisor is zero.
    window_->Choose(4, "f");
    QCOMPARE(window_->Markers()->item(window_->Markers()->count() - 1)->text(),
             "Kein Wert für f = 100,0: Zeile 5: Fehler! (Division durch 0)");
}

// Page Up moves the cursor by a decade, the arrow key by one point, and Home and End go to the
// first and last of the 201 points. Status line, accessible description and table row have to
// follow the cursor.
void FrequencyWindowTest::keysMoveTheCursorAndSayThePoint() {
    FrequencyView* view = window_->View();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->Cursor(), std::size_t{0});
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(view->Cursor(), std::size_t{100});  // two decades at 50 points each: 1 kHz
    // The point at 1 kHz is the tape's own line for f = 1k, to the digit.
    const phasomat::calc::TapeLine& shown = Document().Line(3);
    QCOMPARE(window_->Status()->text(),
             QString::fromStdString("f = 1000,0: " + shown.ComponentText + " = " +
                                    shown.ExponentialText));
    QVERIFY(view->accessibleDescription().startsWith("f gleich 1000: "));
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->Cursor(), std::size_t{101});
    QCOMPARE(window_->findChild<QTableView*>("FrequenzgangPunkte")->currentIndex().row(), 101);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(view->Cursor(), std::size_t{200});
}

void FrequencyWindowTest::sendsAMarkerToTheTapeAndExports() {
    window_->SendMarkerToTape(0);
    QCOMPARE(Document().LineCount(), 5);
    // The tape gets the corner with 21 significant digits, not the rounded 1591,549431 that the
    // marker shows.
    QCOMPARE(QString::fromStdString(Document().Line(4).Input),
             "f_3dB = 1,59154943091895335761E+03");

    QTemporaryDir folder;
    const QString csv = folder.filePath("punkte.csv");
    QVERIFY(window_->SaveCsv(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QCOMPARE(rows.size(), 203);  // header, 201 points, and after the last CR LF nothing
    // Splitting at LF alone leaves the CR at the end of each row.
    QCOMPARE(rows[0], "f;Re;Im;Betrag;Phi;dB;Fehler\r");
    QVERIFY(rows[1].startsWith("1,00000000000000000000E+01;"));

    for (FrequencyPicture picture : {FrequencyPicture::Bode, FrequencyPicture::Locus}) {
        window_->SetPicture(picture);
        const QString svg = folder.filePath("bild.svg");
        QVERIFY(window_->SaveSvg(svg));
        QVERIFY(QSvgRenderer(svg).isValid());
        QVERIFY(window_->SavePng(folder.filePath("bild.png")));
        // The PNG is drawn at twice the view's size in both directions.
        QCOMPARE(QImage(folder.filePath("bild.png")).size(), window_->View()->size() * 2);
    }
    // The folder "fehlt" does not exist, so saving has to fail. Exactly one message also shows
    // that the successful saves before it reported nothing.
    QVERIFY(!window_->SaveCsv(folder.filePath("fehlt/punkte.csv")));
    QCOMPARE(driver_->Errors().size(), 1);
}

// The low-pass solved as a loop: its output voltage U2 is H, its corner the same to the digit.
void FrequencyWindowTest::showsEachUnknownOfASolveLine() {
    const QString solve = "löse(R·I + U2 = 1; I = j*2*pi*f*C·U2)";
    QVERIFY(!Document().Append(solve));
    auto* lines = window_->findChild<QComboBox*>("FrequenzgangZeile");
    QCOMPARE(lines->count(), 6);
    QCOMPARE(lines->itemText(4), "5: I aus " + solve);
    QCOMPARE(lines->itemText(5), "5: U2 aus " + solve);
    window_->Choose(4, "f");
    QCOMPARE(lines->currentIndex(), 4);
    // The current rises to 1/R: its −3 dB from the maximum at the range's end.
    QVERIFY(FirstMarker().startsWith("−3 dB: f = 159"));
    lines->setCurrentIndex(5);
    QCOMPARE(window_->findChild<QComboBox*>("FrequenzgangName")->currentText(), "f");
    QCOMPARE(FirstMarker(), "−3 dB: f = 1591,549431: 0,5 −j 0,5 = 0,7071068 *e^j -45,0");
    // An edit keeps the chosen unknown.
    QVERIFY(!Document().Replace(0, "R = 2k"));
    QCOMPARE(lines->currentIndex(), 5);
    QCOMPARE(FirstMarker(), "−3 dB: f = 795,774715: 0,5 −j 0,5 = 0,7071068 *e^j -45,0");
    QVERIFY(driver_->Errors().isEmpty());
}

// A kept tape whose lines take many slices to evaluate: the window opened meanwhile says so
// and shows nothing half evaluated, then draws the whole tape.
void FrequencyWindowTest::drawsAKeptTapeOnceItIsEvaluated() {
    // The calculator made by init() goes first, so that only the one built below works with the
    // folders set here.
    driver_.reset();
    QTemporaryDir folders;
    // Both variables stay set for the rest of the process. This is the last test to run; one added
    // behind it would inherit the paths of a folder already removed.
    qputenv("XDG_DATA_HOME", folders.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folders.filePath("config").toUtf8());
    std::string heavy = "(1∠1)";
    // Each round adds five bytes up to a limit of 1000; from 7 bytes, ∠ taking three in UTF-8, the
    // text grows to 997 with 198 powers. The base has magnitude 1, so the powers turn the angle
    // without overflowing.
    while (heavy.size() + 5 <= 1000) {
        heavy += "^1000";
    }
    // The 20 slow lines come before the low-pass, so H ends up at index 23 and cannot be drawn
    // until they are done.
    std::vector<std::string> inputs(20, heavy);
    for (const QString& line : kLowPass) {
        inputs.push_back(line.toStdString());
    }
    phasomat::calc::Tape whole;
    whole.Load(inputs);
    QVERIFY(QDir().mkpath(folders.filePath("data/phasomat")));
    QFile saved(folders.filePath("data/phasomat/rechenstreifen.json"));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(QByteArray::fromStdString(phasomat::calc::WriteSavedTape(whole)));
    // Closing writes out what QFile still buffers, before the store reads the file.
    saved.close();

    RecordingErrorDisplay storeMessages;
    MemoryStore memoryStore{storeMessages};
    TapeStore tapeStore{storeMessages, memoryStore};
    driver_ = std::make_unique<WindowDriver>(GermanRegionalSettings(), &memoryStore, &tapeStore);
    driver_->MainWindow().Tape().ToggleAction()->setChecked(true);
    QVERIFY(Document().Loading());
    driver_->MainWindow().findChild<QAction*>("actionFrequenzgang")->setChecked(true);
    window_ = driver_->MainWindow().findChild<Tfrm_Frequenzgang*>();
    QVERIFY(window_->isVisible());
    window_->SetRange("10", "100k");
    // Checked again just before the status: if the evaluation had already finished, the checks
    // below would say nothing about the waiting state.
    QVERIFY(Document().Loading());
    QVERIFY(window_->Status()->text().startsWith("Rechenstreifen wird berechnet … "));
    QCOMPARE(window_->Markers()->count(), 0);
    QVERIFY(window_->View()->Content().Curve.Points.empty());

    // Waiting here runs the event loop, in which the evaluation goes on slice by slice.
    QTRY_VERIFY_WITH_TIMEOUT(!Document().Loading(), 60000);
    QCOMPARE(window_->findChild<QComboBox*>("FrequenzgangZeile")->currentIndex(), 23);
    QCOMPARE(window_->Markers()->count(), 1);
    QCOMPARE(FirstMarker(), "−3 dB: f = 1591,549431: 0,5 −j 0,5 = 0,7071068 *e^j -45,0");
    QCOMPARE(storeMessages.Shown, QStringList());
    // The driver holds pointers to both stores, which are locals of this test. It has to go before
    // they do; cleanup() would run only after they are destroyed.
    driver_.reset();
}

QTEST_MAIN(FrequencyWindowTest)
#include "frequency_window_test.moc"
