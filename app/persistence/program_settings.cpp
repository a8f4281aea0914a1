// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/program_settings.h"

#include <QStandardPaths>

namespace {

const QString kKeepListKey = QStringLiteral("Speicher/DauerhaftSichern");
const QString kTapeShownKey = QStringLiteral("Rechenstreifen/Sichtbar");
const QString kTapeFloatingKey = QStringLiteral("Rechenstreifen/EigenesFenster");
const QString kTapeGeometryKey = QStringLiteral("Rechenstreifen/Fensterlage");

QString ProgramSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/phasomat/phasomat.conf");
}

}  // namespace

ProgramSettings::ProgramSettings() : settings_(ProgramSettingsPath(), QSettings::IniFormat) {}

bool ProgramSettings::KeepsList() const {
    return settings_.value(kKeepListKey, true).toBool();
}

void ProgramSettings::SetKeepsList(bool keep) {
    settings_.setValue(kKeepListKey, keep);
    settings_.sync();
}

bool ProgramSettings::TapeShown() const {
    return settings_.value(kTapeShownKey, false).toBool();
}

void ProgramSettings::SetTapeShown(bool shown) {
    settings_.setValue(kTapeShownKey, shown);
    settings_.sync();
}

bool ProgramSettings::TapeFloating() const {
    return settings_.value(kTapeFloatingKey, false).toBool();
}

void ProgramSettings::SetTapeFloating(bool floating) {
    settings_.setValue(kTapeFloatingKey, floating);
    settings_.sync();
}

QByteArray ProgramSettings::TapeGeometry() const {
    return settings_.value(kTapeGeometryKey).toByteArray();
}

void ProgramSettings::SetTapeGeometry(const QByteArray& geometry) {
    settings_.setValue(kTapeGeometryKey, geometry);
    settings_.sync();
}
