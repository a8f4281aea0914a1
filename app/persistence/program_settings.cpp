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

void ProgramSettings::Write(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    settings_.sync();
}

bool ProgramSettings::KeepsList() const {
    return settings_.value(kKeepListKey, true).toBool();
}

void ProgramSettings::SetKeepsList(bool keep) {
    Write(kKeepListKey, keep);
}

bool ProgramSettings::TapeShown() const {
    return settings_.value(kTapeShownKey, false).toBool();
}

void ProgramSettings::SetTapeShown(bool shown) {
    Write(kTapeShownKey, shown);
}

bool ProgramSettings::TapeFloating() const {
    return settings_.value(kTapeFloatingKey, false).toBool();
}

void ProgramSettings::SetTapeFloating(bool floating) {
    Write(kTapeFloatingKey, floating);
}

QByteArray ProgramSettings::TapeGeometry() const {
    return settings_.value(kTapeGeometryKey).toByteArray();
}

void ProgramSettings::SetTapeGeometry(const QByteArray& geometry) {
    Write(kTapeGeometryKey, geometry);
}
