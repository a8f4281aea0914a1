// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

#include "tests/app/full_disk.h"

namespace full_disk {

// The two ways a disk is full, as rows of a data-driven test with the column "failing".
inline void AddFailingRows() {
    QTest::addColumn<int>("failing");
    QTest::newRow("writes fail") << int(Failing::Writes);
    QTest::newRow("the sync fails") << int(Failing::Syncs);
}

}  // namespace full_disk
