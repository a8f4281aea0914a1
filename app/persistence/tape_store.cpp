// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/tape_store.h"

#include "calc/expression/tape_format.h"

namespace {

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
    };
}

}  // namespace

TapeStore::TapeStore(ErrorDisplay& messages, MemoryStore& keeping)
    : keeping_(keeping),
      file_(messages, QStringLiteral("rechenstreifen"), TapeTexts(),
            static_cast<qint64>(phasomat::calc::kMaxSavedTapeBytes)) {
    // Turned on again, the tape is saved at its next change.
    keeping_.FollowKeeping([this](bool keep) {
        if (!keep) {
            file_.Remove();
        }
    });
}

std::vector<std::string> TapeStore::Open() {
    if (!keeping_.KeepsList()) {
        return {};
    }
    std::vector<std::string> inputs;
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
    return inputs;
}

void TapeStore::Save(const phasomat::calc::Tape& tape) {
    if (keeping_.KeepsList()) {
        file_.Save(QByteArray::fromStdString(phasomat::calc::WriteSavedTape(tape)));
    }
}
