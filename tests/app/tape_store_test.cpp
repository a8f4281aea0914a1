// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "app/persistence/tape_store.h"
#include "app/tape/tape_text_export.h"
#include "calc/expression/tape_format.h"
#include "tests/app/full_disk.h"
#include "tests/app/full_disk_rows.h"
#include "tests/app/window_driver.h"

namespace {

constexpr char kWriteBeyondLimit[] = "--save-beyond-the-file-size-limit";
constexpr rlim_t kFileSizeLimit = 64 * 1024;

const QStringList kCircuit = {"U = 230∠0", "Z = 50 + (j31,4 ∥ -j100)", "I = U / Z", "S(U; I)"};

// Long lines, so that a tape of a few of them passes any small limit.
phasomat::calc::Tape LongTape(int lines) {
    phasomat::calc::Tape tape;
    std::string sum = "1";
    while (sum.size() < 900) {
        sum += " + 1";
    }
    for (int i = 0; i < lines; ++i) {
        tape.Append(sum);
    }
    return tape;
}

// The child of killDuringAWriteLeavesTheOldFileWhole: the kernel ends it with SIGXFSZ in the
// middle of writing a tape larger than its file size limit.
int SaveBeyondTheFileSizeLimit(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    RecordingErrorDisplay messages;
    MemoryStore keeping(messages);
    TapeStore store(messages, keeping);
    store.Open();
    store.Save(LongTape(200));
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// While it lives, the process may take `room` more address space than it has now.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t room) {
        getrlimit(RLIMIT_AS, &before_);
        QFile statm(QStringLiteral("/proc/self/statm"));
        const bool read = statm.open(QIODevice::ReadOnly);
        const rlim_t used = static_cast<rlim_t>(statm.readAll().split(' ').value(0).toLongLong()) *
                            static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit limit{std::min(used + room, before_.rlim_max), before_.rlim_max};
        set_ = read && used > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit() {
        if (set_) {
            setrlimit(RLIMIT_AS, &before_);
        }
    }
    bool IsSet() const { return set_; }

private:
    rlimit before_{};
    bool set_ = false;
};

// The window as the program starts it, with both stores.
struct StartedWindow {
    StartedWindow() = default;
    // Answers the stores' questions so.
    explicit StartedWindow(bool answer) : storeMessages(answer) {}

    RecordingErrorDisplay storeMessages;
    MemoryStore memoryStore{storeMessages};
    TapeStore tapeStore{storeMessages, memoryStore};
    WindowDriver driver{GermanRegionalSettings(), &memoryStore, &tapeStore};

    TapeDock& Tape() { return driver.MainWindow().Tape(); }
    void Open() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(Tape().Panel());
    }
    void Enter(const QString& text) {
        QLineEdit* input = Tape().Panel()->Input();
        input->clear();
        TypeText(input, text);
        QTest::keyClick(input, Qt::Key_Return);
    }
    QStringList Inputs() {
        QStringList inputs;
        if (Tape().Document()) {
            for (const std::string& input : Tape().Document()->Tape().Inputs()) {
                inputs << QString::fromStdString(input);
            }
        }
        return inputs;
    }
};

}  // namespace

// The tape kept across runs, in a data and a configuration folder of each test's own.
class TapeStoreTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void init();

    void tapeAndItsPlaceComeBackAfterARestart();
    void killDuringAWriteLeavesTheOldFileWhole();
    void fullDiskKeepsTheFileAndIsToldOnce_data();
    void fullDiskKeepsTheFileAndIsToldOnce();
    void unreadableFileIsMovedAsideAndTheTapeStartsEmpty_data();
    void unreadableFileIsMovedAsideAndTheTapeStartsEmpty();
    void hugeNestedFileIsSetAsideWithinLittleMemory();
    void newerFormatSaysWhereTheFileIsAndHowToGetItBack();
    void anotherMachinesLockIsTakenOverWhenTheUserSaysSo();
    void secondWindowAppendsItsLinesToTheFirstsOnceItHasGone();
    void turningKeepingOffRemovesTheTapeToo();
    void textExportIsWrittenWholeInUtf8();
    void aLongSavedTapeIsEvaluatedWhileTheWindowIsUsable();

private:
    QString DataFolder() const { return folders_->filePath("data/phasomat"); }
    QString SavedFile() const { return DataFolder() + "/rechenstreifen.json"; }
    QByteArray SavedText() const;
    // What an interrupted write left in the data folder.
    QStringList Leftovers() const { return QDir(DataFolder()).entryList({"*.neu"}, QDir::Files); }
    // The files an unreadable tape was set aside as.
    QStringList SetAside() const {
        return QDir(DataFolder()).entryList({"rechenstreifen.unlesbar-*.json"}, QDir::Files);
    }
    void WriteFile(const QString& path, const QByteArray& text);

    std::unique_ptr<QTemporaryDir> folders_;
};

void TapeStoreTest::init() {
    folders_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folders_->isValid());
    qputenv("XDG_DATA_HOME", folders_->filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folders_->filePath("config").toUtf8());
}

QByteArray TapeStoreTest::SavedText() const {
    QFile file(SavedFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TapeStoreTest::WriteFile(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(DataFolder()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

// Saved after every change; the next start shows the tape where it was, with the same lines
// and results and the inputs to recall; a tape that has its own window opens in it again.
void TapeStoreTest::tapeAndItsPlaceComeBackAfterARestart() {
    QStringList shown;
    {
        StartedWindow first;
        first.Open();
        for (const QString& line : kCircuit) {
            first.Enter(line);
        }
        first.Enter("5 ∥ Z9");  // refused lines are not taken
        QCOMPARE(first.Inputs(), kCircuit);
        QCOMPARE(phasomat::calc::ReadSavedTape(SavedText().toStdString()).Inputs.size(), 4u);
        shown = QStringList(
            QString::fromStdString(phasomat::calc::TapeAsText(first.Tape().Document()->Tape())));
        QCOMPARE(first.storeMessages.Shown, QStringList());
    }
    {
        StartedWindow second;
        QVERIFY(second.Tape().Dock() && second.Tape().Dock()->isVisible());
        QVERIFY(!second.Tape().Dock()->isFloating());
        QCOMPARE(second.Inputs(), kCircuit);
        QCOMPARE(QStringList(QString::fromStdString(
                     phasomat::calc::TapeAsText(second.Tape().Document()->Tape()))),
                 shown);
        QTest::keyClick(second.Tape().Panel()->Input(), Qt::Key_Up);
        QCOMPARE(second.Tape().Panel()->Input()->text(), "S(U; I)");
        second.Tape().Dock()->setFloating(true);
    }
    StartedWindow third;
    QTRY_VERIFY(third.Tape().Dock() && third.Tape().Dock()->isVisible());
    QVERIFY(third.Tape().Dock()->isFloating());
    QCOMPARE(third.storeMessages.Shown, QStringList());
}

// A child process is ended by the kernel halfway through writing. The old file stays whole,
// and the next start takes it up, removes what a killed write left, and saves its next
// change.
void TapeStoreTest::killDuringAWriteLeavesTheOldFileWhole() {
    {
        RecordingErrorDisplay messages;
        MemoryStore keeping(messages);
        TapeStore store(messages, keeping);
        store.Open();
        store.Save(LongTape(3));
    }
    const QByteArray oldText = SavedText();

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kWriteBeyondLimit});
    QVERIFY(child.waitForFinished(60'000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), SIGXFSZ);
    QCOMPARE(SavedText(), oldText);
    // The writer names its file only once it is whole; a kill at the rename leaves it.
    QFile leftover(SavedFile() + ".AbCdEf.neu");
    QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write(oldText) == oldText.size());
    leftover.close();

    StartedWindow next;
    next.Open();
    QCOMPARE(next.Inputs().size(), 3);
    QCOMPARE(Leftovers(), QStringList());
    next.Enter("ans * 2");
    QCOMPARE(phasomat::calc::ReadSavedTape(SavedText().toStdString()).Inputs.size(), 4u);
    QCOMPARE(next.storeMessages.Shown, QStringList());
}

void TapeStoreTest::fullDiskKeepsTheFileAndIsToldOnce_data() {
    full_disk::AddFailingRows();
}

// The disk fills while the window runs: the saved tape keeps its bytes, the message says
// once why and where, and the first line after the disk has room again saves every line.
void TapeStoreTest::fullDiskKeepsTheFileAndIsToldOnce() {
    QFETCH(int, failing);
    StartedWindow window;
    window.Open();
    window.Enter(kCircuit[0]);
    const QByteArray savedText = SavedText();
    QVERIFY(!savedText.isEmpty());

    full_disk::Fill(QFile::encodeName(QFileInfo(DataFolder()).canonicalFilePath()).constData(),
                    full_disk::Failing(failing));
    const auto free = qScopeGuard(full_disk::Free);
    window.Enter(kCircuit[1]);
    window.Enter(kCircuit[2]);
    QCOMPARE(SavedText(), savedText);
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Der Rechenstreifen konnte nicht in „" + SavedFile() +
                         "“ gesichert werden (" + QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                         "). Der Rechenstreifen im Fenster bleibt, wie er ist; bei der nächsten "
                         "Änderung wird es erneut versucht."));
    QCOMPARE(Leftovers(), QStringList());

    full_disk::Free();
    window.Enter(kCircuit[3]);
    QCOMPARE(window.Inputs(), kCircuit);
    QCOMPARE(phasomat::calc::ReadSavedTape(SavedText().toStdString()).Inputs.size(), 4u);
    QCOMPARE(window.storeMessages.Shown.size(), 1);
}

void TapeStoreTest::unreadableFileIsMovedAsideAndTheTapeStartsEmpty_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not JSON") << QByteArray("U = 230∠0") << "die Datei ist kein JSON";
    QTest::newRow("name beside another input")
        << QByteArray(R"({"version": 1, "zeilen": [{"eingabe": "U = 1", "name": "I"}]})")
        << "Zeile 1: Name und Eingabe passen nicht zusammen";
}

// The file is moved aside whole under a name that says so, the message names it, the tape
// starts empty, and the next change writes a new file beside the kept one.
void TapeStoreTest::unreadableFileIsMovedAsideAndTheTapeStartsEmpty() {
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    QVERIFY(QDir().mkpath(DataFolder()));
    QFile file(SavedFile());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();

    StartedWindow window;
    window.Open();
    QCOMPARE(window.Inputs(), QStringList());
    const QStringList kept = SetAside();
    QCOMPARE(kept.size(), 1);
    const QString keptPath = DataFolder() + "/" + kept[0];
    QFile keptFile(keptPath);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), text);
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Der gesicherte Rechenstreifen konnte nicht gelesen werden: " + problem +
                         ". Er wurde unverändert als „" + keptPath +
                         "“ aufbewahrt; der Rechenstreifen beginnt leer."));

    window.Enter("1 + 1");
    QCOMPARE(phasomat::calc::ReadSavedTape(SavedText().toStdString()).Inputs,
             std::vector<std::string>{"1 + 1"});
    QCOMPARE(window.storeMessages.Shown.size(), 1);
}

// The tape starts empty, and the message says where the file now lies and how to get it back.
void TapeStoreTest::newerFormatSaysWhereTheFileIsAndHowToGetItBack() {
    const QByteArray text(R"({"version": 2, "zeilen": []})");
    WriteFile(SavedFile(), text);

    StartedWindow window;
    window.Open();
    QCOMPARE(window.Inputs(), QStringList());
    const QStringList kept = SetAside();
    QCOMPARE(kept.size(), 1);
    const QString keptPath = DataFolder() + "/" + kept[0];
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Der gesicherte Rechenstreifen konnte nicht gelesen werden: die "
                         "Formatversion 2 ist neuer als dieses Programm. Er wurde unverändert als "
                         "„" +
                         keptPath +
                         "“ aufbewahrt; der Rechenstreifen beginnt leer. Die Datei lässt sich mit "
                         "der neueren Phasomat-Version weiter verwenden: Phasomat beenden, „" +
                         keptPath + "“ wieder in „" + SavedFile() +
                         "“ umbenennen (was hier inzwischen gesichert wurde, wird dabei ersetzt) "
                         "und die neuere Version starten."));
}

// The tape's own question names its lock file; taken over, the tape is saved.
void TapeStoreTest::anotherMachinesLockIsTakenOverWhenTheUserSaysSo() {
    const QString lockPath = SavedFile() + ".lock";
    WriteFile(lockPath, "4242\nphasomat\nanderer-rechner\nffff\neeee\n");

    StartedWindow window(true);
    window.Open();
    window.Enter("1 + 1");
    QCOMPARE(window.storeMessages.Asked,
             QStringList("Der Rechenstreifen ist durch die Sperrdatei „" + lockPath +
                         "“ gesperrt, die der Rechner „anderer-rechner“ angelegt hat. Ob das "
                         "Programm, das sie angelegt hat, noch läuft, lässt sich nicht "
                         "feststellen. Soll dieses Fenster die Sperre übernehmen und den "
                         "Rechenstreifen sichern? Das ist nur richtig, wenn kein anderes "
                         "Phasomat-Fenster ihn mehr sichert; sonst überschreiben sich die Fenster "
                         "gegenseitig. Ohne Übernahme wird der Rechenstreifen dieses Fensters "
                         "nicht gesichert."));
    QCOMPARE(phasomat::calc::ReadSavedTape(SavedText().toStdString()).Inputs,
             std::vector<std::string>{"1 + 1"});
    QCOMPARE(window.storeMessages.Shown, QStringList());
}

// The second window's tape starts as the first saved it; both add lines, and once the first has
// gone, the second's next line asks, and appending keeps the first's lines, then the second's.
void TapeStoreTest::secondWindowAppendsItsLinesToTheFirstsOnceItHasGone() {
    auto first = std::make_unique<StartedWindow>();
    first->Open();
    first->Enter("a = 1");
    StartedWindow second(true);
    second.Open();
    QCOMPARE(second.Inputs(), QStringList("a = 1"));
    first->Enter("b = 2");
    second.Enter("c = 3");
    first.reset();

    second.Enter("d = a + c");
    QCOMPARE(second.storeMessages.Asked,
             QStringList("Ein anderes Phasomat-Fenster hat den Rechenstreifen gesichert, nachdem "
                         "dieses Fenster ihn gelesen hat. „Eigenen Stand anhängen“: die "
                         "gesicherten Zeilen bleiben, die neuen dieses Fensters kommen dahinter. "
                         "„Gespeicherten Stand übernehmen“: dieses Fenster zeigt den gesicherten "
                         "Rechenstreifen, sein eigener wird in einer Datei daneben aufbewahrt."));
    const QStringList both = {"a = 1", "b = 2", "c = 3", "d = a + c"};
    QCOMPARE(second.Inputs(), both);
    QStringList saved;
    for (const std::string& input :
         phasomat::calc::ReadSavedTape(SavedText().toStdString()).Inputs) {
        saved << QString::fromStdString(input);
    }
    QCOMPARE(saved, both);
}

// 50 MB of brackets, well within the size bound, took 2 GB to read and ended every start;
// with a gigabyte of address space to spare the file is set aside like any unreadable one.
void TapeStoreTest::hugeNestedFileIsSetAsideWithinLittleMemory() {
    const QByteArray brackets(50'000'000, '[');
    QVERIFY(QDir().mkpath(DataFolder()));
    QFile file(SavedFile());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(brackets) == brackets.size());
    file.close();

    std::optional<AddressSpaceLimit> limit;
    if (kAddressSanitizer) {
        qInfo("AddressSanitizer reserves terabytes of address space: read without a limit");
    } else {
        limit.emplace(rlim_t{1} << 30);
        QVERIFY(limit->IsSet());
    }
    StartedWindow window;
    window.Open();
    limit.reset();

    QCOMPARE(window.Inputs(), QStringList());
    const QStringList kept = SetAside();
    QCOMPARE(kept.size(), 1);
    const QString keptPath = DataFolder() + "/" + kept[0];
    QCOMPARE(QFileInfo(keptPath).size(), brackets.size());
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Der gesicherte Rechenstreifen konnte nicht gelesen werden: die Datei ist "
                         "zu tief verschachtelt. Er wurde unverändert als „" +
                         keptPath + "“ aufbewahrt; der Rechenstreifen beginnt leer."));
}

// The memory list's switch keeps the tape too: off removes both files and saves neither.
void TapeStoreTest::turningKeepingOffRemovesTheTapeToo() {
    StartedWindow window;
    window.Open();
    window.Enter("1 + 1");
    QVERIFY(QFile::exists(SavedFile()));
    window.memoryStore.SetKeepsList(false, window.driver.Window().MemoryLines());
    QVERIFY(!QFile::exists(SavedFile()));
    window.Enter("2 + 2");
    QVERIFY(!QFile::exists(SavedFile()));
    QCOMPARE(window.storeMessages.Shown, QStringList());
}

void TapeStoreTest::textExportIsWrittenWholeInUtf8() {
    phasomat::calc::Tape tape;
    tape.Append("U = 230∠0");
    const QString path = folders_->filePath("streifen.txt");
    QCOMPARE(WriteTapeText(path, tape), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(phasomat::calc::TapeAsText(tape)));
    QVERIFY(!WriteTapeText(folders_->filePath("fehlt/streifen.txt"), tape).isEmpty());
}

// 60 of the heaviest lines take far longer than a slice: the window is there and answers
// while the tape says how far it is, its input line waits, and at the end the tape is as a
// load in one go gives it.
void TapeStoreTest::aLongSavedTapeIsEvaluatedWhileTheWindowIsUsable() {
    std::string heavy = "(1∠1)";
    while (heavy.size() + 5 <= 1000) {
        heavy += "^1000";
    }
    phasomat::calc::Tape whole;
    whole.Load(std::vector<std::string>(60, heavy));
    WriteFile(SavedFile(), QByteArray::fromStdString(phasomat::calc::WriteSavedTape(whole)));

    StartedWindow window;
    window.Open();
    const TapeDocument& document = *window.Tape().Document();
    TapePanel& panel = *window.Tape().Panel();
    QVERIFY(document.Loading());
    QVERIFY(!panel.Input()->isEnabled());
    QVERIFY(panel.Message()->isVisibleTo(&panel));
    QVERIFY(panel.Message()->text().startsWith("Rechenstreifen wird berechnet … "));
    QVERIFY(panel.Message()->text().endsWith(" von 60 Zeilen"));
    const int first = document.LineCount();
    QCOMPARE(panel.Lines()->model()->rowCount(), first);

    bool answeredWhileLoading = false;
    QTimer::singleShot(0, [&] { answeredWhileLoading = document.Loading(); });
    QTRY_VERIFY(answeredWhileLoading);
    QTRY_VERIFY(!document.Loading() || panel.Lines()->model()->rowCount() > first);

    QTRY_VERIFY_WITH_TIMEOUT(!document.Loading(), 60000);
    QVERIFY(panel.Input()->isEnabled());
    QVERIFY(panel.Message()->isHidden());
    QCOMPARE(panel.Lines()->model()->rowCount(), 60);
    QCOMPARE(phasomat::calc::TapeAsText(document.Tape()), phasomat::calc::TapeAsText(whole));
}

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kWriteBeyondLimit) == 0) {
        return SaveBeyondTheFileSizeLimit(argc, argv);
    }
    QApplication application(argc, argv);
    TapeStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tape_store_test.moc"
