// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QRadioButton>
#include <QtTest>

#include "app/application_setup.h"
#include "tests/app/window_driver.h"

// What a screen reader hears: every control's name and description, read through Qt's
// accessibility interfaces as an assistive technology reads them.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
    void everyControlHasItsOwnNameAndADescription();
    void descriptionsNameTheKeysThatWorkThere_data();
    void descriptionsNameTheKeysThatWorkThere();
    void resultStateIsToldNotOnlyShownInColour();
    void tabStopsAreAnnouncedInTheLayoutOrder();
    void fieldsTellTheirWholeValueInWords();
};

namespace {

QString Announced(QWidget* control, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QString();
}

const QStringList kResultFields{"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};

}  // namespace

// A name that only repeats the control's code name, or that two controls share, tells a
// listener nothing.
void AccessibilityTest::everyControlHasItsOwnNameAndADescription() {
    WindowDriver driver;
    QCOMPARE(ControlNames().size(), 31);
    QStringList names;
    for (const QString& control : ControlNames()) {
        const QString name = Announced(driver.Control(control), QAccessible::Name);
        QVERIFY2(!name.isEmpty() && name != control, qPrintable(control));
        QVERIFY2(!Announced(driver.Control(control), QAccessible::Description).isEmpty(),
                 qPrintable(control));
        QVERIFY2(!names.contains(name), qPrintable(control + " shares its name " + name));
        names.append(name);
    }
}

void AccessibilityTest::descriptionsNameTheKeysThatWorkThere_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("keys");
    const QStringList all{"Strg+1", "Strg+2", "Strg+M"};
    for (const char* field :
         {"Edit_Real", "ImagVorzeichen", "Edit_Imag", "Edit_ZBetrag", "PhiVorzeichen", "Edit_Phi",
          "RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"}) {
        QTest::newRow(field) << field << all;
    }
    QTest::newRow("ListBox1") << "ListBox1" << QStringList{"Strg+1", "Strg+2"};
    // Between the operands the keys copy nothing, as the drags do not; only storing is told.
    QTest::newRow("RealImag_txt1") << "RealImag_txt1" << QStringList{"Strg+M"};
    QTest::newRow("Expotential_txt2") << "Expotential_txt2" << QStringList{"Strg+M"};
    QTest::newRow("Edit_Merker") << "Edit_Merker" << QStringList{};
    QTest::newRow("Berechnen") << "Berechnen" << QStringList{};
}

void AccessibilityTest::descriptionsNameTheKeysThatWorkThere() {
    QFETCH(QString, control);
    QFETCH(QStringList, keys);
    WindowDriver driver;
    const QString description = Announced(driver.Control(control), QAccessible::Description);
    for (const char* key : {"Strg+1", "Strg+2", "Strg+M"}) {
        QCOMPARE(description.contains(key), keys.contains(key));
    }
}

void AccessibilityTest::resultStateIsToldNotOnlyShownInColour() {
    WindowDriver driver;
    const auto expectState = [&](const QString& state, const QColor& colour) {
        for (const QString& field : kResultFields) {
            QVERIFY2(Announced(driver.Control(field), QAccessible::Description)
                         .endsWith("Zustand: " + state),
                     qPrintable(field + " is not " + state));
            QCOMPARE(driver.FontColour(field), colour);
        }
    };
    // Before the first "=" the fields are empty, whatever their colour.
    expectState("noch kein Ergebnis", QColor(0, 255, 0));
    driver.Drag("Edit_Real", "RealImag_txt1");
    expectState("noch kein Ergebnis", QColor(0, 128, 0));
    driver.Click("Berechnen");
    expectState("gültig", QColor(0, 255, 0));
    driver.TypeInto("Edit_Real", "2");
    driver.Drag("Edit_Real", "RealImag_txt1");
    expectState("veraltet", QColor(0, 128, 0));
    // Operand 2 is still zero.
    driver.Choose("Operator", "/");
    driver.Click("Berechnen");
    expectState("Fehler", QColor(255, 0, 0));
    driver.Drag("Edit_ZBetrag", "RealImag_txt2");
    expectState("veraltet", QColor(0, 128, 0));
    driver.Click("Berechnen");
    expectState("gültig", QColor(0, 255, 0));
    QVERIFY(driver.Errors().isEmpty());
}

// The tab order as a listener meets it; a radio group is one stop, at its selected item.
void AccessibilityTest::tabStopsAreAnnouncedInTheLayoutOrder() {
    WindowDriver driver;
    QStringList heard;
    for (int stop = 0; stop < 22; ++stop) {
        QWidget* focus = QApplication::focusWidget();
        heard.append(Announced(focus, QAccessible::Name));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(heard, (QStringList{"Realteil",
                                 "Vorzeichen des Imaginärteils",
                                 "Imaginärteil",
                                 "Komponentenform leeren",
                                 "Betrag",
                                 "Vorzeichen des Winkels",
                                 "Winkel in Grad",
                                 "Exponentialform leeren",
                                 "Speicherliste",
                                 "Merker",
                                 "Merker setzen",
                                 "Speicher leeren",
                                 "Operand 1, Komponentenform",
                                 "Operand 1, Exponentialform",
                                 "Operand 2, Komponentenform",
                                 "Operand 2, Exponentialform",
                                 "Ergebnis, Komponentenform",
                                 "Ergebnis, Exponentialform",
                                 "Plus",
                                 "Gleich",
                                 "Ergebnis, Exponentialform mit Winkel von -180 bis 180 Grad",
                                 "Normale Schreibweise"}));
}

// A field's text is told whole: one attribute run spans it (Qt's own runs have no length, and
// Orca then leaves out the last character). Value fields and signs tell their value in words,
// input fields their own text, which the caret moves through; an empty input field says "leer".
void AccessibilityTest::fieldsTellTheirWholeValueInWords() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.TypeInto("Edit_Merker", "");
    const struct {
        const char* field;
        QString told;
    } fields[] = {
        {"Edit_Real", "10"},
        {"ImagVorzeichen", "plus"},
        {"RealImag_txt1", "10 plus j 30"},
        {"Expotential_txt1", "Betrag 31,622777, Winkel 71,565051 Grad"},
        {"RealImag_AusTxt", "leer"},
        {"Edit_Merker", ""},
    };
    for (const auto& [field, told] : fields) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(driver.Control(field))->textInterface();
        QVERIFY2(text != nullptr, field);
        QCOMPARE(text->text(0, text->characterCount()), told);
        int start = -1;
        int end = -1;
        text->attributes(qMax(0, text->characterCount() - 1), &start, &end);
        QVERIFY2(start == 0 && end == told.size(), field);
    }
    QVERIFY(
        Announced(driver.Control("Edit_Merker"), QAccessible::Description).startsWith("leer. "));
    QVERIFY(!Announced(driver.Control("Edit_Real"), QAccessible::Description).startsWith("leer"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
