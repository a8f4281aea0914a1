// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/csv_export.h"

#include "app/persistence/atomic_file.h"
#include "app/persistence/export_path.h"
#include "calc/memory_csv.h"

// Turns the memory list into CSV text and has WriteAtomically put it in place whole; the export
// with a dialog asks for the path first and shows a failure to the user.
QString WriteMemoryCsv(const QString& path, const std::vector<phasomat::calc::MemoryRecord>& lines,
                       const QString& decimalSeparator) {
    return WriteAtomically(path, QByteArray::fromStdString(phasomat::calc::MemoryCsv(
                                     lines, decimalSeparator.toStdString())));
}

void ExportMemoryCsv(QWidget* parent, const std::vector<phasomat::calc::MemoryRecord>& lines,
                     const QString& decimalSeparator, ErrorDisplay& messages) {
    const QString path = AskExportPath(parent, QStringLiteral("Speicherliste als CSV exportieren"),
                                       QStringLiteral("speicher.csv"),
                                       QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    if (path.isEmpty()) {
        return;  // cancelled
    }
    const QString failure = WriteMemoryCsv(path, lines, decimalSeparator);
    if (!failure.isEmpty()) {
        // Both values go in with one arg call, so that a "%2" within the path is kept as text;
        // with two chained calls the reason would be put there too.
        messages.ShowError(
            QStringLiteral(
                "Die Speicherliste konnte nicht als CSV in „%1“ gespeichert werden (%2).")
                .arg(path, failure));
    }
}
