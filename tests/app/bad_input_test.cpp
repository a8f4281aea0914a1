// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/application_setup.h"
#include "app/widgets/colours.h"
#include "tests/app/window_driver.h"
#include "tests/app/window_snapshot.h"

namespace {

// One thing a user does to the window.
struct Step {
    // `control` names the field, group or button acted on and, for a drag, its source. `button`
    // matters to Drag alone, and Click reads no text.
    enum class Kind { Type, Paste, Drag, Choose, Click };
    Kind kind = Kind::Click;
    QString control;
    QString text;  // typed or pasted text, drop target or chosen item
    Qt::MouseButton button = Qt::LeftButton;
};

using Steps = QList<Step>;
// Aspects of WindowSnapshot with their new values.
using Changes = QMap<QString, QString>;

Step Type(const QString& field, const QString& text) {
    return {Step::Kind::Type, field, text};
}
Step Paste(const QString& field, const QString& text) {
    return {Step::Kind::Paste, field, text};
}
Step Drag(const QString& from, const QString& to, Qt::MouseButton button = Qt::LeftButton) {
    // The drop target travels in `text`, so a drag needs no further member and Perform hands both
    // names to the driver.
    return {Step::Kind::Drag, from, to, button};
}
Step Choose(const QString& group, const QString& item) {
    return {Step::Kind::Choose, group, item};
}
Step Click(const QString& control) {
    return {Step::Kind::Click, control, {}};
}

// Replays one step on the window. Paste is the one kind worked out here, through the clipboard and
// a key press; the others map to a single driver call.
void Perform(WindowDriver& driver, const Step& step) {
    switch (step.kind) {
        case Step::Kind::Type:
            driver.TypeInto(step.control, step.text);
            return;
        case Step::Kind::Paste: {
            // Shift+Insert types no character, so it pastes into the sign fields too.
            QGuiApplication::clipboard()->setText(step.text);
            EditField* field = driver.Field(step.control);
            field->setFocus();
            // Selecting the old text lets the paste replace it; otherwise "５" would join the 10
            // already in Edit_Real.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            return;
        }
        case Step::Kind::Drag:
            driver.Drag(step.control, step.text, step.button);
            return;
        case Step::Kind::Choose:
            driver.Choose(step.control, step.text);
            return;
        case Step::Kind::Click:
            driver.Click(step.control);
            return;
    }
}

const QString kOverflow = "Überlauf bei Fließkommaoperation.";
const QStringList kResultFields = {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};

QString NoNumber(const QString& text) {
    // The text is quoted untouched, tabs and control characters included, because the test
    // compares the whole message.
    return "„" + text + "“ ist keine gültige Zahl.";
}

// Operand 1 written anew marks the results stale.
Changes Operand1(const QString& component, const QString& exponential) {
    // A drop on either form of operand 1 rewrites both forms, so both belong to the expected
    // changes. Two empty strings describe an operand that was emptied.
    Changes changes = {{"RealImag_txt1", component}, {"Expotential_txt1", exponential}};
    for (const QString& field : kResultFields) {
        changes.insert(ColourAspect(field), clGreen.name());
    }
    return changes;
}

Changes FirstLine(const QString& line) {
    // The list starts empty, so the first stored value makes the count "1" and lands at index 0.
    // The result colours are left out: storing a value does not make the results stale.
    return {{"ListBox1 lines", "1"}, {LineAspect(0), line}};
}

Changes FailedDivision() {
    // All three result fields carry the word and the red colour. The error display stays silent,
    // so the row using this expects an empty message.
    Changes changes;
    for (const QString& field : kResultFields) {
        changes.insert(field, "Fehler!");
        changes.insert(ColourAspect(field), clRed.name());
    }
    return changes;
}

// Both operands loaded from the exponential inputs `magnitude` *e^j 0.
Steps BothOperandsAt(const QString& magnitude) {
    // Both inputs are typed before the first drag because a drag takes magnitude and angle
    // together. With the angle at 0 the real part equals the magnitude, which keeps the overflow
    // sums simple.
    return {Type("Edit_ZBetrag", magnitude), Type("Edit_Phi", "0"),
            Drag("Edit_ZBetrag", "Expotential_txt1"), Drag("Edit_ZBetrag", "Expotential_txt2")};
}

}  // namespace

// Lets QVariant carry a Step through the test's data columns; Steps is covered as a QList of a
// declared type. The macro specialises a Qt template, so it must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Step)

// Texts that are no number, numbers at and beyond the ends of the range, and results that
// do not fit, through the real window: what the user sees, and that nothing else changes.
class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    // Qt Test pairs the rows with the test by the suffix `_data`; renaming one function means
    // renaming both.
    void showsTheFaultAndChangesNothingElse_data();
    void showsTheFaultAndChangesNothingElse();
};

void BadInputTest::showsTheFaultAndChangesNothingElse_data() {
    // Each row must stream its values in this order and with exactly these types. An empty message
    // means that no error may appear, and empty changes mean that the window must stay as the
    // preparation left it.
    QTest::addColumn<Steps>("preparation");
    QTest::addColumn<Step>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Changes>("changes");

    const QString tenThousandDigits = "1" + QString(9'999, '0');
    // 10,000 characters with the first digit that counts at 10^-1. Far more than 19 significant
    // digits remain, so StrToZahl takes the long decimal conversion instead of its short path.
    const QString tenThousandThrees = "0," + QString(9'998, '3');
    // StrToZahl still evaluates the digits before the letter. These 9,999 ones start at 10^9998,
    // beyond the limit of 4933, so the overflow is raised before the text can be reported as no
    // number.
    const QString tenThousandOnesAndALetter = QString(9'999, '1') + "x";

    // Numbers beyond the range and below it.
    QTest::newRow("1e5000 as real part")
        << Steps{Type("Edit_Real", "1e5000")} << Drag("Edit_Real", "RealImag_txt1") << kOverflow
        << Changes{};
    // The first power of ten that is refused: its leading exponent 4933 meets kAboveRange, while
    // 4932 in the next row still converts.
    QTest::newRow("1e4933 as magnitude")
        << Steps{Type("Edit_ZBetrag", "1e4933")} << Drag("Edit_ZBetrag", "Expotential_txt1")
        << kOverflow << Changes{};
    QTest::newRow("1e4932 as magnitude is written in the general form")
        << Steps{Type("Edit_ZBetrag", "1e4932")} << Drag("Edit_ZBetrag", "Expotential_txt1")
        << QString() << Operand1("8,66025403784439E4931 +j 5E4931", "1E4932 *e^j 30,0");
    // The leading exponent -5000 lies below -4952, so the value becomes zero, and the minus makes
    // it negative zero. It must be shown without a sign, and with 30 as imaginary part the angle
    // is 90.
    QTest::newRow("-1e-5000 as real part is zero")
        << Steps{Type("Edit_Real", "-1e-5000")} << Drag("Edit_Real", "RealImag_txt1") << QString()
        << Operand1("0,0 +j 30,0", "30,0 *e^j 90,0");
    // 1e2500 is itself in range, but its square would be 1e5000. The list line needs the magnitude
    // too, so no line is added.
    QTest::newRow("1e2500 as real part: its square overflows")
        << Steps{Type("Edit_Real", "1e2500")} << Drag("Edit_Real", "ListBox1") << kOverflow
        << Changes{};

    // 10,000 characters.
    QTest::newRow("10,000-digit number")
        << Steps{Paste("Edit_Imag", tenThousandDigits)} << Drag("Edit_Imag", "RealImag_txt1")
        << kOverflow << Changes{};
    QTest::newRow("10,000-digit fraction")
        << Steps{Paste("Edit_Imag", tenThousandThrees)} << Drag("Edit_Imag", "RealImag_txt1")
        << QString() << Operand1("10,0 +j 0,333333", "10,005554 *e^j 1,909152");
    QTest::newRow("10,000 characters ending in a letter")
        << Steps{Paste("Edit_Real", tenThousandOnesAndALetter)}
        << Drag("Edit_Real", "RealImag_txt1") << kOverflow << Changes{};

    // Texts that are no number, typed or pasted.
    QTest::newRow("letters") << Steps{Type("Edit_Phi", "zehn")} << Drag("Edit_Phi", "ListBox1")
                             << NoNumber("zehn") << Changes{};
    // Only leading blanks are skipped, and a tab is not a blank, so reading stops before the end
    // of the text.
    QTest::newRow("tab pasted behind a number")
        << Steps{Paste("Edit_ZBetrag", "5\t")} << Drag("Edit_ZBetrag", "Expotential_txt1")
        << NoNumber("5\t") << Changes{};
    // The drag starts at Edit_Real, yet the bad text is in Edit_Imag: a drag reads its whole
    // group. The literal is split because "\x0130" would be read as one hexadecimal escape.
    QTest::newRow("control character pasted") << Steps{Paste("Edit_Imag",
                                                             "\x01"
                                                             "30")}
                                              << Drag("Edit_Real", "ListBox1")
                                              << NoNumber(
                                                     "\x01"
                                                     "30")
                                              << Changes{};
    QTest::newRow("full-width digit pasted")
        << Steps{Paste("Edit_Real", "５")} << Drag("Edit_Real", "RealImag_txt1") << NoNumber("５")
        << Changes{};
    QTest::newRow("no-break space before a number")
        << Steps{Paste("Edit_Phi", "\u00a030")} << Drag("Edit_Phi", "Expotential_txt1")
        << NoNumber("\u00a030") << Changes{};

    // Sign fields hold what is pasted; only an exact "-" negates.
    QTest::newRow("minus sign character pasted as sign")
        << Steps{Paste("ImagVorzeichen", "−")}
        << Drag("ImagVorzeichen", "RealImag_txt1", Qt::RightButton) << QString()
        << Operand1("10,0 +j 30,0", "31,622777 *e^j 71,565051");
    // The source picks the group: dragging the angle's sign loads 5 *e^j 30, even onto the
    // component field. The angle stays positive because the pasted text is not exactly "-".
    QTest::newRow("control character and minus pasted as sign")
        << Steps{Paste("PhiVorzeichen", "\x01-")}
        << Drag("PhiVorzeichen", "RealImag_txt1", Qt::RightButton) << QString()
        << Operand1("4,330127 +j 2,5", "5,0 *e^j 30,0");
    QTest::newRow("minus with a tab pasted as sign")
        << Steps{Paste("ImagVorzeichen", "-\t")} << Drag("Edit_Imag", "RealImag_txt1") << QString()
        << Operand1("10,0 +j 30,0", "31,622777 *e^j 71,565051");

    // Empty groups are zero.
    QTest::newRow("empty component group")
        << Steps{Click("clear_RealImag")} << Drag("Edit_Imag", "RealImag_txt1") << QString()
        << Operand1("0,0 +j 0,0", "0,0 *e^j 0,0");
    QTest::newRow("empty exponential group")
        << Steps{Click("clear_ZB")} << Drag("PhiVorzeichen", "ListBox1", Qt::RightButton)
        << QString() << FirstLine("Z= 0,0 +j 0,0 = 0,0 *e^j 0,0");

    // Results that fail.
    QTest::newRow("division by a magnitude of 0")
        << Steps{Type("Edit_ZBetrag", "0"), Drag("Edit_ZBetrag", "Expotential_txt2"),
                 Drag("Edit_Real", "RealImag_txt1"), Choose("Operator", "/")}
        << Click("Berechnen") << QString() << FailedDivision();
    // 1e4932 fits, but the sum 2e4932 exceeds the largest Extended, about 1.19e4932. The operands
    // stay as loaded.
    QTest::newRow("sum overflows")
        << BothOperandsAt("1e4932") << Click("Berechnen") << kOverflow << Changes{};
    QTest::newRow("product overflows") << BothOperandsAt("1e3000") + Steps{Choose("Operator", "*")}
                                       << Click("Berechnen") << kOverflow << Changes{};
    // The last preparation step puts 10 +j 30 into operand 1, so the snapshot holds a filled
    // operand and its emptying shows up as a change.
    QTest::newRow("result whose components overflow dropped on an operand empties it")
        << Steps{Type("Edit_ZBetrag", "1e3000"),
                 Type("Edit_Phi", "30"),
                 Drag("Edit_ZBetrag", "Expotential_txt1"),
                 Type("Edit_ZBetrag", "1"),
                 Type("Edit_Phi", "0"),
                 Drag("Edit_ZBetrag", "Expotential_txt2"),
                 Choose("Operator", "*"),
                 Click("Berechnen"),
                 Drag("Edit_Real", "RealImag_txt1")}
        << Drag("RealImag_AusTxt", "RealImag_txt1") << kOverflow << Operand1("", "");
    // Operand 2 is still zero, so the sum 1e3000 is in range; only its square, 1e6000, is not.
    QTest::newRow("magnitude of the sum overflows")
        << Steps{Type("Edit_ZBetrag", "1e3000"), Type("Edit_Phi", "0"),
                 Drag("Edit_ZBetrag", "Expotential_txt1")}
        << Click("Berechnen") << kOverflow << Changes{};

    // Tiny magnitudes in engineering notation.
    QTest::newRow("denormal magnitude in Ingieneuring on an operand")
        << Steps{Choose("ZahlenDarstellungsArt", "Ingieneuring"), Type("Edit_ZBetrag", "1e-4940")}
        << Drag("Edit_ZBetrag", "Expotential_txt1") << kOverflow << Changes{};
    // Operand 1 is loaded first because emptying an operand that is already empty would leave no
    // difference to see.
    QTest::newRow("denormal magnitude in Ingieneuring over a loaded operand empties it")
        << Steps{Drag("Edit_Real", "RealImag_txt1"),
                 Choose("ZahlenDarstellungsArt", "Ingieneuring"), Type("Edit_ZBetrag", "1e-4940")}
        << Drag("Edit_ZBetrag", "Expotential_txt1") << kOverflow << Operand1("", "");
    QTest::newRow("denormal magnitude in Ingieneuring on the list")
        << Steps{Choose("ZahlenDarstellungsArt", "Ingieneuring"), Type("Edit_ZBetrag", "1e-4940")}
        << Drag("Edit_Phi", "ListBox1") << kOverflow << Changes{};
    // 10^-4932 lies below the smallest normal number and is a little too small: the
    // mantissa comes out just below 100 and rounds up in the two-digit pattern.
    QTest::newRow("magnitude near the smallest normal number in Ingieneuring")
        << Steps{Choose("ZahlenDarstellungsArt", "Ingieneuring"), Type("Edit_ZBetrag", "1e-4930"),
                 Type("Edit_Phi", "0")}
        << Drag("Edit_ZBetrag", "Expotential_txt1") << QString()
        << Operand1("100,000E-4932 +j 0,0000E+00", "100,000E-4932 *e^j 0,0000E+00");
    // Negative zero compares equal to zero, so ZahlToIngStr skips the scaling and keeps exponent 0
    // with "E+".
    QTest::newRow("-1e-5000 in Ingieneuring")
        << Steps{Choose("ZahlenDarstellungsArt", "Ingieneuring"), Type("Edit_Real", "-1e-5000")}
        << Drag("Edit_Real", "RealImag_txt1") << QString()
        << Operand1("0,0000E+00 +j 30,000E+00", "30,000E+00 *e^j 90,000E+00");
}

void BadInputTest::showsTheFaultAndChangesNothingElse() {
    QFETCH(Steps, preparation);
    QFETCH(Step, action);
    QFETCH(QString, message);
    QFETCH(Changes, changes);
    WindowDriver driver;
    for (const Step& step : preparation) {
        Perform(driver, step);
    }
    // Errors raised by the preparation are counted here and cut off below, so only the action's
    // own messages are judged.
    const int errorsBefore = driver.Errors().size();
    // Taken after the preparation, so the typed texts and loaded operands belong to the expected
    // state. Inserting the changes then overwrites just the aspects the row names.
    WindowSnapshot expected = TakeSnapshot(driver.Window());
    expected.insert(changes);

    Perform(driver, action);

    // The whole list is compared, so a second message fails the row as surely as a missing one.
    QCOMPARE(driver.Errors().mid(errorsBefore),
             message.isEmpty() ? QStringList() : QStringList{message});
    // Works in both directions: an expected change that did not happen and an unlisted change that
    // did are both differences.
    const QString differences = Differences(expected, TakeSnapshot(driver.Window()));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
