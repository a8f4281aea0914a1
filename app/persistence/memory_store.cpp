// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/memory_store.h"

#include "app/persistence/other_window_save.h"
#include "calc/saved_list_format.h"

namespace {

// Reads the saved memory list on a worker thread, hands it over in Open and writes the list back
// in Save, all through one KeptFile that gets its German messages here. read_ holds the list last
// taken from the file, and Save measures another window's list against it. The switch in the
// settings guards reading, claiming and saving alike. In keptAside %1 is the reason and %2 the new
// name, while in leftInPlace %1 is the file and %2 the reason.
KeptFileTexts MemoryListTexts() {
    return {
        .otherWindowKeeps = QStringLiteral(
            "Ein anderes Phasomat-Fenster sichert bereits die Speicherliste. Solange es läuft, "
            "wird die Liste dieses Fensters nicht gesichert."),
        .keptAside = QStringLiteral("Die gesicherte Speicherliste konnte nicht gelesen werden: "
                                    "%1. Sie wurde unverändert als „%2“ aufbewahrt; die Liste "
                                    "beginnt leer."),
        .leftInPlace = QStringLiteral("Die gesicherte Speicherliste „%1“ konnte nicht gelesen "
                                      "werden: %2. Die Liste beginnt leer und wird nicht "
                                      "gesichert, damit die Datei erhalten bleibt."),
        .writeFailed = QStringLiteral("Die Speicherliste konnte nicht in „%1“ gesichert werden "
                                      "(%2). Die Liste im Fenster bleibt, wie sie ist; bei der "
                                      "nächsten Änderung wird es erneut versucht."),
        .removeFailed =
            QStringLiteral("Die gesicherte Speicherliste „%1“ konnte nicht gelöscht werden (%2)."),
        .foreignLock = QStringLiteral(
            "Die Speicherliste ist durch die Sperrdatei „%1“ gesperrt, %2. Ob das Programm, das "
            "sie angelegt hat, noch läuft, lässt sich nicht feststellen. Soll dieses Fenster die "
            "Sperre übernehmen und die Speicherliste sichern? Das ist nur richtig, wenn kein "
            "anderes Phasomat-Fenster die Liste mehr sichert; sonst überschreiben sich die "
            "Fenster gegenseitig. Ohne Übernahme wird die Liste dieses Fensters nicht gesichert."),
        .folderAside = QStringLiteral(
            "An der Stelle der gesicherten Speicherliste „%1“ lag ein Ordner. Er wurde mit "
            "seinem Inhalt unverändert in „%2“ umbenannt; die Liste beginnt leer und wird wieder "
            "in „%1“ gesichert."),
        .otherWindowSaved = QStringLiteral(
            "Ein anderes Phasomat-Fenster hat die Speicherliste gesichert, nachdem dieses Fenster "
            "sie gelesen hat. „Eigenen Stand anhängen“: die gesicherten Einträge bleiben, die "
            "neuen dieses Fensters kommen dahinter. „Gespeicherten Stand übernehmen“: dieses "
            "Fenster zeigt die gesicherte Liste, seine eigene wird in einer Datei daneben "
            "aufbewahrt."),
        .ownKeptAside = QStringLiteral(
            "Dieses Fenster zeigt jetzt die gesicherte Speicherliste. Seine bisherige Liste "
            "wurde als „%1“ aufbewahrt."),
        .ownDoesNotFit = QStringLiteral(
            "Ein anderes Phasomat-Fenster hat die Speicherliste gesichert, nachdem dieses Fenster "
            "sie gelesen hat, und die neuen Einträge dieses Fensters passen nicht mehr dahinter "
            "(höchstens 101 Zeilen). Dieses Fenster zeigt jetzt die gesicherte Liste; seine "
            "bisherige wurde als „%1“ aufbewahrt."),
    };
}

}  // namespace

MemoryStore::MemoryStore(ErrorDisplay& messages)
    : file_(messages, QStringLiteral("speicher"), MemoryListTexts(),
            static_cast<qint64>(phasomat::calc::kMaxSavedListBytes)) {
    if (KeepsList()) {
        // Without the switch no worker starts and reading_ stays invalid, which Open tests. The
        // worker reads file_, so nothing may change file_ until Open has taken the result.
        reading_ = std::async(std::launch::async, [this] { return ReadList(file_); });
    }
}

// Runs on the worker or on the caller's thread, so it fills a Reading of its own and only returns
// the problem; Open hands that to Settle on its own thread.
MemoryStore::Reading MemoryStore::ReadList(const KeptFile& file) {
    Reading list;
    list.file = file.Read([&list](const QByteArray& text) {
        phasomat::calc::SavedListReading reading =
            phasomat::calc::ReadSavedList(std::string_view(text.constData(), text.size()));
        // Lines are taken only from a text that read without a problem, so a damaged file gives an
        // empty list and not a part of one.
        if (reading.Problem.empty()) {
            list.lines = std::move(reading.Lines);
        }
        return QString::fromStdString(reading.Problem);
    });
    return list;
}

std::vector<phasomat::calc::MemoryRecord> MemoryStore::Open() {
    if (!KeepsList()) {
        return {};
    }
    // Read here when keeping was turned on after the store was made, or Open comes again.
    Reading list = reading_.valid() ? reading_.get() : ReadList(file_);
    file_.Settle(list.file);
    // The copy must come before the move below, as Save later needs the list as it was read.
    read_ = list.lines;
    return std::move(list.lines);
}

void MemoryStore::ClaimList() {
    if (KeepsList()) {
        file_.Claim();
    }
}

std::optional<std::vector<phasomat::calc::MemoryRecord>> MemoryStore::Save(
    const std::vector<phasomat::calc::MemoryRecord>& lines) {
    if (!KeepsList()) {
        return {};
    }
    const auto parse = [](const QByteArray& text) {
        phasomat::calc::SavedListReading reading =
            phasomat::calc::ReadSavedList(std::string_view(text.constData(), text.size()));
        return std::pair(std::move(reading.Lines), QString::fromStdString(reading.Problem));
    };
    // Two entries are the same only if text, label and value all match: one value stored under two
    // labels makes two different entries.
    const auto same = [](const phasomat::calc::MemoryRecord& a,
                         const phasomat::calc::MemoryRecord& b) {
        return a.Text == b.Text && a.Label == b.Label && SameValue(a.Value, b.Value);
    };
    // read_ goes in by reference and is replaced when the saved lines are taken over or appended
    // to. With A, B read, A, B, C here and A, B, D saved elsewhere, appending gives A, B, D, C and
    // read_ becomes A, B, D, so that C still counts as this window's own at the next save.
    return SaveBesideOtherWindows(file_, read_, lines,
                                  QByteArray::fromStdString(phasomat::calc::WriteSavedList(lines)),
                                  phasomat::calc::MemoryList::kMaxLines, parse, same);
}

bool MemoryStore::KeepsList() const {
    return settings_.KeepsList();
}

std::optional<std::vector<phasomat::calc::MemoryRecord>> MemoryStore::SetKeepsList(
    bool keep, const std::vector<phasomat::calc::MemoryRecord>& lines) {
    // The setting is changed first, because Save returns at once while KeepsList() is false.
    settings_.SetKeepsList(keep);
    std::optional<std::vector<phasomat::calc::MemoryRecord>> instead;
    if (keep) {
        instead = Save(lines);
    } else {
        file_.Remove();
    }
    for (const auto& follower : followers_) {
        follower(keep);
    }
    return instead;
}

// There is no way to unregister, so whatever a follower captures must live as long as the switch
// can still be turned.
void MemoryStore::FollowKeeping(std::function<void(bool keep)> follower) {
    followers_.push_back(std::move(follower));
}
