// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// "Über Phasomat": name, version of the build, what it is, its licence.
QMessageBox* MakeAboutBox(QWidget* parent);
