// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/application_setup.h"
#include "app/colours.h"
#include "tests/app/window_driver.h"

using phasomat::calc::Operation;

namespace {

const QStringList kResultFields = {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};

QStringList ResultTexts(const WindowDriver& driver) {
    QStringList texts;
    for (const QString& field : kResultFields) {
        texts << driver.Text(field);
    }
    return texts;
}

QColor ResultColour(const WindowDriver& driver) {
    const QColor colour = driver.FontColour(kResultFields[0]);
    for (const QString& field : kResultFields) {
        if (driver.FontColour(field) != colour) {
            return Qt::transparent;  // the fields disagree
        }
    }
    return colour;
}

// Operand 1 from the component inputs 10 +j 30, operand 2 from the exponential inputs
// 5 *e^j 30, as in the worked example of "=".
void LoadWorkedOperands(WindowDriver& driver) {
    driver.Drag("Edit_Imag", "Expotential_txt1");
    driver.Drag("PhiVorzeichen", "RealImag_txt2", Qt::RightButton);
}

}  // namespace

// The operations of the menu "Rechnen" as the window shows their results.
class OperationsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    void resultIsValidThenStaleLikeThatOfEquals();
    void failedQuotientShowsFehlerWithoutMessage();
    void faultElsewhereIsShownAndLeavesTheFields();
};

void OperationsWindowTest::resultIsValidThenStaleLikeThatOfEquals() {
    WindowDriver driver;
    LoadWorkedOperands(driver);
    driver.Choose("ZahlenDarstellungsArt", "Ingieneuring");
    driver.Window().RunOperation(Operation::Parallel);
    QCOMPARE(ResultTexts(driver),
             (QStringList{"3,6304E+00 +j 2,5761E+00", "4,4515E+00 *e^j 35,359E+00",
                          "4,4515E+00 *e^j 35,359E+00"}));
    QCOMPARE(ResultColour(driver), clLime);

    driver.Drag("Edit_Real", "RealImag_txt2");
    QCOMPARE(ResultColour(driver), clGreen);
    driver.Window().RunOperation(Operation::Negation);
    QCOMPARE(ResultColour(driver), clLime);
    driver.Choose("Operator", "/");
    QCOMPARE(ResultColour(driver), clGreen);
    QCOMPARE(driver.Errors(), QStringList());
}

void OperationsWindowTest::failedQuotientShowsFehlerWithoutMessage() {
    WindowDriver driver;
    driver.Window().RunOperation(Operation::Reciprocal);
    QCOMPARE(ResultTexts(driver), (QStringList{"Fehler!", "Fehler!", "Fehler!"}));
    QCOMPARE(ResultColour(driver), clRed);
    QCOMPARE(driver.Errors(), QStringList());
    // The failed result is zero when dragged on, as after "=".
    driver.Drag("RealImag_AusTxt", "RealImag_txt2");
    QCOMPARE(driver.Text("RealImag_txt2"), "0,0 +j 0,0");
}

void OperationsWindowTest::faultElsewhereIsShownAndLeavesTheFields() {
    WindowDriver driver;
    LoadWorkedOperands(driver);
    driver.Window().RunOperation(Operation::Conjugate);
    const QStringList before = ResultTexts(driver);
    driver.TypeInto("Edit_ZBetrag", "1E4000");
    driver.Drag("Edit_ZBetrag", "Expotential_txt1");
    QCOMPARE(ResultColour(driver), clGreen);
    driver.Window().RunOperation(Operation::Square);
    QCOMPARE(driver.Errors(), QStringList{"Überlauf bei Fließkommaoperation."});
    QCOMPARE(ResultTexts(driver), before);
    QCOMPARE(ResultColour(driver), clGreen);
}

QTEST_MAIN(OperationsWindowTest)
#include "operations_window_test.moc"
