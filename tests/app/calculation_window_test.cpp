// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/application_setup.h"
#include "app/widgets/colours.h"
#include "tests/app/window_driver.h"

namespace {

// The order matters: workedExample compares the entry at each index with the expected text at the
// same index.
const char* const kResultFields[] = {"RealImag_AusTxt", "Expotential_AusTxt1",
                                     "Expotential_AusTxt2"};

}  // namespace

// "=" and the operands it combines, loaded by dragging.
class CalculationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    void workedExample_data();
    void workedExample();
    void angleOfThirdFieldIsBroughtIntoRange();
    void divisionByZeroShowsFehlerUntilNextCalculation();
    void overflowIsShownAndLeavesTheFields();
    void resultDropLoadsTheRawAngle_data();
    void resultDropLoadsTheRawAngle();
    void operandTextsFollowTheDisplayKindOfTheDrop();
    void operandDropsCopyNothingBetweenOperands();
};

void CalculationWindowTest::workedExample_data() {
    // The three texts of a row stand in the order of kResultFields. The last two differ only once
    // the angle leaves the range of the third field, which no row here reaches.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("displayKind");
    QTest::addColumn<QStringList>("texts");
    // 10 +j 30 plus 4,330127 +j 2,5, the component form of 5 *e^j 30.
    QTest::newRow("+ Normal") << "+"
                              << "Normal"
                              << QStringList{"14,330127 +j 32,5", "35,519045 *e^j 66,206023",
                                             "35,519045 *e^j 66,206023"};
    QTest::newRow("- Normal") << "-"
                              << "Normal"
                              << QStringList{"5,669873 +j 27,5", "28,078416 *e^j 78,35016",
                                             "28,078416 *e^j 78,35016"};
    // Magnitudes multiply and angles add: 31,622777 * 5 = 158,113883 and 71,565051 + 30 =
    // 101,565051.
    QTest::newRow("* Normal") << "*"
                              << "Normal"
                              << QStringList{"-31,69873 +j 154,903811",
                                             "158,113883 *e^j 101,565051",
                                             "158,113883 *e^j 101,565051"};
    // Five digits cut the mantissa pattern to six characters. 154,903811 takes "000.00" and
    // becomes 154,90, but a negative mantissa always takes "0.0000", so -31,69873 keeps four
    // decimals.
    QTest::newRow("* Ingieneuring")
        << "*"
        << "Ingieneuring"
        << QStringList{"-31,6987E+00 +j 154,90E+00", "158,11E+00 *e^j 101,57E+00",
                       "158,11E+00 *e^j 101,57E+00"};
    QTest::newRow("* Wissenschaftlich")
        << "*"
        << "Wissenschaftlich"
        << QStringList{"-3,1699E+01 +j 1,5490E+02", "1,5811E+02 *e^j 1,0157E+02",
                       "1,5811E+02 *e^j 1,0157E+02"};
    // Magnitudes divide and angles subtract: 31,622777 / 5 = 6,324555 and 71,565051 - 30 =
    // 41,565051.
    QTest::newRow("/ Normal") << "/"
                              << "Normal"
                              << QStringList{"4,732051 +j 4,196152", "6,324555 *e^j 41,565051",
                                             "6,324555 *e^j 41,565051"};
}

// Operand 1 from the component inputs 10 +j 30, operand 2 from the exponential inputs
// 5 *e^j 30.
void CalculationWindowTest::workedExample() {
    QFETCH(QString, operation);
    QFETCH(QString, displayKind);
    QFETCH(QStringList, texts);
    WindowDriver driver;
    // The source decides which inputs are read and the target only which operand is loaded, so
    // Edit_Imag brings 10 +j 30 even when dropped on the exponential text.
    driver.Drag("Edit_Imag", "Expotential_txt1");
    driver.Drag("PhiVorzeichen", "RealImag_txt2", Qt::RightButton);
    driver.Choose("Operator", operation);
    // Chosen after the drops but before "=", so the results must follow the kind set at the time
    // of the calculation.
    driver.Choose("ZahlenDarstellungsArt", displayKind);
    driver.Click("Berechnen");
    for (int field = 0; field < 3; ++field) {
        QCOMPARE(driver.Text(kResultFields[field]), texts[field]);
        // Lime marks a result that matches the current operands; loading an operand afterwards
        // would turn it green.
        QCOMPARE(driver.FontColour(kResultFields[field]), clLime);
    }
    QCOMPARE(driver.Errors(), QStringList());
}

// The angles add up to 71,565051 + 150 = 221,565051. The second field shows this sum as it is, the
// third takes off 360 and shows -138,434949.
void CalculationWindowTest::angleOfThirdFieldIsBroughtIntoRange() {
    WindowDriver driver;
    driver.TypeInto("Edit_Phi", "150");
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Drag("Edit_Phi", "Expotential_txt2");
    driver.Choose("Operator", "*");
    driver.Click("Berechnen");
    QCOMPARE(driver.Text("RealImag_AusTxt"), "-118,30127 +j -104,903811");
    QCOMPARE(driver.Text("Expotential_AusTxt1"), "158,113883 *e^j 221,565051");
    QCOMPARE(driver.Text("Expotential_AusTxt2"), "158,113883 *e^j -138,434949");
}

// Before any operand is loaded, operand 2 is zero.
void CalculationWindowTest::divisionByZeroShowsFehlerUntilNextCalculation() {
    WindowDriver driver;
    driver.Choose("Operator", "/");
    driver.Click("Berechnen");
    for (const char* field : kResultFields) {
        QCOMPARE(driver.Text(field), "Fehler!");
        QCOMPARE(driver.FontColour(field), clRed);
    }
    // The failure is told by the fields alone; a message on top of it would be wrong.
    QCOMPARE(driver.Errors(), QStringList());
    // The failed result is zero when dragged on.
    driver.Drag("Expotential_AusTxt1", "RealImag_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), "0,0 +j 0,0");
    driver.Drag("Edit_ZBetrag", "RealImag_txt2");
    driver.Click("Berechnen");
    // The operator is still "/", so this is 0 divided by 5 *e^j 30. The magnitude is 0, but the
    // angle is still computed as 0 - 30, and the division now succeeds because operand 2 is no
    // longer zero.
    QCOMPARE(driver.Text("Expotential_AusTxt1"), "0,0 *e^j -30,0");
    QCOMPARE(driver.FontColour("Expotential_AusTxt1"), clLime);
}

void CalculationWindowTest::overflowIsShownAndLeavesTheFields() {
    WindowDriver driver;
    // A first calculation, 0 + 0, fills the fields so that there is a result for the overflow to
    // leave alone.
    driver.Click("Berechnen");
    // 1E4000 fits, so both drops succeed; only the product, 1E8000, is out of range.
    driver.TypeInto("Edit_ZBetrag", "1E4000");
    driver.Drag("Edit_ZBetrag", "Expotential_txt1");
    driver.Drag("Edit_ZBetrag", "Expotential_txt2");
    driver.Choose("Operator", "*");
    driver.Click("Berechnen");
    // A single message also proves that neither drop raised one.
    QCOMPARE(driver.Errors(), QStringList{"Überlauf bei Fließkommaoperation."});
    QCOMPARE(driver.Text("RealImag_AusTxt"), "0,0 +j 0,0");
    // The green comes from the operand drops, which made the old result stale. The failed
    // calculation turns it neither lime nor red.
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clGreen);
    // The window goes on.
    driver.Choose("Operator", "+");
    driver.TypeInto("Edit_ZBetrag", "5");
    driver.Drag("Edit_ZBetrag", "Expotential_txt1");
    driver.Drag("Edit_ZBetrag", "Expotential_txt2");
    driver.Click("Berechnen");
    QCOMPARE(driver.Text("Expotential_AusTxt1"), "10,0 *e^j 30,0");
    // The list of messages is never emptied, so a size of 1 means that nothing was added after the
    // overflow.
    QCOMPARE(driver.Errors().size(), 1);
}

// One source shows the angle reduced to -110 and the other shows no angle at all; both must load
// the unreduced 250.
void CalculationWindowTest::resultDropLoadsTheRawAngle_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("Expotential_AusTxt2") << "Expotential_AusTxt2";
    QTest::newRow("RealImag_AusTxt") << "RealImag_AusTxt";
}

// 1 *e^j 150 times 1 *e^j 100: the raw angle is 250, shown as -110 in the third field.
void CalculationWindowTest::resultDropLoadsTheRawAngle() {
    QFETCH(QString, source);
    WindowDriver driver;
    driver.TypeInto("Edit_ZBetrag", "1");
    driver.TypeInto("Edit_Phi", "150");
    driver.Drag("Edit_Phi", "Expotential_txt1");
    // Typing a new angle must not touch operand 1, which keeps the 150 it was loaded with.
    driver.TypeInto("Edit_Phi", "100");
    driver.Drag("Edit_Phi", "Expotential_txt2");
    driver.Choose("Operator", "*");
    driver.Click("Berechnen");
    QCOMPARE(driver.Text("Expotential_AusTxt2"), "1,0 *e^j -110,0");
    driver.Drag(source, "Expotential_txt1");
    // Reading the angle back from the shown text would give -110 here. Sine and cosine are the
    // same for both angles, so the component text below could not tell them apart.
    QCOMPARE(driver.Text("Expotential_txt1"), "1,0 *e^j 250,0");
    QCOMPARE(driver.Text("RealImag_txt1"), "-0,34202 +j -0,939693");
}

void CalculationWindowTest::operandTextsFollowTheDisplayKindOfTheDrop() {
    WindowDriver driver;
    driver.Choose("ZahlenDarstellungsArt", "Ingieneuring");
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Choose("ZahlenDarstellungsArt", "Wissenschaftlich");
    driver.Drag("Edit_Real", "RealImag_txt2");
    // Checked after the second choice of kind: the text of operand 1 must keep the notation it was
    // dropped in and not be rewritten.
    QCOMPARE(driver.Text("RealImag_txt1"), "10,000E+00 +j 30,000E+00");
    QCOMPARE(driver.Text("RealImag_txt2"), "1,0000E+01 +j 3,0000E+01");
    // The drop went to the component text, but the exponential text of the same operand is
    // rewritten in the same notation.
    QCOMPARE(driver.Text("Expotential_txt2"), "3,1623E+01 *e^j 7,1565E+01");
}

void CalculationWindowTest::operandDropsCopyNothingBetweenOperands() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt1");
    // Both directions are tried while the operands differ. A copy here would put 10 +j 30 into
    // operand 2, and one by the next drop alone would set operand 1 to zero, so either shows up
    // below.
    driver.Drag("RealImag_txt1", "Expotential_txt2");
    driver.Drag("Expotential_txt2", "RealImag_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), "10,0 +j 30,0");
    QCOMPARE(driver.Text("RealImag_txt2"), "0,0 +j 0,0");
    QCOMPARE(driver.Text("Expotential_txt2"), "0,0 *e^j 0,0");
}

QTEST_MAIN(CalculationWindowTest)
#include "calculation_window_test.moc"
