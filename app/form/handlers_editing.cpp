// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/form/sign_field.h"
#include "calc/input_group.h"

using Window = Tfrm_KomplexeRechnung;
using phasomat::calc::ClearInputComponent;
using phasomat::calc::InputComponent;
using phasomat::calc::OperandField;

// Flips the sign from the text in the field: an empty field becomes "-", the next click makes it
// "+", the one after that "-" again. Only the field changes; state_ is not touched, as with the
// other sign handlers here. The handlers for numbers and operands, in contrast, empty the field
// and the matching part of state_ together.
void Window::ImagVorzeichenClick() {
    ui_.componentInput.ImagVorzeichen->SetText(
        ToggledSign(ui_.componentInput.ImagVorzeichen->text()));
}
void Window::PhiVorzeichenClick() {
    ui_.exponentialInput.PhiVorzeichen->SetText(
        ToggledSign(ui_.exponentialInput.PhiVorzeichen->text()));
}

// Key is changed in place. With "-" in the field, a typed "+" first empties it and is then
// inserted; a typed "5" becomes the null character and the "-" stays.
void Window::ImagVorzeichenKeyPress(QChar& Key) {
    FilterSignKey(*ui_.componentInput.ImagVorzeichen, Key);
}
void Window::PhiVorzeichenKeyPress(QChar& Key) {
    FilterSignKey(*ui_.exponentialInput.PhiVorzeichen, Key);
}

// The sign has no InputComponent of its own, so emptying the field is all there is to do.
void Window::ImagVorzeichenDblClick() {
    ui_.componentInput.ImagVorzeichen->Clear();
}
void Window::PhiVorzeichenDblClick() {
    ui_.exponentialInput.PhiVorzeichen->Clear();
}

// Field and state are cleared as a pair; emptying the field alone would leave the two out of step.
// The three handlers below follow the same pattern.
void Window::Edit_RealDblClick() {
    ui_.componentInput.Edit_Real->Clear();
    ClearInputComponent(state_, InputComponent::Re);
}

void Window::Edit_ImagDblClick() {
    ui_.componentInput.Edit_Imag->Clear();
    ClearInputComponent(state_, InputComponent::Im);
}

void Window::Edit_ZBetragDblClick() {
    ui_.exponentialInput.Edit_ZBetrag->Clear();
    ClearInputComponent(state_, InputComponent::Betrag);
}

void Window::Edit_PhiDblClick() {
    ui_.exponentialInput.Edit_Phi->Clear();
    ClearInputComponent(state_, InputComponent::Phi);
}

// The sign field is left empty, not "+": it counts as positive all the same.
void Window::clear_RealImagClick() {
    ui_.componentInput.Edit_Real->Clear();
    ClearInputComponent(state_, InputComponent::Re);
    ui_.componentInput.ImagVorzeichen->Clear();
    ui_.componentInput.Edit_Imag->Clear();
    ClearInputComponent(state_, InputComponent::Im);
    // The click left the focus on the button; this puts it on the first field of the group, ready
    // for the next number.
    ui_.componentInput.Edit_Real->setFocus();
}

void Window::clear_ZBClick() {
    ui_.exponentialInput.Edit_ZBetrag->Clear();
    ClearInputComponent(state_, InputComponent::Betrag);
    ui_.exponentialInput.PhiVorzeichen->Clear();
    ui_.exponentialInput.Edit_Phi->Clear();
    ClearInputComponent(state_, InputComponent::Phi);
    ui_.exponentialInput.Edit_ZBetrag->setFocus();
}

// Runs for a double click on either field of operand 1 and empties both. The state keeps the
// components and the exponential form apart, so each needs its own call.
void Window::RealImagExpotential_txt1DblClick() {
    ui_.operands.RealImag_txt1->Clear();
    phasomat::calc::ClearOperandComponents(state_, OperandField::Operand1Component);
    ui_.operands.Expotential_txt1->Clear();
    phasomat::calc::ClearOperandExponential(state_, OperandField::Operand1Exponential);
}

void Window::RealImagExpotential_txt2DblClick() {
    ui_.operands.RealImag_txt2->Clear();
    phasomat::calc::ClearOperandComponents(state_, OperandField::Operand2Component);
    ui_.operands.Expotential_txt2->Clear();
    phasomat::calc::ClearOperandExponential(state_, OperandField::Operand2Exponential);
}

// A changed operand makes the shown result stale.
void Window::RealImag_txt1Change() {
    // Runs for all four operand fields. The result's colour and its spoken state are derived from
    // state_, so marking it stale shows nothing until PaintResultState has run; the result texts
    // stay as they are.
    phasomat::calc::MarkResultStale(state_);
    PaintResultState();
}

// The index follows the order of the items given to the group in ControlTable. Choosing an
// operation does not calculate: the old result stays on the screen, marked stale, until "=" is
// pressed.
void Window::OperatorClick() {
    state_.OperatorIndex = ui_.operation.Operator->ItemIndex();
    phasomat::calc::MarkResultStale(state_);
    PaintResultState();
}

// Applies to the texts written from now on; nothing on the screen is rewritten.
void Window::ZahlenDarstellungsArtClick() {
    state_.DisplayMode = ui_.displayKind.ZahlenDarstellungsArt->ItemIndex();
}
