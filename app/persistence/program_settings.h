// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// The program's choices in $XDG_CONFIG_HOME/phasomat/phasomat.conf, read and written here
// only: whether the user's data is kept across runs, and where the Rechenstreifen was left.
// Every change is written to the disk at once.
class ProgramSettings {
public:
    ProgramSettings();

    // "Speicher dauerhaft sichern", on unless turned off.
    bool KeepsList() const;
    void SetKeepsList(bool keep);

    // Whether the Rechenstreifen was shown, in a window of its own, and that window's place.
    bool TapeShown() const;
    void SetTapeShown(bool shown);
    bool TapeFloating() const;
    void SetTapeFloating(bool floating);
    QByteArray TapeGeometry() const;
    void SetTapeGeometry(const QByteArray& geometry);

    // The Frequenzgang window's range and view, as the user last set them.
    struct FrequencyChoices {
        QString From = "10";
        QString To = "100k";
        bool Linear = false;
        int Density = 50;  // points a decade, or in all on a linear scale
        bool Locus = false;
        bool LinearMagnitude = false;
        int Reference = 0;  // what −3 dB is measured from, as frequency::DecibelReference
    };
    FrequencyChoices Frequency() const;
    void SetFrequency(const FrequencyChoices& choices);

private:
    // Each change is on disk at once, so that a killed program loses none.
    void Write(const QString& key, const QVariant& value);

    QSettings settings_;
};
