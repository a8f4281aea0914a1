// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_csv.h"

#include <gtest/gtest.h>

#include "calc/memory_list.h"

namespace phasomat::calc {
namespace {

TEST(MemoryCsv, SemicolonsWhereTheDecimalSeparatorIsAComma) {
    const std::vector<MemoryRecord> lines = {
        RecordOfLine("Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051   //...Motor; \"groß\"",
                     {10, 30, 0.1_x, -0.0_x}),
        RecordOfLine("Z= 0,0 +j 0,0 = 0,0 *e^j 0,0", {}),
    };
    EXPECT_EQ(MemoryCsv(lines, ","),
              "Nr;Merker;Re;Im;Betrag;Phi;Zeile\r\n"
              "1;\"Motor; \"\"groß\"\"\";1,00000000000000000000E+01;3,00000000000000000000E+01;"
              "1,00000000000000000001E-01;-0,00000000000000000000E+00;"
              "\"Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051   //...Motor; \"\"groß\"\"\"\r\n"
              "2;;0,00000000000000000000E+00;0,00000000000000000000E+00;"
              "0,00000000000000000000E+00;0,00000000000000000000E+00;"
              "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0\r\n");
}

TEST(MemoryCsv, CommasWhereTheDecimalSeparatorIsAPoint) {
    const std::vector<MemoryRecord> lines = {
        RecordOfLine("Z= 1.0 +j -2.0 = 2.236068 *e^j -63.434949   //...a,b\nc",
                     {1, -2, 0.5_x, 1e-4000_x}),
    };
    // The line feed inside the label stays a bare LF within the quotes, while the row ends in CR
    // LF. The exponent grows to four digits where needed.
    EXPECT_EQ(MemoryCsv(lines, "."),
              "Nr,Merker,Re,Im,Betrag,Phi,Zeile\r\n"
              "1,\"a,b\nc\",1.00000000000000000000E+00,-2.00000000000000000000E+00,"
              "5.00000000000000000000E-01,9.99999999999999999987E-4001,"
              "\"Z= 1.0 +j -2.0 = 2.236068 *e^j -63.434949   //...a,b\nc\"\r\n");
    // An empty list still yields the header row.
    EXPECT_EQ(MemoryCsv({}, "."), "Nr,Merker,Re,Im,Betrag,Phi,Zeile\r\n");
}

}  // namespace
}  // namespace phasomat::calc
