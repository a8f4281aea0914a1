// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/screen_reader_announcement.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/form/accessible_texts.h"
#include "app/widgets/colours.h"
#include "calc/calculation.h"
#include "calc/spoken_text.h"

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
    SetResultFontColour(ColourOf(phasomat::calc::ResultFieldColour(state_)));
    // Each text is made just before it is written: a fault while formatting one leaves the
    // fields before it with their new texts.
    for (ResultField field : phasomat::calc::kResultFieldsInWritingOrder) {
        ResultFieldControl(field)->SetText(Text(phasomat::calc::ResultText(state_, field)));
    }
    // The result fields never have the focus when "=" is pressed, so nothing would be heard.
    AnnounceToScreenReader(phasomat::calc::ResultAnnouncement(
        phasomat::calc::ResultText(state_, ResultField::RealImag_AusTxt),
        phasomat::calc::ResultText(state_, ResultField::Expotential_AusTxt2)));
}

void Window::SetResultFontColour(const QColor& colour) {
    for (ResultField field : phasomat::calc::kResultFieldsInWritingOrder) {
        ResultFieldControl(field)->SetFontColour(colour);
        DescribeResultState(*ResultFieldControl(field));
    }
}

EditField* Window::ResultFieldControl(ResultField field) const {
    switch (field) {
        case ResultField::RealImag_AusTxt:
            return ui_.results.RealImag_AusTxt;
        case ResultField::Expotential_AusTxt1:
            return ui_.results.Expotential_AusTxt1;
        case ResultField::Expotential_AusTxt2:
            return ui_.results.Expotential_AusTxt2;
    }
    return ui_.results.RealImag_AusTxt;
}

void Window::RealImag_txt1DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::RealImag_txt1, Source);
}
void Window::Expotential_txt1DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::Expotential_txt1, Source);
}
void Window::RealImag_txt2DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::RealImag_txt2, Source);
}
void Window::Expotential_txt2DragDrop(QWidget* Source) {
    DropOnOperand(OperandField::Expotential_txt2, Source);
}

// Whatever was dropped, both texts of the operand are written anew in the current display
// kind; an unchanged text raises no change notification.
void Window::DropOnOperand(OperandField target, QWidget* source) {
    phasomat::calc::LoadOperand(state_, target, DragSourceOf(source),
                                ui_.memory.ListBox1->SelectedIndex());
    WriteOperandTexts(target);
}

void Window::LoadOperandValue(OperandField target, const phasomat::calc::Phasor& value) {
    RunShowingFaults([&] {
        phasomat::calc::LoadOperandValue(state_, target, value);
        WriteOperandTexts(target);
    });
}

void Window::WriteOperandTexts(OperandField target) {
    ComponentFieldOf(target)->SetText(Text(phasomat::calc::OperandComponentText(state_, target)));
    ExponentialFieldOf(target)->SetText(
        Text(phasomat::calc::OperandExponentialText(state_, target)));
    // The operand fields seldom have the focus, so a screen reader would not hear them change.
    const bool first = ComponentFieldOf(target) == ui_.operands.RealImag_txt1;
    AnnounceToScreenReader(phasomat::calc::OperandAnnouncement(
        first ? 1 : 2, phasomat::calc::OperandComponentText(state_, target),
        phasomat::calc::OperandExponentialText(state_, target)));
}

EditField* Window::ComponentFieldOf(OperandField operand) const {
    const bool first =
        operand == OperandField::RealImag_txt1 || operand == OperandField::Expotential_txt1;
    return first ? ui_.operands.RealImag_txt1 : ui_.operands.RealImag_txt2;
}

EditField* Window::ExponentialFieldOf(OperandField operand) const {
    const bool first =
        operand == OperandField::RealImag_txt1 || operand == OperandField::Expotential_txt1;
    return first ? ui_.operands.Expotential_txt1 : ui_.operands.Expotential_txt2;
}
