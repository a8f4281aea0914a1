// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/about_box.h"

#include "app/help/program_info.h"
#include "phasomat_version.h"

// Fills a message box with the program's name, version, description and licence and returns it
// without showing it. The parent deletes the box with itself; with a null parent that falls to the
// caller.
QMessageBox* MakeAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(QStringLiteral("Über Phasomat"));
    box->setIcon(QMessageBox::Information);
    box->setTextFormat(Qt::PlainText);
    box->setText(QStringLiteral("Phasomat %1").arg(QLatin1String(kPhasomatVersion)));
    box->setInformativeText(
        QStringLiteral("%1.\n\nLizenz: %2 (GPL-3.0-or-later).")
            .arg(QString::fromUtf8(kProgramDescription), QString::fromUtf8(kLicenceName)));
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}
