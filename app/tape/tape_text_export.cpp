// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_text_export.h"

#include "app/persistence/atomic_file.h"
#include "app/persistence/export_path.h"
#include "calc/expression/tape_format.h"

// Saves a tape as a text file at a place the user picks. ExportTapeText() asks for the path and
// passes it to WriteTapeText(), whose returned text is empty on success; otherwise it becomes part
// of the error shown.
QString WriteTapeText(const QString& path, const phasomat::calc::Tape& tape) {
    return WriteAtomically(path, QByteArray::fromStdString(phasomat::calc::TapeAsText(tape)));
}

void ExportTapeText(QWidget* parent, const phasomat::calc::Tape& tape, ErrorDisplay& messages) {
    const QString path =
        AskExportPath(parent, QStringLiteral("Rechenstreifen als Text exportieren"),
                      QStringLiteral("rechenstreifen.txt"),
                      QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"));
    if (path.isEmpty()) {
        return;  // cancelled
    }
    const QString failure = WriteTapeText(path, tape);
    if (!failure.isEmpty()) {
        // Both places are filled in one pass, so a "%2" within the path stays as it is.
        messages.ShowError(
            QStringLiteral("Der Rechenstreifen konnte nicht als Text in „%1“ gespeichert werden "
                           "(%2).")
                .arg(path, failure));
    }
}
