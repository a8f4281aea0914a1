// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/program_settings.h"

#include <QStandardPaths>

namespace {

// Keeps each choice under a fixed key in one INI file: a getter reads its key, with a fallback
// where the file lacks it, and a setter ends in Write, which syncs to the disk. Existing files
// hold these keys, so renaming one makes the saved choice read as its default.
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

// setValue alone changes only the copy in memory, which QSettings writes out at some later time;
// sync writes it now.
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

// Without a saved place the variant is invalid and this gives an empty array.
QByteArray ProgramSettings::TapeGeometry() const {
    return settings_.value(kTapeGeometryKey).toByteArray();
}

void ProgramSettings::SetTapeGeometry(const QByteArray& geometry) {
    Write(kTapeGeometryKey, geometry);
}

ProgramSettings::FrequencyChoices ProgramSettings::Frequency() const {
    // The defaults come from the struct's own initialisers, so a missing Von reads as "10" and a
    // missing Punkte as 50. They stand in only for a missing key: a Punkte that is no number reads
    // as 0.
    const FrequencyChoices defaults;
    FrequencyChoices choices;
    choices.From = settings_.value("Frequenzgang/Von", defaults.From).toString();
    choices.To = settings_.value("Frequenzgang/Bis", defaults.To).toString();
    choices.Linear = settings_.value("Frequenzgang/Linear", defaults.Linear).toBool();
    choices.Density = settings_.value("Frequenzgang/Punkte", defaults.Density).toInt();
    choices.Locus = settings_.value("Frequenzgang/Ortskurve", defaults.Locus).toBool();
    choices.LinearMagnitude =
        settings_.value("Frequenzgang/BetragLinear", defaults.LinearMagnitude).toBool();
    choices.Reference = settings_.value("Frequenzgang/Bezug", defaults.Reference).toInt();
    return choices;
}

void ProgramSettings::SetFrequency(const FrequencyChoices& choices) {
    settings_.setValue("Frequenzgang/Von", choices.From);
    settings_.setValue("Frequenzgang/Bis", choices.To);
    settings_.setValue("Frequenzgang/Linear", choices.Linear);
    settings_.setValue("Frequenzgang/Punkte", choices.Density);
    settings_.setValue("Frequenzgang/Ortskurve", choices.Locus);
    settings_.setValue("Frequenzgang/BetragLinear", choices.LinearMagnitude);
    // The last value goes through Write, whose one sync puts all seven on the disk together.
    Write("Frequenzgang/Bezug", choices.Reference);
}
