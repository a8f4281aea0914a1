// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_csv.h"

#include "calc/csv_rows.h"
#include "calc/memory_list.h"
#include "core/round_trip_text.h"

namespace phasomat::calc {

// Writes the memory list as a table, a header and then one row per record in list order, so an
// empty list gives the header alone. The four numbers come from the stored value, not from the
// line's text, and so keep digits that the display style may have dropped.
std::string MemoryCsv(const std::vector<MemoryRecord>& lines, std::string_view decimalSeparator) {
    CsvRows csv(decimalSeparator);
    csv.Row({"Nr", "Merker", "Re", "Im", "Betrag", "Phi", "Zeile"});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MemoryRecord& line = lines[i];
        const Phasor& value = line.Value;
        csv.Row({std::to_string(i + 1), line.Label, RoundTripText(value.Re(), decimalSeparator),
                 RoundTripText(value.Im(), decimalSeparator),
                 RoundTripText(value.Betrag(), decimalSeparator),
                 RoundTripText(value.Phi(), decimalSeparator), ShownLine(line)});
    }
    return csv.Text();
}

}  // namespace phasomat::calc
