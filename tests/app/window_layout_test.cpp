// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/application_setup.h"
#include "app/widgets/colours.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"

// The window as it opens: its frame, controls, start texts, looks and tab order, and the
// error box.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test slot, when QTEST_MAIN has already created the
    // QApplication, so the setup is in force before a WindowDriver builds a window.
    void initTestCase() { SetUpApplication(); }

    void frameIsAFixedCentredDialog();
    // Qt Test pairs a slot ending in _data with the slot of the same name: it calls the _data slot
    // first, then the test once for each row, where QFETCH reads the row's columns by name.
    // Renaming one of a pair breaks the link.
    void controlsSitInTheirContainers_data();
    void controlsSitInTheirContainers();
    void startTexts_data();
    void startTexts();
    void startSelectionsAreAdditionAndNormal();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void buttonsShowAPointingHand();
    void onlyThirdResultFieldCanBeTypedInto();
    void tabOrderWalksTheGroupsInTurn();
    void decimalSeparatorComesFromTheRegionalSettings_data();
    void decimalSeparatorComesFromTheRegionalSettings();
    void errorBoxTextEndsWithAFullStop_data();
    void errorBoxTextEndsWithAFullStop();
    void errorBoxIsAModalStopBox();
};

// Measures the form inside its main window, so the expected sizes depend on the menu bar's height
// at run time and not on a fixed number. A bar 22 pixels high gives a window of 650 by 404.
void WindowLayoutTest::frameIsAFixedCentredDialog() {
    WindowDriver driver;
    PhasomatWindow& frame = driver.MainWindow();
    Tfrm_KomplexeRechnung& form = driver.Window();
    QCOMPARE(form.objectName(), "frm_KomplexeRechnung");
    QVERIFY(frame.windowTitle().startsWith(
        "Phasomat   [ Drag and Drop ]  Von weiße in blaue Felder ziehen.  Kontakt: "));
    // The menu bar sits above the form, which keeps its size; the window grows by the bar.
    QCOMPARE(form.size(), QSize(650, 382));
    // mapTo() with the default point gives the form's top left corner in the window's coordinates:
    // flush left, directly under the bar.
    QCOMPARE(form.mapTo(&frame, QPoint()), QPoint(0, frame.menuBar()->height()));
    QCOMPARE(frame.size(), QSize(650, 382 + frame.menuBar()->height()));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(frame.minimumSize(), frame.maximumSize());
    QVERIFY(!(frame.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(frame.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame.windowFlags() & Qt::WindowCloseButtonHint);
    // Centred up to the frame's border, which the client area lies inside of.
    const QPoint offCentre =
        frame.geometry().center() - frame.screen()->availableGeometry().center();
    // frameGeometry() includes the window manager's border and title bar, size() does not; half
    // the difference is the tolerance for each direction. A frame 10 wider and 30 higher allows 6
    // and 16 pixels off centre, the extra pixel being for integer rounding. Without a frame, 1
    // pixel is left.
    const QSize border = (frame.frameGeometry().size() - frame.size()) / 2;
    QVERIFY(qAbs(offCentre.x()) <= border.width() + 1);
    QVERIFY(qAbs(offCentre.y()) <= border.height() + 1);
}

// Each row names a container and its direct children. A nested group box appears in its parent's
// row, and its own controls stand in a row of their own: Edit_Real belongs to GroupBox2, not to
// GroupBox1.
void WindowLayoutTest::controlsSitInTheirContainers_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("window") << "frm_KomplexeRechnung"
                            << QStringList{"GroupBox1", "GroupBox4", "GroupBox5",
                                           "ZahlenDarstellungsArt"};
    QTest::newRow("GroupBox1") << "GroupBox1" << QStringList{"GroupBox2", "GroupBox3"};
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << QStringList{"Label2", "Edit_Real", "Edit_Imag", "clear_RealImag",
                                              "ImagVorzeichen"};
    QTest::newRow("GroupBox3") << "GroupBox3"
                               << QStringList{"Label4",   "Label5",   "Edit_ZBetrag",
                                              "Edit_Phi", "clear_ZB", "PhiVorzeichen"};
    QTest::newRow("GroupBox4") << "GroupBox4"
                               << QStringList{"ListBox1", "GroupBox6", "clear_Speicher"};
    QTest::newRow("GroupBox6") << "GroupBox6" << QStringList{"Edit_Merker", "Button1"};
    QTest::newRow("GroupBox5") << "GroupBox5"
                               << QStringList{"RealImag_txt1",      "Expotential_txt1",
                                              "RealImag_txt2",      "Expotential_txt2",
                                              "RealImag_AusTxt",    "Expotential_AusTxt1",
                                              "Operator",           "Berechnen",
                                              "Expotential_AusTxt2"};
}

void WindowLayoutTest::controlsSitInTheirContainers() {
    QFETCH(QString, container);
    QFETCH(QStringList, controls);
    WindowDriver driver;
    // The form is the root of the tree and is reached through Window(); the other containers are
    // looked up by name.
    QWidget* parent =
        container == "frm_KomplexeRechnung" ? &driver.Window() : driver.Control(container);
    QStringList named;
    // children() does not descend, so a control moved one level up or down fails the test. Layouts
    // and other objects that are no widgets are left out, and so are widgets without a name, such
    // as those Qt creates inside its own controls.
    for (QObject* child : parent->children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty()) {
            named.append(child->objectName());
        }
    }
    // Child order follows creation and stacking, which is not under test here; sorting both lists
    // leaves just the names to compare. A named control that is missing, added or doubled still
    // fails.
    named.sort();
    controls.sort();
    QCOMPARE(named, controls);
}

// The texts are compared character for character, down to the three leading blanks of GroupBox5. A
// change of wording in the form needs the same change here.
void WindowLayoutTest::startTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "Werte Eintragen";
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << "Z=Raelteil + Imaginärteil  ( Komponetenform )";
    QTest::newRow("GroupBox3") << "GroupBox3"
                               << "Z=Betrag *e^j Winkel  (  Expotentialform )";
    QTest::newRow("GroupBox5") << "GroupBox5"
                               << "   Werte von den weißen Feldern  in die blauen Felder ziehen";
    QTest::newRow("GroupBox6") << "GroupBox6"
                               << "Merker Eingeben";
    QTest::newRow("ZahlenDarstellungsArt") << "ZahlenDarstellungsArt"
                                           << "ZahlenDarstellungsArt";
    QTest::newRow("Label4") << "Label4"
                            << "*e^";
    QTest::newRow("Edit_Real") << "Edit_Real"
                               << "10";
    QTest::newRow("ImagVorzeichen") << "ImagVorzeichen"
                                    << "+";
    QTest::newRow("Edit_Imag") << "Edit_Imag"
                               << "30";
    QTest::newRow("Edit_ZBetrag") << "Edit_ZBetrag"
                                  << "5";
    QTest::newRow("PhiVorzeichen") << "PhiVorzeichen"
                                   << "+";
    QTest::newRow("Edit_Phi") << "Edit_Phi"
                              << "30";
    QTest::newRow("Edit_Merker") << "Edit_Merker"
                                 << "Z1  Motor1";
    QTest::newRow("clear_Speicher") << "clear_Speicher"
                                    << "clear_Speicher";
    QTest::newRow("Berechnen") << "Berechnen"
                               << "=";
    // The control's name serves as the row's name too, so a failure report points at the field.
    for (const char* empty :
         {"RealImag_txt1", "Expotential_txt1", "RealImag_txt2", "Expotential_txt2",
          "RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"}) {
        QTest::newRow(empty) << empty << "";
    }
}

void WindowLayoutTest::startTexts() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    WindowDriver driver;
    QWidget* widget = driver.Control(control);
    // A group box keeps its caption in "title", the other controls here keep theirs in "text".
    // Reading by property name avoids a cast for each control type, and the cast to QGroupBox also
    // succeeds for classes derived from it.
    const QVariant shown = widget->property(qobject_cast<QGroupBox*>(widget) ? "title" : "text");
    QCOMPARE(shown.toString(), text);
}

// Joins the buttons of both groups into one list, so a single comparison covers their texts, their
// order and which are checked. A second checked button in a group would show as another " checked"
// suffix.
void WindowLayoutTest::startSelectionsAreAdditionAndNormal() {
    WindowDriver driver;
    QStringList itemsAndChecks;
    for (const char* group : {"Operator", "ZahlenDarstellungsArt"}) {
        for (QRadioButton* item : driver.Control(group)->findChildren<QRadioButton*>()) {
            itemsAndChecks.append(item->text() + (item->isChecked() ? " checked" : ""));
        }
    }
    QCOMPARE(itemsAndChecks, (QStringList{"+ checked", "-", "*", "/", "Normal checked",
                                          "Ingieneuring", "Wissenschaftlich"}));
    // The memory starts without lines, not with a blank one.
    QCOMPARE(FormControl<MemoryListBox>(driver.Window(), "ListBox1")->LineCount(), 0);
}

// The role picks the part of the palette to test: Base is the background of text fields and lists,
// Window that of the form and group boxes, Text the writing on Base, and ButtonText the caption of
// a button.
void WindowLayoutTest::colours_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("window") << "frm_KomplexeRechnung" << QPalette::Window << clSilver;
    QTest::newRow("GroupBox2") << "GroupBox2" << QPalette::Window << clSilver;
    QTest::newRow("GroupBox6") << "GroupBox6" << QPalette::Window << clSilver;
    // The explicit QColor is needed because a value must have its column's exact type; a bare
    // Qt::white is a Qt::GlobalColor, which Qt Test rejects at run time.
    QTest::newRow("input field") << "Edit_Phi" << QPalette::Base << QColor(Qt::white);
    QTest::newRow("operand field") << "Expotential_txt2" << QPalette::Base << clLightBlue;
    QTest::newRow("operand text") << "RealImag_txt1" << QPalette::Text << clBlack;
    QTest::newRow("result field") << "Expotential_AusTxt2" << QPalette::Base << clBlack;
    QTest::newRow("result text") << "RealImag_AusTxt" << QPalette::Text << clLime;
    QTest::newRow("memory list") << "ListBox1" << QPalette::Base << clLightBlue;
    QTest::newRow("=") << "Berechnen" << QPalette::ButtonText << clRed;
}

void WindowLayoutTest::colours() {
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    WindowDriver driver;
    QWidget* widget =
        control == "frm_KomplexeRechnung" ? &driver.Window() : driver.Control(control);
    // Reads the palette entry that applies to the widget in its current state, whether set on it
    // or inherited from a parent. No pixels are examined.
    QCOMPARE(widget->palette().color(role), colour);
}

void WindowLayoutTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("window font") << "Edit_Real" << 11 << false << false;
    QTest::newRow("sign") << "PhiVorzeichen" << 13 << true << true;
    QTest::newRow("j") << "Label5" << 16 << true << false;
    QTest::newRow("=") << "Berechnen" << 16 << true << false;
    QTest::newRow("operations") << "Operator" << 13 << true << false;
    QTest::newRow("display kinds") << "ZahlenDarstellungsArt" << 11 << false << false;
}

void WindowLayoutTest::fonts() {
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, fixedPitch);
    WindowDriver driver;
    // QFontInfo describes the font really in use after matching, whereas QFont holds just the
    // request. If the system replaces the fixed-pitch font of the sign fields by a proportional
    // one, the test fails here.
    const QFontInfo font(driver.Control(control)->font());
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.fixedPitch(), fixedPitch);
}

void WindowLayoutTest::buttonsShowAPointingHand() {
    WindowDriver driver;
    for (const char* button :
         {"clear_RealImag", "clear_ZB", "Button1", "clear_Speicher", "Berechnen"}) {
        QCOMPARE(driver.Control(button)->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Types the same key into five fields and reads them all afterwards: the texts show which field
// accepted it.
void WindowLayoutTest::onlyThirdResultFieldCanBeTypedInto() {
    WindowDriver driver;
    for (const char* field : {"RealImag_txt1", "Expotential_txt2", "RealImag_AusTxt",
                              "Expotential_AusTxt1", "Expotential_AusTxt2"}) {
        driver.Field(field)->setFocus();
        QTest::keyClicks(driver.Field(field), "7");
    }
    QCOMPARE(driver.Text("RealImag_txt1"), "");
    QCOMPARE(driver.Text("Expotential_txt2"), "");
    QCOMPARE(driver.Text("RealImag_AusTxt"), "");
    QCOMPARE(driver.Text("Expotential_AusTxt1"), "");
    QCOMPARE(driver.Text("Expotential_AusTxt2"), "7");
    // What was typed is no value: the next "=" overwrites it.
    driver.Click("Berechnen");
    // Nothing was dragged into the operand fields, so the sum is zero. The decimal comma comes
    // from the locale the driver uses when it is given none.
    QCOMPARE(driver.Text("Expotential_AusTxt2"), "0,0 *e^j 0,0");
}

void WindowLayoutTest::tabOrderWalksTheGroupsInTurn() {
    WindowDriver driver;
    // Recording starts with the field that has the focus when the window opens, so the start focus
    // is tested as well. The window must be active by now, since focusWidget() is null without a
    // focus.
    QStringList visited{QApplication::focusWidget()->objectName()};
    // 21 Tab presses after the start field give the 22 names expected below. A control added to
    // the tab order needs one more press and one more name.
    for (int stop = 0; stop < 21; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // A radio group is one stop, at its selected item.
        visited.append(qobject_cast<QRadioButton*>(focus)
                           ? focus->parentWidget()->objectName() + " " +
                                 static_cast<QRadioButton*>(focus)->text()
                           : focus->objectName());
    }
    QCOMPARE(visited, (QStringList{"Edit_Real",
                                   "ImagVorzeichen",
                                   "Edit_Imag",
                                   "clear_RealImag",
                                   "Edit_ZBetrag",
                                   "PhiVorzeichen",
                                   "Edit_Phi",
                                   "clear_ZB",
                                   "ListBox1",
                                   "Edit_Merker",
                                   "Button1",
                                   "clear_Speicher",
                                   "RealImag_txt1",
                                   "Expotential_txt1",
                                   "RealImag_txt2",
                                   "Expotential_txt2",
                                   "RealImag_AusTxt",
                                   "Expotential_AusTxt1",
                                   "Operator +",
                                   "Berechnen",
                                   "Expotential_AusTxt2",
                                   "ZahlenDarstellungsArt Normal"}));
}

void WindowLayoutTest::decimalSeparatorComesFromTheRegionalSettings_data() {
    QTest::addColumn<QLocale>("regionalSettings");
    QTest::addColumn<QString>("result");
    QTest::newRow("German") << GermanRegionalSettings() << "4,330127 +j 2,5";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << "4.330127 +j 2.5";
    QTest::newRow("C") << QLocale::c() << "4.330127 +j 2.5";
}

// Only the second operand is filled, with 5 *e^j 30, so the sum is that value in component form: 5
// * cos 30° = 4.330127 and 5 * sin 30° = 2.5. The rows differ in the decimal separator alone.
void WindowLayoutTest::decimalSeparatorComesFromTheRegionalSettings() {
    QFETCH(QLocale, regionalSettings);
    QFETCH(QString, result);
    WindowDriver driver(regionalSettings);
    driver.Drag("Edit_ZBetrag", "RealImag_txt2");
    driver.Click("Berechnen");
    QCOMPARE(driver.Text("RealImag_AusTxt"), result);
}

void WindowLayoutTest::errorBoxTextEndsWithAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Bereichsüberschreitung"
                            << "Bereichsüberschreitung.";
    QTest::newRow("digit") << "Fehler 7"
                           << "Fehler 7.";
    // The point inside the quotation does not count, as the text's last character decides: the
    // full stop goes after the closing mark.
    QTest::newRow("quotation mark") << "„12.5x“"
                                    << "„12.5x“.";
    // By character code "/" (47) directly follows "." (46), so this row marks the boundary. The
    // rows that gain a full stop end in a character above 46; those that stay as they are end at
    // 46 or below ("!" is 33, a blank 32) or are empty.
    QTest::newRow("slash comes after the full stop") << "a/"
                                                     << "a/.";
    QTest::newRow("full stop") << "Ende."
                               << "Ende.";
    QTest::newRow("exclamation mark") << "Fehler!"
                                      << "Fehler!";
    QTest::newRow("blank") << "Fehler "
                           << "Fehler ";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowLayoutTest::errorBoxTextEndsWithAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void WindowLayoutTest::errorBoxIsAModalStopBox() {
    QString seen;
    // ShowError blocks while the box is open, so the look at the box is queued beforehand and runs
    // from the box's own event loop. Queued after the call, it would come too late.
    QTimer::singleShot(0, [&seen] {
        // Without a modal message box `seen` stays empty, and the comparison at the end reports
        // that.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        // One joined string lets a single comparison show every property at once.
        // standardButtons() is a set of flags, so "OK" means that no other standard button is
        // present.
        seen = QStringList{box->windowTitle(), box->text(),
                           box->icon() == QMessageBox::Critical ? "stop" : "other",
                           box->standardButtons() == QMessageBox::Ok ? "OK" : "other"}
                   .join('|');
        // Closes the box and so lets ShowError return; it has to come after the properties are
        // read.
        box->accept();
    });
    MessageBoxErrorDisplay display;
    display.ShowError("Bereichsüberschreitung.");
    QCOMPARE(seen, "Phasomat|Bereichsüberschreitung.|stop|OK");
}

// Provides main() with the QApplication and runs the slots. The .moc file included after it holds
// the meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
