// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/tape_store.h"

#include <functional>

#include "app/persistence/other_window_save.h"
#include "calc/expression/tape_format.h"

namespace {

// Keeps the tape's input lines in a file of their own, under the switch that MemoryStore holds.
// Open fills read_ with the saved inputs and claims the file; Save compares the tape with read_ if
// another window has saved meanwhile, and may return inputs to load in its place. Turning the
// switch off removes the file through a follower registered with MemoryStore. The texts here are
// the memory list's in the tape's words, with the same placeholders in the same order.
KeptFileTexts TapeTexts() {
    return {
        .otherWindowKeeps = QStringLiteral(
            "Ein anderes Phasomat-Fenster sichert bereits den Rechenstreifen. Solange es läuft, "
            "wird der Rechenstreifen dieses Fensters nicht gesichert."),
        .keptAside = QStringLiteral("Der gesicherte Rechenstreifen konnte nicht gelesen werden: "
                                    "%1. Er wurde unverändert als „%2“ aufbewahrt; der "
                                    "Rechenstreifen beginnt leer."),
        .leftInPlace = QStringLiteral("Der gesicherte Rechenstreifen „%1“ konnte nicht gelesen "
                                      "werden: %2. Der Rechenstreifen beginnt leer und wird "
                                      "nicht gesichert, damit die Datei erhalten bleibt."),
        .writeFailed = QStringLiteral("Der Rechenstreifen konnte nicht in „%1“ gesichert werden "
                                      "(%2). Der Rechenstreifen im Fenster bleibt, wie er ist; "
                                      "bei der nächsten Änderung wird es erneut versucht."),
        .removeFailed =
            QStringLiteral("Der gesicherte Rechenstreifen „%1“ konnte nicht gelöscht werden (%2)."),
        .foreignLock = QStringLiteral(
            "Der Rechenstreifen ist durch die Sperrdatei „%1“ gesperrt, %2. Ob das Programm, das "
            "sie angelegt hat, noch läuft, lässt sich nicht feststellen. Soll dieses Fenster die "
            "Sperre übernehmen und den Rechenstreifen sichern? Das ist nur richtig, wenn kein "
            "anderes Phasomat-Fenster ihn mehr sichert; sonst überschreiben sich die Fenster "
            "gegenseitig. Ohne Übernahme wird der Rechenstreifen dieses Fensters nicht "
            "gesichert."),
        .folderAside = QStringLiteral(
            "An der Stelle des gesicherten Rechenstreifens „%1“ lag ein Ordner. Er wurde mit "
            "seinem Inhalt unverändert in „%2“ umbenannt; der Rechenstreifen beginnt leer und "
            "wird wieder in „%1“ gesichert."),
        .otherWindowSaved = QStringLiteral(
            "Ein anderes Phasomat-Fenster hat den Rechenstreifen gesichert, nachdem dieses "
            "Fenster ihn gelesen hat. „Eigenen Stand anhängen“: die gesicherten Zeilen bleiben, "
            "die neuen dieses Fensters kommen dahinter. „Gespeicherten Stand übernehmen“: dieses "
            "Fenster zeigt den gesicherten Rechenstreifen, sein eigener wird in einer Datei "
            "daneben aufbewahrt."),
        .ownKeptAside = QStringLiteral(
            "Dieses Fenster zeigt jetzt den gesicherten Rechenstreifen. Sein bisheriger wurde "
            "als „%1“ aufbewahrt."),
        .ownDoesNotFit = QStringLiteral(
            "Ein anderes Phasomat-Fenster hat den Rechenstreifen gesichert, nachdem dieses "
            "Fenster ihn gelesen hat, und die neuen Zeilen dieses Fensters passen nicht mehr "
            "dahinter (höchstens 10.000 Zeilen). Dieses Fenster zeigt jetzt den gesicherten "
            "Rechenstreifen; sein bisheriger wurde als „%1“ aufbewahrt."),
    };
}

}  // namespace

TapeStore::TapeStore(ErrorDisplay& messages, MemoryStore& keeping)
    : keeping_(keeping),
      file_(messages, QStringLiteral("rechenstreifen"), TapeTexts(),
            static_cast<qint64>(phasomat::calc::kMaxSavedTapeBytes)) {
    // Turned on again, the tape is saved at its next change.
    keeping_.FollowKeeping([this](bool keep) {
        // The lambda holds `this` and stays registered for good, so this store must live as long
        // as the switch can be turned. It runs after MemoryStore has changed the setting, so
        // KeepsList() already gives the new state.
        if (!keep) {
            file_.Remove();
        }
    });
}

std::vector<std::string> TapeStore::Open() {
    if (!keeping_.KeepsList()) {
        return {};
    }
    // The reader fills read_ itself through this alias, so that what Open returns and what Save
    // compares against start out equal.
    std::vector<std::string>& inputs = read_;
    // Cleared first, since a file with a problem leaves the inputs untouched; a second Open would
    // otherwise give the earlier ones again.
    inputs.clear();
    file_.Open([&inputs](const QByteArray& text) {
        phasomat::calc::SavedTapeReading reading =
            phasomat::calc::ReadSavedTape(std::string_view(text.constData(), text.size()));
        if (reading.Problem.empty()) {
            inputs = std::move(reading.Inputs);
        }
        return QString::fromStdString(reading.Problem);
    });
    // The tape is opened when first shown, after the start: it claims its file at once.
    file_.Claim();
    // A copy goes out, as read_ must stay for Save.
    return inputs;
}

std::optional<std::vector<std::string>> TapeStore::Save(const phasomat::calc::Tape& tape) {
    if (!keeping_.KeepsList()) {
        return {};
    }
    // Gives inputs and problem as a pair; SaveBesideOtherWindows uses the inputs only when the
    // problem is empty, and otherwise settles the problem and saves this tape.
    const auto parse = [](const QByteArray& text) {
        phasomat::calc::SavedTapeReading reading =
            phasomat::calc::ReadSavedTape(std::string_view(text.constData(), text.size()));
        return std::pair(std::move(reading.Inputs), QString::fromStdString(reading.Problem));
    };
    // Lines are compared by their exact input text, so 1+2 and 1 + 2 are two different lines. A
    // merged tape of exactly kMaxTapeLines still fits. The ownDoesNotFit text spells the limit out
    // as a number, so it must change together with the constant.
    return SaveBesideOtherWindows(file_, read_, tape.Inputs(),
                                  QByteArray::fromStdString(phasomat::calc::WriteSavedTape(tape)),
                                  phasomat::calc::kMaxTapeLines, parse, std::equal_to<>());
}
