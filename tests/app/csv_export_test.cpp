// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <string>
#include <vector>

#include "app/persistence/csv_export.h"
#include "calc/memory_list.h"
#include "core/extended_bits.h"
#include "core/str_to_zahl.h"

using phasomat::Extended;
using phasomat::operator""_x;
using phasomat::calc::MemoryRecord;

namespace {

// RFC 4180 read plainly: fields split at the separator outside quotes, "" inside quotes
// standing for one quote, rows ending in CR LF outside quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text, char separator) {
    // Reading starts with one row of one empty field, so there is always a current field to append
    // to, and an empty field still counts.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = rows.back().back();
        // The doubled quote has to be tested before the single one, which would only switch
        // quoting off and on again and lose the character. """zitiert""" is read as open, quote,
        // zitiert, quote, close.
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            rows.back().emplace_back();
        } else if (!quoted && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.emplace_back(1);
            ++i;
        } else {
            field += c;
        }
    }
    rows.pop_back();  // behind the last CR LF
    return rows;
}

}  // namespace

// The CSV file as written to disk, read back: every value to the bit, every label and line
// as it was, in both kinds of regional settings.
class CsvExportTest : public QObject {
    Q_OBJECT
private slots:
    void fileReadsBackExactly_data();
    void fileReadsBackExactly();
    void failedWriteGivesTheReason();
};

void CsvExportTest::fileReadsBackExactly_data() {
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<char>("fieldSeparator");
    QTest::newRow("German") << "," << ';';
    QTest::newRow("English") << "." << ',';
}

void CsvExportTest::fileReadsBackExactly() {
    QFETCH(QString, decimalSeparator);
    QFETCH(char, fieldSeparator);
    using Limits = std::numeric_limits<Extended>;
    // Each label tries one case: empty, either field separator, quotes, a line break inside a
    // field, and a character beyond ASCII.
    const std::string labels[] = {"", "Motor; 1", "a,b", "\"zitiert\"", "zwei\r\nZeilen", "Öl"};
    // Zero and minus zero differ only in the sign bit, and 1e-4000 lies far below what a double
    // can hold.
    const Extended values[] = {0,
                               -0.0_x,
                               phasomat::checked::Div(1, 3),
                               -Limits::max(),
                               Limits::denorm_min(),
                               1e-4000_x,
                               31.622776601683793_x};
    std::vector<MemoryRecord> lines;
    // Seven values and six labels have no common factor, so all 42 pairs come up within the 101
    // lines; i = 8 takes value 1 and label 2.
    for (int i = 0; i < 101; ++i) {
        using namespace phasomat::checked;
        const Extended x = Div(values[i % std::size(values)], i + 1);
        lines.push_back({{x, -x, Div(x, 7), Sub(i, x)},
                         "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949",
                         labels[i % std::size(labels)]});
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("speicher.csv");

    // An empty string means the file was written; otherwise it holds the reason.
    QCOMPARE(WriteMemoryCsv(path, lines, decimalSeparator), QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto rows = ReadCsv(file.readAll().toStdString(), fieldSeparator);
    // The counts are compared first, since QCOMPARE leaves the test on a mismatch and the indexing
    // below relies on them.
    QCOMPARE(rows.size(), lines.size() + 1);
    QCOMPARE(rows[0],
             (std::vector<std::string>{"Nr", "Merker", "Re", "Im", "Betrag", "Phi", "Zeile"}));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string>& row = rows[i + 1];
        QCOMPARE(row.size(), 7u);
        QCOMPARE(row[0], std::to_string(i + 1));
        QCOMPARE(row[1], lines[i].Label);
        QCOMPARE(row[6], phasomat::calc::ShownLine(lines[i]));
        const Extended written[] = {lines[i].Value.Re(), lines[i].Value.Im(),
                                    lines[i].Value.Betrag(), lines[i].Value.Phi()};
        for (int column = 0; column < 4; ++column) {
            // StrToZahl is not told which decimal separator to expect, so the text itself is
            // checked for the right one.
            QVERIFY(row[2 + column].find(decimalSeparator.toStdString()) != std::string::npos);
            Extended read = 0;
            QVERIFY(phasomat::StrToZahl(row[2 + column], read));
            // Comparing with == would let minus zero pass as zero; the bits tell them apart.
            QVERIFY2(phasomat::BitsOf(read) == phasomat::BitsOf(written[column]),
                     row[2 + column].c_str());
        }
    }
}

void CsvExportTest::failedWriteGivesTheReason() {
    QTemporaryDir folder;
    // The new temporary folder has no subfolders, so the file cannot be opened; the empty list
    // rules out the lines as the cause.
    QVERIFY(!WriteMemoryCsv(folder.filePath("kein/Ordner/speicher.csv"), {}, ",").isEmpty());
}

QTEST_GUILESS_MAIN(CsvExportTest)
#include "csv_export_test.moc"
