// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "app/tape/tape_window_link.h"

class Tfrm_KomplexeRechnung;

// The Rechenstreifen's link to the calculator's form and to the phasor diagram beside it.
class FormTapeLink : public TapeWindowLink {
public:
    FormTapeLink(QMainWindow& window, Tfrm_KomplexeRechnung& form);

    phasomat::calc::TapeContext Context() const override;
    void SendToOperand(int operand, const phasomat::calc::Phasor& value) override;
    void SendToMemoryList(const phasomat::calc::Phasor& value, const QString& label) override;
    void ShowInDiagram(const phasomat::calc::TapeLine* line) override;

private:
    QMainWindow& window_;
    Tfrm_KomplexeRechnung& form_;
};
