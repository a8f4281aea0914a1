// SPDX-License-Identifier: GPL-3.0-or-later
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <csignal>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "app/persistence/memory_store.h"
#include "calc/memory_list.h"
#include "calc/saved_list_format.h"
#include "core/extended_bits.h"
#include "tests/app/full_disk.h"
#include "tests/app/full_disk_rows.h"
#include "tests/app/window_driver.h"

using phasomat::calc::MemoryRecord;

namespace {

constexpr char kWriteBeyondLimit[] = "--save-beyond-the-file-size-limit";
constexpr rlim_t kFileSizeLimit = 64 * 1024;

// Lines with values of their own and labels long enough that a list passes any small limit.
std::vector<MemoryRecord> ListOf(int count, int labelLength = 10) {
    std::vector<MemoryRecord> lines;
    for (int i = 0; i < count; ++i) {
        const phasomat::Extended x = phasomat::checked::Add(i, phasomat::checked::Div(1, 3));
        lines.push_back({{x, -x, phasomat::checked::Mul(x, x), -phasomat::Extended(0)},
                         "Z= " + std::to_string(i),
                         std::string(labelLength, 'a')});
    }
    return lines;
}

QByteArray FileText(const std::vector<MemoryRecord>& lines) {
    return QByteArray::fromStdString(phasomat::calc::WriteSavedList(lines));
}

// Texts and values, each to the bit.
bool SameLines(const std::vector<MemoryRecord>& a, const std::vector<MemoryRecord>& b) {
    const auto same = [](const MemoryRecord& x, const MemoryRecord& y) {
        using phasomat::BitsOf;
        return x.Text == y.Text && x.Label == y.Label &&
               BitsOf(x.Value.Re()) == BitsOf(y.Value.Re()) &&
               BitsOf(x.Value.Im()) == BitsOf(y.Value.Im()) &&
               BitsOf(x.Value.Betrag()) == BitsOf(y.Value.Betrag()) &&
               BitsOf(x.Value.Phi()) == BitsOf(y.Value.Phi());
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// The child of killDuringAWriteLeavesTheOldFileWhole: the kernel ends it with SIGXFSZ in the
// middle of writing a list larger than its file size limit.
int SaveBeyondTheFileSizeLimit(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    RecordingErrorDisplay messages;
    MemoryStore store(messages);
    store.Open();
    store.Save(ListOf(101, 10'000));
    return 0;
}

// Root passes by the permission bits; without these two capabilities it meets them as any
// user does. Gives false where the process may not change them.
bool OverridePermissions(bool override) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const auto bit = 1u << capability;
        data[0].effective =
            override ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// The contents of a lock file such as QLockFile writes for process `pid` of `program`, on this
// machine or, with a machine id of its own, on another one.
QByteArray LockNaming(qint64 pid, const QString& program, const QString& host) {
    const bool here = host == QSysInfo::machineHostName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' +
           (here ? QSysInfo::machineUniqueId() : QByteArray(32, 'f')) + '\n' +
           (here ? QSysInfo::bootUniqueId() : QByteArray(36, 'e')) + '\n';
}

QString ThisProgram() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// No process has a number this high.
qint64 NoProcess() {
    QFile limit("/proc/sys/kernel/pid_max");
    return limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toLongLong() : 1 << 22;
}

const QString kOtherWindowKeeps =
    "Ein anderes Phasomat-Fenster sichert bereits die Speicherliste. Solange es läuft, wird die "
    "Liste dieses Fensters nicht gesichert.";

}  // namespace

// The memory list kept across runs, in a data and a configuration folder of each test's own.
class MemoryStoreTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void init();

    void fullListComesBackAfterARestart();
    void killDuringAWriteLeavesTheOldFileWhole();
    void fullDiskKeepsTheFileAndIsToldOnce_data();
    void fullDiskKeepsTheFileAndIsToldOnce();
    void onlyTheWritingWindowRemovesOnlyOurLeftovers();
    void unreadableFileIsMovedAsideAndTheListStartsEmpty_data();
    void unreadableFileIsMovedAsideAndTheListStartsEmpty();
    void newerFormatSaysWhereTheFileIsAndHowToGetItBack();
    void folderInPlaceOfTheFileIsRenamedWithItsContent();
    void lockIsJudgedByItsOwner_data();
    void lockIsJudgedByItsOwner();
    void secondWindowReadsTheListButSavesNothing();
    void twoWindowsLoseNothingOfEither_data();
    void twoWindowsLoseNothingOfEither();
    void ownLinesThatDoNotFitAreKeptAsideUnasked();
    void readOnlyFolderIsToldOnceAndTriedAgain_data();
    void readOnlyFolderIsToldOnceAndTriedAgain();
    void turningKeepingOffRemovesTheFile();

private:
    QString DataFolder() const { return folders_->filePath("data/phasomat"); }
    QString SavedFile() const { return DataFolder() + "/speicher.json"; }
    void WriteSavedFile(const QByteArray& text);
    QByteArray SavedText() const;
    // The files set aside in the data folder.
    QStringList KeptFiles() const;
    // The lists a window kept aside when it took another window's.
    QStringList OwnListsAside() const {
        return QDir(DataFolder()).entryList({"speicher.fenster-*.json"}, QDir::Files);
    }
    std::vector<MemoryRecord> SavedLines() const {
        return phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines;
    }
    // What an interrupted write left in the data folder.
    QStringList Leftovers() const { return QDir(DataFolder()).entryList({"*.neu"}, QDir::Files); }

    std::unique_ptr<QTemporaryDir> folders_;
};

// The window as the program starts it, with its store.
struct StartedWindow {
    StartedWindow() = default;
    // Answers the store's questions so.
    explicit StartedWindow(bool answer) : storeMessages(answer) {}

    RecordingErrorDisplay storeMessages;
    MemoryStore store{storeMessages};
    WindowDriver driver{GermanRegionalSettings(), &store};
};

void MemoryStoreTest::init() {
    folders_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folders_->isValid());
    qputenv("XDG_DATA_HOME", folders_->filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folders_->filePath("config").toUtf8());
}

void MemoryStoreTest::WriteSavedFile(const QByteArray& text) {
    QVERIFY(QDir().mkpath(DataFolder()));
    QFile file(SavedFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

QByteArray MemoryStoreTest::SavedText() const {
    QFile file(SavedFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList MemoryStoreTest::KeptFiles() const {
    return QDir(DataFolder()).entryList({"speicher.unlesbar-*.json"}, QDir::Files);
}

// Stored from every kind of source in every display kind, by drag and by Ctrl+M, the last
// changes labels; after the restart the lines read the same, every value is the same to the
// bit, and a recalled line loads the same operand as before. The rest of the window starts
// as always.
void MemoryStoreTest::fullListComesBackAfterARestart() {
    std::vector<MemoryRecord> before;
    QString recalled;
    {
        StartedWindow first;
        WindowDriver& driver = first.driver;
        const QString sources[] = {"Edit_Real", "PhiVorzeichen", "RealImag_txt1",
                                   "Expotential_AusTxt2"};
        const QString kinds[] = {"Normal", "Ingieneuring", "Wissenschaftlich"};
        driver.Drag("Edit_Phi", "RealImag_txt1");
        driver.Click("Berechnen");
        for (int line = 0; line < 101; ++line) {
            driver.Choose("ZahlenDarstellungsArt", kinds[line % 3]);
            driver.TypeInto("Edit_Real", QString::number(line) + ",1");
            if (line % 5 == 0) {
                QTest::keyClick(driver.Control("Edit_Real"), Qt::Key_M, Qt::ControlModifier);
            } else {
                driver.Drag(sources[line % 4], "ListBox1");
            }
        }
        for (const int line : {0, 1, 2}) {
            driver.TypeInto("Edit_Merker", "Motor; \"" + QString::number(line) + "\" groß");
            driver.ClickLine(line);
            driver.Click("Button1");
        }
        driver.Choose("ZahlenDarstellungsArt", "Normal");
        driver.ClickLine(1);
        driver.Drag("ListBox1", "Expotential_txt2");
        recalled = driver.Text("Expotential_txt2");
        before = driver.Window().MemoryLines();
        QCOMPARE(before.size(), 101u);
        QCOMPARE(first.storeMessages.Shown, QStringList());
    }
    StartedWindow second;
    QVERIFY(SameLines(second.driver.Window().MemoryLines(), before));
    QCOMPARE(second.driver.ListLines()[2],
             QString::fromStdString(phasomat::calc::ShownLine(before[2])));
    second.driver.ClickLine(1);
    second.driver.Drag("ListBox1", "Expotential_txt2");
    QCOMPARE(second.driver.Text("Expotential_txt2"), recalled);
    QCOMPARE(second.driver.Text("Edit_Real"), "10");
    QCOMPARE(second.driver.Text("Edit_Merker"), "Z1  Motor1");
    QCOMPARE(second.storeMessages.Shown, QStringList());
}

// A child process is ended by the kernel halfway through writing (its file size limit is
// smaller than the list). The old file stays whole, and the next start takes over the lock
// the dead child left.
void MemoryStoreTest::killDuringAWriteLeavesTheOldFileWhole() {
    const std::vector<MemoryRecord> old = ListOf(3);
    {
        RecordingErrorDisplay messages;
        MemoryStore store(messages);
        store.Open();
        store.Save(old);
    }
    const QByteArray oldText = SavedText();

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kWriteBeyondLimit});
    QVERIFY(child.waitForFinished(30'000));
    // Only a write beyond the limit raises this signal.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), SIGXFSZ);
    QCOMPARE(SavedText(), oldText);
    QVERIFY(QFile::exists(SavedFile() + ".lock"));

    StartedWindow next;
    QVERIFY(SameLines(next.driver.Window().MemoryLines(), old));
    next.driver.Drag("Edit_Real", "ListBox1");
    QCOMPARE(next.storeMessages.Shown, QStringList());
    QCOMPARE(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines.size(), 4u);
}

void MemoryStoreTest::fullDiskKeepsTheFileAndIsToldOnce_data() {
    full_disk::AddFailingRows();
}

// The disk fills while the window runs: the saved file keeps its bytes, the message says
// once why and where, nothing is left beside the file, and the first change after the disk
// has room again saves the whole list.
void MemoryStoreTest::fullDiskKeepsTheFileAndIsToldOnce() {
    QFETCH(int, failing);
    StartedWindow window;
    window.driver.Drag("Edit_Real", "ListBox1");
    const QByteArray savedText = SavedText();
    QVERIFY(!savedText.isEmpty());

    full_disk::Fill(QFile::encodeName(QFileInfo(DataFolder()).canonicalFilePath()).constData(),
                    full_disk::Failing(failing));
    const auto free = qScopeGuard(full_disk::Free);
    window.driver.Drag("Edit_Phi", "ListBox1");
    window.driver.Drag("Edit_ZBetrag", "ListBox1");
    QCOMPARE(SavedText(), savedText);
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Die Speicherliste konnte nicht in „" + SavedFile() +
                         "“ gesichert werden (" + QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                         "). Die Liste im Fenster bleibt, wie sie ist; bei der nächsten Änderung "
                         "wird es erneut versucht."));
    QCOMPARE(QDir(DataFolder()).entryList(QDir::Files),
             QStringList({"speicher.json", "speicher.json.lock"}));

    full_disk::Free();
    window.driver.Drag("Edit_Real", "ListBox1");
    QVERIFY(SameLines(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines,
                      window.driver.Window().MemoryLines()));
    QCOMPARE(window.driver.Window().MemoryLines().size(), 4u);
    QCOMPARE(window.storeMessages.Shown.size(), 1);
}

// What an interrupted write left is removed once the window has taken the file, never by a
// window beside it, and only what our writer names so: the tape's, a user's copy and names
// of other shapes stay.
void MemoryStoreTest::onlyTheWritingWindowRemovesOnlyOurLeftovers() {
    const QString leftover = "speicher.json.AbCdEf.neu";
    const QStringList others = {"rechenstreifen.json.AbCdEf.neu", "speicher.json.backup",
                                "speicher.json.AbCdE.neu", "speicher.json.AbC1Ef.neu",
                                "speicher.json.AbCdEf.neu.alt"};
    const auto make = [this](const QString& name) {
        QFile file(DataFolder() + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
    };
    WriteSavedFile(FileText(ListOf(2)));
    for (const QString& name : others) {
        make(name);
    }

    auto first = std::make_unique<StartedWindow>();
    first->driver.Drag("Edit_Real", "ListBox1");
    make(leftover);
    {
        StartedWindow second;
        QTRY_COMPARE(second.storeMessages.Shown.size(), 1);  // it has tried to take the file
        QVERIFY(QFile::exists(DataFolder() + "/" + leftover));
    }
    first.reset();

    StartedWindow next;
    QCOMPARE(next.driver.Window().MemoryLines().size(), 3u);
    QTRY_VERIFY(!QFile::exists(DataFolder() + "/" + leftover));
    for (const QString& name : others) {
        QVERIFY2(QFile::exists(DataFolder() + "/" + name), qPrintable(name));
    }
    QCOMPARE(next.storeMessages.Shown, QStringList());
}

void MemoryStoreTest::unreadableFileIsMovedAsideAndTheListStartsEmpty_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");
    const QByteArray good = FileText(ListOf(2));
    QByteArray oldVersion = good;
    oldVersion.replace("\"version\": 1", "\"version\": 0");
    QByteArray notANumber = good;
    notANumber.replace("\"bits\": \"8000:0000000000000000\"",
                       "\"bits\": \"7fff:c000000000000000\"");
    const QByteArray longLabel(phasomat::calc::kMaxLabelBytes + 1, 'x');
    const QByteArray longLine(phasomat::calc::kMaxLineBytes + 1, 'x');

    QTest::newRow("truncated") << good.left(good.size() / 2) << "die Datei ist abgeschnitten";
    QTest::newRow("not JSON") << QByteArray("Z= 1,0 +j 2,0") << "die Datei ist kein JSON";
    QTest::newRow("wrong version") << oldVersion << "die Formatversion 0 ist unbekannt";
    QTest::newRow("not a number") << notANumber << "Zeile 1: „phi“ ist keine Zahl";
    QTest::newRow("102 lines") << FileText(ListOf(102)) << "mehr als 101 Zeilen";
    QTest::newRow("label too long")
        << QByteArray(R"({"version":1,"zeilen":[{"zeile":"Z","merker":")" + longLabel + "\"}]}")
        << "Zeile 1: „merker“ ist zu lang";
    QTest::newRow("line too long")
        << QByteArray(R"({"version":1,"zeilen":[{"zeile":")" + longLine + "\"}]}")
        << "Zeile 1: „zeile“ ist zu lang";
    // Refused by its size before a byte of it is read.
    QTest::newRow("file too large") << QByteArray() << "die Datei ist zu groß";
}

// The file is moved aside whole under a name that says so, the list starts empty, the
// message names the kept file, and the next change writes a new list beside it.
void MemoryStoreTest::unreadableFileIsMovedAsideAndTheListStartsEmpty() {
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    WriteSavedFile(text);
    if (text.isEmpty()) {
        QFile file(SavedFile());
        QVERIFY(file.resize(phasomat::calc::kMaxSavedListBytes + 1));  // sparse, at once
    }
    const qint64 size = QFileInfo(SavedFile()).size();

    StartedWindow window;
    QCOMPARE(window.driver.ListLines(), QStringList());
    const QStringList kept = KeptFiles();
    QCOMPARE(kept.size(), 1);
    const QString keptPath = DataFolder() + "/" + kept[0];
    QCOMPARE(QFileInfo(keptPath).size(), size);
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Die gesicherte Speicherliste konnte nicht gelesen werden: " + problem +
                         ". Sie wurde unverändert als „" + keptPath +
                         "“ aufbewahrt; die Liste beginnt leer."));

    window.driver.Drag("Edit_Real", "ListBox1");
    QCOMPARE(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines.size(), 1u);
    QCOMPARE(KeptFiles(), kept);
    QCOMPARE(window.storeMessages.Shown.size(), 1);
}

// A list from a newer program is kept aside like any unreadable one, and the message says how
// to get it back, since this program starts empty.
void MemoryStoreTest::newerFormatSaysWhereTheFileIsAndHowToGetItBack() {
    QByteArray text = FileText(ListOf(2));
    text.replace("\"version\": 1", "\"version\": 2");
    WriteSavedFile(text);

    StartedWindow window;
    QCOMPARE(window.driver.ListLines(), QStringList());
    const QStringList kept = KeptFiles();
    QCOMPARE(kept.size(), 1);
    const QString keptPath = DataFolder() + "/" + kept[0];
    QFile keptFile(keptPath);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), text);
    QCOMPARE(window.storeMessages.Shown,
             QStringList("Die gesicherte Speicherliste konnte nicht gelesen werden: die "
                         "Formatversion 2 ist neuer als dieses Programm. Sie wurde unverändert als "
                         "„" +
                         keptPath +
                         "“ aufbewahrt; die Liste beginnt leer. Die Datei lässt sich mit der "
                         "neueren Phasomat-Version weiter verwenden: Phasomat beenden, „" +
                         keptPath + "“ wieder in „" + SavedFile() +
                         "“ umbenennen (was hier inzwischen gesichert wurde, wird dabei ersetzt) "
                         "und die neuere Version starten."));
}

// A folder where the file belongs is renamed whole, under a name that does not pretend to be a
// JSON file, the message says where it went, and the list is saved again where it belongs.
void MemoryStoreTest::folderInPlaceOfTheFileIsRenamedWithItsContent() {
    QVERIFY(QDir().mkpath(SavedFile()));
    QFile inside(SavedFile() + "/notiz.txt");
    QVERIFY(inside.open(QIODevice::WriteOnly) && inside.write("bleibt") == 6);
    inside.close();

    StartedWindow window;
    QCOMPARE(window.driver.ListLines(), QStringList());
    const QStringList kept = QDir(DataFolder()).entryList({"speicher.*"}, QDir::Dirs);
    QCOMPARE(kept.size(), 1);
    QVERIFY2(kept[0].startsWith("speicher.ordner-") && !kept[0].endsWith(".json"),
             qPrintable(kept[0]));
    const QString keptPath = DataFolder() + "/" + kept[0];
    QFile keptNote(keptPath + "/notiz.txt");
    QVERIFY(keptNote.open(QIODevice::ReadOnly));
    QCOMPARE(keptNote.readAll(), "bleibt");
    QCOMPARE(window.storeMessages.Shown,
             QStringList("An der Stelle der gesicherten Speicherliste „" + SavedFile() +
                         "“ lag ein Ordner. Er wurde mit seinem Inhalt unverändert in „" +
                         keptPath + "“ umbenannt; die Liste beginnt leer und wird wieder in „" +
                         SavedFile() + "“ gesichert."));

    window.driver.Drag("Edit_Real", "ListBox1");
    QCOMPARE(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines.size(), 1u);
    QCOMPARE(window.storeMessages.Shown.size(), 1);
}

void MemoryStoreTest::lockIsJudgedByItsOwner_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("doubt");  // empty when the program judges the lock itself
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("saves");
    const QByteArray otherHost = LockNaming(4242, "phasomat", "anderer-rechner");
    const QString otherHostDoubt = "die der Rechner „anderer-rechner“ angelegt hat";
    const QString unreadable = "deren Inhalt sich nicht lesen lässt";

    QTest::newRow("another host, taken over") << otherHost << otherHostDoubt << true << true;
    QTest::newRow("another host, left alone") << otherHost << otherHostDoubt << false << false;
    QTest::newRow("empty") << QByteArray() << unreadable << true << true;
    QTest::newRow("garbage") << QByteArray("\xff\xfe\0kein Prozess\n\n") << unreadable << true
                             << true;
    QTest::newRow("a live window of ours") << LockNaming(QCoreApplication::applicationPid(),
                                                         ThisProgram(), QSysInfo::machineHostName())
                                           << QString() << true << false;
    QTest::newRow("a dead program")
        << LockNaming(NoProcess(), ThisProgram(), QSysInfo::machineHostName()) << QString() << false
        << true;
}

// A lock left by a dead program is taken over unasked, and one of a live window of this
// program on this machine is respected. A lock whose owner cannot be judged (another machine's,
// or unreadable) is offered once, naming the lock file: taken over, the list is saved; left
// alone, nothing is saved and nothing more said.
void MemoryStoreTest::lockIsJudgedByItsOwner() {
    QFETCH(QByteArray, lock);
    QFETCH(QString, doubt);
    QFETCH(bool, answer);
    QFETCH(bool, saves);
    QVERIFY(QDir().mkpath(DataFolder()));
    const QString lockPath = SavedFile() + ".lock";
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::WriteOnly) && lockFile.write(lock) == lock.size());
    lockFile.close();

    StartedWindow window(answer);
    if (!doubt.isEmpty()) {
        QTRY_COMPARE(
            window.storeMessages.Asked,
            QStringList(
                "Die Speicherliste ist durch die Sperrdatei „" + lockPath + "“ gesperrt, " + doubt +
                ". Ob das Programm, das sie angelegt hat, noch läuft, lässt sich nicht "
                "feststellen. Soll dieses Fenster die Sperre übernehmen und die Speicherliste "
                "sichern? Das ist nur richtig, wenn kein anderes Phasomat-Fenster die Liste "
                "mehr sichert; sonst überschreiben sich die Fenster gegenseitig. Ohne Übernahme "
                "wird die Liste dieses Fensters nicht gesichert."));
    } else if (!saves) {
        QTRY_COMPARE(window.storeMessages.Shown, QStringList(kOtherWindowKeeps));
    }
    window.driver.Drag("Edit_Real", "ListBox1");
    window.driver.Drag("Edit_Phi", "ListBox1");

    QCOMPARE(window.storeMessages.Asked.size(), doubt.isEmpty() ? 0 : 1);
    QCOMPARE(window.storeMessages.Shown,
             doubt.isEmpty() && !saves ? QStringList(kOtherWindowKeeps) : QStringList());
    if (saves) {
        QCOMPARE(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines.size(), 2u);
        qint64 owner = 0;
        QVERIFY(QLockFile(lockPath).getLockInfo(&owner, nullptr, nullptr));
        QCOMPARE(owner, QCoreApplication::applicationPid());
    } else {
        QVERIFY(!QFile::exists(SavedFile()));
        QVERIFY(lockFile.open(QIODevice::ReadOnly));
        QCOMPARE(lockFile.readAll(), lock);
    }
}

// While the first window runs, the second starts with the saved list, says once, as soon as
// it is on the screen, that it saves nothing, and leaves the file alone; once the first has
// gone, its changes are saved.
void MemoryStoreTest::secondWindowReadsTheListButSavesNothing() {
    auto first = std::make_unique<StartedWindow>();
    first->driver.Drag("Edit_Real", "ListBox1");
    first->driver.Drag("Edit_Phi", "ListBox1");
    const QByteArray firstText = SavedText();

    StartedWindow second;
    QCOMPARE(second.driver.ListLines(), first->driver.ListLines());
    QTRY_COMPARE(second.storeMessages.Shown,
                 QStringList("Ein anderes Phasomat-Fenster sichert bereits die Speicherliste. "
                             "Solange es läuft, wird die Liste dieses Fensters nicht gesichert."));
    second.driver.Drag("Edit_Real", "ListBox1");
    second.driver.Click("clear_Speicher");
    QCOMPARE(SavedText(), firstText);
    QCOMPARE(second.storeMessages.Shown.size(), 1);
    QCOMPARE(first->storeMessages.Shown, QStringList());

    first.reset();
    second.driver.Drag("Edit_ZBetrag", "ListBox1");
    QVERIFY(SameLines(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines,
                      second.driver.Window().MemoryLines()));
    QCOMPARE(second.storeMessages.Shown.size(), 1);
}

void MemoryStoreTest::twoWindowsLoseNothingOfEither_data() {
    QTest::addColumn<bool>("ownAdded");  // the second window has a line the first never had
    QTest::addColumn<bool>("append");    // the answer to the question
    QTest::newRow("own lines appended") << true << true;
    QTest::newRow("saved list taken, own kept aside") << true << false;
    QTest::newRow("nothing of its own: taken unasked") << false << false;
}

// The first window saves, the second starts with its list and changes its own, the first
// saves more and closes. The second's next change writes nothing over the first's later list:
// it is taken unasked when the second added nothing of its own; else the user chooses between
// the saved lines followed by the second's new ones, and the saved list with the second's own
// kept aside in a file.
void MemoryStoreTest::twoWindowsLoseNothingOfEither() {
    QFETCH(bool, ownAdded);
    QFETCH(bool, append);
    auto first = std::make_unique<StartedWindow>();
    first->driver.Drag("Edit_Real", "ListBox1");
    StartedWindow second(append);
    QTRY_COMPARE(second.storeMessages.Shown, QStringList(kOtherWindowKeeps));
    first->driver.Drag("Edit_Phi", "ListBox1");
    const std::vector<MemoryRecord> firstLines = first->driver.Window().MemoryLines();
    second.driver.TypeInto("Edit_Real", "7");
    second.driver.Drag("Edit_Real", "ListBox1");
    first.reset();

    if (ownAdded) {
        second.driver.Drag("Edit_ZBetrag", "ListBox1");
    } else {
        second.driver.Click("clear_Speicher");
    }
    QCOMPARE(second.storeMessages.Asked.size(), ownAdded ? 1 : 0);
    if (ownAdded) {
        QCOMPARE(second.storeMessages.Asked[0],
                 "Ein anderes Phasomat-Fenster hat die Speicherliste gesichert, nachdem dieses "
                 "Fenster sie gelesen hat. „Eigenen Stand anhängen“: die gesicherten Einträge "
                 "bleiben, die neuen dieses Fensters kommen dahinter. „Gespeicherten Stand "
                 "übernehmen“: dieses Fenster zeigt die gesicherte Liste, seine eigene wird in "
                 "einer Datei daneben aufbewahrt.");
    }
    const std::vector<MemoryRecord> shown = second.driver.Window().MemoryLines();
    QVERIFY(SameLines(SavedLines(), shown));
    QVERIFY(SameLines({shown.begin(), shown.begin() + 2}, firstLines));
    QCOMPARE(shown.size(), append ? 4u : 2u);
    if (append) {
        QCOMPARE(shown[2].Text.substr(0, 5), "Z= 7,");
    }
    const QStringList aside = OwnListsAside();
    QCOMPARE(aside.size(), ownAdded && !append ? 1 : 0);
    if (!aside.isEmpty()) {
        QFile keptFile(DataFolder() + "/" + aside[0]);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        const auto kept = phasomat::calc::ReadSavedList(keptFile.readAll().toStdString()).Lines;
        QCOMPARE(kept.size(), 3u);
        QVERIFY(SameLines({kept.begin(), kept.begin() + 1}, {firstLines[0]}));
        QCOMPARE(second.storeMessages.Shown,
                 QStringList({kOtherWindowKeeps,
                              "Dieses Fenster zeigt jetzt die gesicherte Speicherliste. Seine "
                              "bisherige Liste wurde als „" +
                                  keptFile.fileName() + "“ aufbewahrt."}));
    } else {
        QCOMPARE(second.storeMessages.Shown, QStringList(kOtherWindowKeeps));
    }
    // From here on the second window is the one that writes.
    second.driver.Drag("Edit_Phi", "ListBox1");
    QVERIFY(SameLines(SavedLines(), second.driver.Window().MemoryLines()));
}

// Appending would make the list longer than it may be: nothing is asked, the window takes the
// saved list and its own is kept aside whole.
void MemoryStoreTest::ownLinesThatDoNotFitAreKeptAsideUnasked() {
    WriteSavedFile(FileText(ListOf(phasomat::calc::MemoryList::kMaxLines - 1)));
    auto first = std::make_unique<StartedWindow>();
    StartedWindow second(true);
    QTRY_COMPARE(second.storeMessages.Shown, QStringList(kOtherWindowKeeps));
    first->driver.Drag("Edit_Real", "ListBox1");
    second.driver.Drag("Edit_Phi", "ListBox1");
    first.reset();

    second.driver.TypeInto("Edit_Merker", "anders");
    second.driver.ClickLine(0);
    second.driver.Click("Button1");
    QCOMPARE(second.storeMessages.Asked, QStringList());
    const QStringList aside = OwnListsAside();
    QCOMPARE(aside.size(), 1);
    const QString keptPath = DataFolder() + "/" + aside[0];
    QCOMPARE(second.storeMessages.Shown,
             QStringList({kOtherWindowKeeps,
                          "Ein anderes Phasomat-Fenster hat die Speicherliste gesichert, nachdem "
                          "dieses Fenster sie gelesen hat, und die neuen Einträge dieses Fensters "
                          "passen nicht mehr dahinter (höchstens 101 Zeilen). Dieses Fenster "
                          "zeigt jetzt die gesicherte Liste; seine bisherige wurde als „" +
                              keptPath + "“ aufbewahrt."}));
    QCOMPARE(SavedLines().size(), 101u);
    QVERIFY(SameLines(SavedLines(), second.driver.Window().MemoryLines()));
    QFile keptFile(keptPath);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    const auto kept = phasomat::calc::ReadSavedList(keptFile.readAll().toStdString()).Lines;
    QCOMPARE(kept.size(), 101u);
    QCOMPARE(kept[0].Label, "anders");
}

void MemoryStoreTest::readOnlyFolderIsToldOnceAndTriedAgain_data() {
    QTest::addColumn<QByteArray>("lock");  // left in the folder, none when empty
    QTest::newRow("no lock") << QByteArray();
    QTest::newRow("a dead program's lock")
        << LockNaming(NoProcess(), ThisProgram(), QSysInfo::machineHostName());
}

// The saved list is read from a folder that cannot be written; every change fails to save,
// which is said once, the window keeps its list, and the change after the folder has become
// writable again saves it. A lock that cannot be removed there is no other window's.
void MemoryStoreTest::readOnlyFolderIsToldOnceAndTriedAgain() {
    QFETCH(QByteArray, lock);
    WriteSavedFile(FileText(ListOf(1)));
    if (!lock.isEmpty()) {
        QFile lockFile(SavedFile() + ".lock");
        QVERIFY(lockFile.open(QIODevice::WriteOnly) && lockFile.write(lock) == lock.size());
    }
    const QByteArray savedText = SavedText();
    QVERIFY(OverridePermissions(false));
    QVERIFY(chmod(QFile::encodeName(DataFolder()).constData(), 0555) == 0);
    const auto restore = qScopeGuard([this] {
        chmod(QFile::encodeName(DataFolder()).constData(), 0755);
        OverridePermissions(true);
    });

    StartedWindow window;
    QCOMPARE(window.driver.ListLines().size(), 1);
    window.driver.Drag("Edit_Real", "ListBox1");
    window.driver.Drag("Edit_Phi", "ListBox1");
    QCOMPARE(window.driver.ListLines().size(), 3);
    QCOMPARE(SavedText(), savedText);
    QCOMPARE(window.storeMessages.Shown.size(), 1);
    QVERIFY2(window.storeMessages.Shown[0].startsWith("Die Speicherliste konnte nicht in „" +
                                                      SavedFile() + "“ gesichert werden ("),
             qPrintable(window.storeMessages.Shown[0]));
    QVERIFY(window.storeMessages.Shown[0].endsWith(
        "Die Liste im Fenster bleibt, wie sie ist; bei der nächsten Änderung wird es erneut "
        "versucht."));
    QVERIFY2(window.storeMessages.Shown[0].contains("(der Ordner „" + DataFolder() +
                                                    "“ ist schreibgeschützt)"),
             qPrintable(window.storeMessages.Shown[0]));

    QVERIFY(chmod(QFile::encodeName(DataFolder()).constData(), 0755) == 0);
    window.driver.Drag("Edit_ZBetrag", "ListBox1");
    QCOMPARE(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines.size(), 4u);
    QCOMPARE(window.storeMessages.Shown.size(), 1);
}

// Off: the file goes at once, no change is saved, and the next start begins empty, also
// after a restart of the program, which reads the choice from the configuration folder.
// On again: the list is saved at once.
void MemoryStoreTest::turningKeepingOffRemovesTheFile() {
    {
        StartedWindow window;
        window.driver.Drag("Edit_Real", "ListBox1");
        QVERIFY(QFile::exists(SavedFile()));
        window.store.SetKeepsList(false, window.driver.Window().MemoryLines());
        QVERIFY(!QFile::exists(SavedFile()));
        window.driver.Drag("Edit_Real", "ListBox1");
        QVERIFY(!QFile::exists(SavedFile()));
    }
    QSettings settings(folders_->filePath("config/phasomat/phasomat.conf"), QSettings::IniFormat);
    QCOMPARE(settings.value("Speicher/DauerhaftSichern"), QVariant(false));
    StartedWindow next;
    QVERIFY(!next.store.KeepsList());
    QCOMPARE(next.driver.ListLines(), QStringList());
    next.driver.Drag("Edit_Phi", "ListBox1");
    next.store.SetKeepsList(true, next.driver.Window().MemoryLines());
    QVERIFY(SameLines(phasomat::calc::ReadSavedList(SavedText().toStdString()).Lines,
                      next.driver.Window().MemoryLines()));
    QCOMPARE(next.storeMessages.Shown, QStringList());
}

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kWriteBeyondLimit) == 0) {
        return SaveBeyondTheFileSizeLimit(argc, argv);
    }
    QApplication application(argc, argv);
    MemoryStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "memory_store_test.moc"
