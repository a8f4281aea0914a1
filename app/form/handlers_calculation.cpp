// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/screen_reader_announcement.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/form/accessible_texts.h"
#include "app/widgets/colours.h"
#include "calc/calculation.h"
#include "calc/spoken_text.h"
#include "core/fault.h"

using Window = Tfrm_KomplexeRechnung;
using phasomat::calc::OperandField;
using phasomat::calc::ResultField;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

void Window::BerechnenClick() {
    resultOfChosenOperation_ = true;
    phasomat::calc::Calculate(state_);
    WriteResult();
}

void Window::RunOperation(phasomat::calc::Operation operation) {
    RunShowingFaults([&] {
        resultOfChosenOperation_ = false;
        phasomat::calc::Calculate(state_, operation);
        WriteResult();
    });
}

void Window::WriteResult() {
    // A fault while writing one text leaves the fields before it with their new texts and
    // the others empty; the fields show that before the fault reaches the error box.
    try {
        phasomat::calc::WriteResultTexts(state_);
    } catch (const phasomat::Fault&) {
        ShowResult();
        throw;
    }
    ShowResult();
    // The result fields never have the focus when "=" is pressed, so nothing would be heard.
    AnnounceToScreenReader(
        phasomat::calc::ResultAnnouncement(StyleOf(state_), state_.ResultValue, state_.CalcFailed));
}

void Window::ShowResult() {
    for (ResultField field : phasomat::calc::kResultFieldsInWritingOrder) {
        ResultFieldControl(field)->SetText(Text(phasomat::calc::WrittenResultText(state_, field)));
    }
    PaintResultState();
}

void Window::PaintResultState() {
    const QColor colour = ColourOf(phasomat::calc::ResultFieldColour(state_));
    for (ResultField field : phasomat::calc::kResultFieldsInWritingOrder) {
        ResultFieldControl(field)->SetFontColour(colour);
        DescribeResultState(*ResultFieldControl(field),
                            phasomat::calc::ResultStateWords(state_, field));
    }
}

EditField* Window::ResultFieldControl(ResultField field) const {
    switch (field) {
        case ResultField::Component:
            return ui_.results.RealImag_AusTxt;
        case ResultField::Exponential:
            return ui_.results.Expotential_AusTxt1;
        case ResultField::ShownExponential:
            return ui_.results.Expotential_AusTxt2;
    }
    return ui_.results.RealImag_AusTxt;
}

void Window::RealImag_txt1DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::Operand1Component, Source);
}
void Window::Expotential_txt1DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::Operand1Exponential, Source);
}
void Window::RealImag_txt2DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::Operand2Component, Source);
}
void Window::Expotential_txt2DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::Operand2Exponential, Source);
}

// Whatever was dropped, both texts of the operand are written anew in the current display
// kind; an unchanged text raises no change notification.
void Window::DropOnOperand(OperandField target, QWidget* source) {
    try {
        phasomat::calc::LoadOperand(state_, target, DragSourceOf(source),
                                    ui_.memory.ListBox1->SelectedIndex());
    } catch (const phasomat::Fault&) {
        ShowOperandTexts(target);
        throw;
    }
    WriteOperandTexts(target);
}

void Window::LoadShownResult(OperandField target, const phasomat::calc::Phasor& value) {
    RunShowingFaults([&] {
        phasomat::calc::LoadShownResult(state_, target, value);
        WriteOperandTexts(target);
    });
}

// The fields show what the state keeps for the operand, empty when its texts could not be
// written, before a fault reaches the error box.
void Window::WriteOperandTexts(OperandField target) {
    try {
        phasomat::calc::WriteOperandTexts(state_, target);
    } catch (const phasomat::Fault&) {
        ShowOperandTexts(target);
        throw;
    }
    ShowOperandTexts(target);
    // The operand fields seldom have the focus, so a screen reader would not hear them change.
    const bool first = ComponentFieldOf(target) == ui_.operands.RealImag_txt1;
    AnnounceToScreenReader(phasomat::calc::OperandAnnouncement(
        first ? 1 : 2, StyleOf(state_), phasomat::calc::OperandSlot(state_, target)));
}

void Window::ShowOperandTexts(OperandField target) {
    const phasomat::calc::OperandTexts& texts = phasomat::calc::WrittenOperandTexts(state_, target);
    ComponentFieldOf(target)->SetText(Text(texts.Component));
    ExponentialFieldOf(target)->SetText(Text(texts.Exponential));
}

EditField* Window::ComponentFieldOf(OperandField operand) const {
    const bool first =
        operand == OperandField::Operand1Component || operand == OperandField::Operand1Exponential;
    return first ? ui_.operands.RealImag_txt1 : ui_.operands.RealImag_txt2;
}

EditField* Window::ExponentialFieldOf(OperandField operand) const {
    const bool first =
        operand == OperandField::Operand1Component || operand == OperandField::Operand1Exponential;
    return first ? ui_.operands.Expotential_txt1 : ui_.operands.Expotential_txt2;
}
