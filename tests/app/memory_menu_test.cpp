// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/application_setup.h"
#include "tests/app/window_driver.h"

namespace {

// Answers the next modal dialog once it is the active window, as a user meets it: a dialog
// that is still being activated moves the keyboard focus under the answer's feet.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog && dialog->isActiveWindow()) {
                poll_.stop();
                shown_ = true;
                const QPointer<QWidget> answered(dialog);
                answer_(dialog);
                // A check that failed in the answer left the dialog open, and the test waiting.
                if (answered && answered->isVisible()) {
                    answered->close();
                }
            } else if (waited_.hasExpired(kLongestWait)) {
                poll_.stop();
                qWarning("waited in vain for a modal dialog to be the active window");
                if (dialog) {
                    dialog->close();
                }
            }
        });
        waited_.start();
        poll_.start(10);
    }
    bool Shown() const { return shown_; }

private:
    // Generous: this is no speed check.
    static constexpr qint64 kLongestWait = 60000;
    std::function<void(QWidget*)> answer_;
    QElapsedTimer waited_;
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
    void exportStartsInTheDocumentsFolderElseHome_data();
    void exportStartsInTheDocumentsFolderElseHome();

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

void MemoryMenuTest::init() {
    folders_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folders_->isValid());
    qputenv("XDG_DATA_HOME", folders_->filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folders_->filePath("config").toUtf8());
    QVERIFY(QDir(folders_->path()).mkdir("home"));
    qputenv("HOME", folders_->filePath("home").toUtf8());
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
    auto* field = qobject_cast<EditField*>(control);
    const QString text = field ? field->text() : QString();
    control->setFocus();
    const QString path = folders_->filePath("export.csv");
    ModalAnswer save([&path](QWidget* dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(fileDialog);
        QVERIFY(fileDialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(fileDialog->selectedFiles().value(0).section('/', -1), "speicher.csv");
        // Written into the name field, as typed there: selectFile leaves a focused field as
        // it is.
        auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(path);
        QMetaObject::invokeMethod(fileDialog, "accept");
    });
    QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(save.Shown());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             "Nr;Merker;Re;Im;Betrag;Phi;Zeile\r\n"
             "1;;1,00000000000000000000E+01;3,00000000000000000000E+01;"
             "3,16227766016837933197E+01;7,15650511770779893528E+01;"
             "Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051\r\n");
    if (field) {
        QCOMPARE(field->text(), text);
    }
}

void MemoryMenuTest::exportStartsInTheDocumentsFolderElseHome_data() {
    QTest::addColumn<bool>("documentsExist");
    QTest::addColumn<QString>("startFolder");
    QTest::newRow("documents folder") << true << "home/Documents";
    QTest::newRow("no documents folder") << false << "home";
}

// Never the program's working folder, where a dialog for a folder that does not exist opens.
void MemoryMenuTest::exportStartsInTheDocumentsFolderElseHome() {
    QFETCH(bool, documentsExist);
    QFETCH(QString, startFolder);
    if (documentsExist) {
        QVERIFY(QDir(folders_->filePath("home")).mkdir("Documents"));
    }
    StartedWindow window;
    QString shown;
    ModalAnswer look([&shown](QWidget* dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(fileDialog);
        shown = fileDialog->directory().absolutePath();
        fileDialog->reject();
    });
    window.Entry("actionAlsCsvExportieren")->trigger();
    QVERIFY(look.Shown());
    QCOMPARE(shown, QDir(folders_->filePath(startFolder)).absolutePath());
}

QTEST_MAIN(MemoryMenuTest)
#include "memory_menu_test.moc"
