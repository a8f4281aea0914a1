// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/application_setup.h"
#include "tests/app/window_driver.h"

namespace {

// Answers the next modal dialog as soon as it shows; gives whether one showed.
class ModalAnswer {
public:
    // The timer fires in whichever event loop is running, also the nested one of a modal dialog,
    // so the object has to exist before the call that opens the dialog. A tick without a modal
    // widget does nothing and the polling goes on.
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                // Stopped before the answer runs: an answer that spins the event loop would
                // otherwise be called again for the same dialog.
                poll_.stop();
                shown_ = true;
                answer_(dialog);
            }
        });
        poll_.start(10);
    }
    bool Shown() const { return shown_; }

private:
    std::function<void(QWidget*)> answer_;
    QTimer poll_;
    bool shown_ = false;
};

void Press(QWidget* dialog, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    box->button(button)->click();
}

}  // namespace

// The "Speicher" menu: keeping the list across runs on and off, and the CSV export.
class MemoryMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void init();

    void entriesWithTheirKeys();
    void turningKeepingOffIsConfirmedFirst();
    void ctrlEExportsFromAnyControl_data();
    void ctrlEExportsFromAnyControl();

private:
    QString SavedFile() const { return folders_->filePath("data/phasomat/speicher.json"); }

    // Assigning a new folder destroys the one before, which deletes it from the disk.
    std::unique_ptr<QTemporaryDir> folders_;
};

// The order of the members matters: the store is built on storeMessages and the driver on the
// store, and destruction in reverse takes the window down first.
struct StartedWindow {
    RecordingErrorDisplay storeMessages;
    MemoryStore store{storeMessages};
    WindowDriver driver{GermanRegionalSettings(), &store};

    // Searches below the menu, not the whole window, so an action that belongs to another parent
    // is not found. A missing entry aborts the run, because the callers use the pointer unchecked.
    QAction* Entry(const QString& name) {
        auto* action =
            driver.MainWindow().findChild<QMenu*>("menuSpeicher")->findChild<QAction*>(name);
        if (!action) {
            qFatal("no entry %s", qPrintable(name));
        }
        return action;
    }
};

// Runs before each test and each data row, so the five rows of the export test start without a
// saved list. The variables have to be set before a window is built, as the tests look for the
// list and the settings below these two folders.
void MemoryMenuTest::init() {
    folders_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folders_->isValid());
    qputenv("XDG_DATA_HOME", folders_->filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folders_->filePath("config").toUtf8());
}

// The check entry shows the store's choice; a window without a store keeps nothing and says
// so by a disabled entry.
void MemoryMenuTest::entriesWithTheirKeys() {
    StartedWindow window;
    QMenu* menu = window.driver.MainWindow().findChild<QMenu*>("menuSpeicher");
    QStringList texts;
    for (const QAction* entry : menu->actions()) {
        texts.append(entry->text());
    }
    // The order counts too, and a separator would add an empty text and fail the comparison.
    QCOMPARE(texts, (QStringList{"Speicher &dauerhaft sichern", "Als &CSV exportieren…"}));
    QAction* keep = window.Entry("actionDauerhaftSichern");
    QVERIFY(keep->isCheckable() && keep->isChecked() && keep->isEnabled());
    QCOMPARE(window.Entry("actionAlsCsvExportieren")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_E));

    WindowDriver withoutStore;
    QAction* inert = withoutStore.MainWindow().findChild<QAction*>("actionDauerhaftSichern");
    QVERIFY(!inert->isChecked() && !inert->isEnabled());
}

// "No" leaves everything as it was; "Yes" removes the file, saves nothing more and is
// remembered; checking the entry again saves the list at once.
void MemoryMenuTest::turningKeepingOffIsConfirmedFirst() {
    StartedWindow window;
    // Storing a value writes the file, which gives "No" something to leave and "Yes" something to
    // remove.
    window.driver.Drag("Edit_Real", "ListBox1");
    QAction* keep = window.Entry("actionDauerhaftSichern");
    {
        // The block ends the first answer before the second is made; a poll still running could
        // press "No" in the second dialog. Checking Shown() right after trigger() relies on the
        // dialog being finished within that call.
        ModalAnswer no([](QWidget* box) { Press(box, QMessageBox::No); });
        keep->trigger();
        QVERIFY(no.Shown());
    }
    QVERIFY(keep->isChecked());
    QVERIFY(QFile::exists(SavedFile()));
    {
        ModalAnswer yes([](QWidget* box) { Press(box, QMessageBox::Yes); });
        keep->trigger();
        QVERIFY(yes.Shown());
    }
    QVERIFY(!keep->isChecked());
    QVERIFY(!QFile::exists(SavedFile()));
    // A further change to the list must not bring the file back.
    window.driver.Drag("Edit_Real", "ListBox1");
    QVERIFY(!QFile::exists(SavedFile()));
    QSettings settings(folders_->filePath("config/phasomat/phasomat.conf"), QSettings::IniFormat);
    QCOMPARE(settings.value("Speicher/DauerhaftSichern"), QVariant(false));

    // No answer is prepared here: turning keeping on must not ask, and a modal dialog would hold
    // up the test. The list has not changed since the last check, so the file can only come from
    // the switch itself.
    keep->trigger();
    QVERIFY(keep->isChecked());
    QVERIFY(QFile::exists(SavedFile()));
    QCOMPARE(window.storeMessages.Shown, QStringList());
}

void MemoryMenuTest::ctrlEExportsFromAnyControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("input field") << "Edit_Real";
    QTest::newRow("label field") << "Edit_Merker";
    QTest::newRow("sign field") << "PhiVorzeichen";
    QTest::newRow("result field") << "RealImag_AusTxt";
    QTest::newRow("memory list") << "ListBox1";
}

// The key reaches the menu entry wherever the focus is, Qt's own dialog asks for the file,
// and the file holds the list; the focused field keeps its text.
void MemoryMenuTest::ctrlEExportsFromAnyControl() {
    QFETCH(QString, focus);
    StartedWindow window;
    window.driver.Drag("Edit_Real", "ListBox1");
    QWidget* control = window.driver.Control(focus);
    // Null for a control that is not an EditField; the comparison of the text at the end is then
    // left out.
    auto* field = qobject_cast<EditField*>(control);
    const QString text = field ? field->text() : QString();
    control->setFocus();
    const QString path = folders_->filePath("export.csv");
    ModalAnswer save([&path](QWidget* dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(fileDialog);
        QVERIFY(fileDialog->testOption(QFileDialog::DontUseNativeDialog));
        // value(0) gives an empty string for an empty selection instead of failing, and section
        // takes the part after the last slash: "/tmp/x/speicher.csv" gives "speicher.csv".
        QCOMPARE(fileDialog->selectedFiles().value(0).section('/', -1), "speicher.csv");
        fileDialog->selectFile(path);
        // Called by name through the meta-object, since accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(fileDialog, "accept");
    });
    QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(save.Shown());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, line ends included. For 10 +j 30 the magnitude is the root of 100 +
    // 900, 31,62..., and the angle is atan(30 / 10), 71,56...; the field after the number 1 is
    // empty because the line has no label.
    QCOMPARE(file.readAll(),
             "Nr;Merker;Re;Im;Betrag;Phi;Zeile\r\n"
             "1;;1,00000000000000000000E+01;3,00000000000000000000E+01;"
             "3,16227766016837933197E+01;7,15650511770779893528E+01;"
             "Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051\r\n");
    if (field) {
        QCOMPARE(field->text(), text);
    }
}

QTEST_MAIN(MemoryMenuTest)
#include "memory_menu_test.moc"
