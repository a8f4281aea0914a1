// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/widgets/colours.h"
#include "app/form/sign_field.h"
#include "calc/input_group.h"

using Window = Tfrm_KomplexeRechnung;
using phasomat::calc::ClearInputComponent;
using phasomat::calc::InputComponent;
using phasomat::calc::OperandField;

void Window::ImagVorzeichenClick() {
    ImagVorzeichen->SetText(ToggledSign(ImagVorzeichen->text()));
}
void Window::PhiVorzeichenClick() {
    PhiVorzeichen->SetText(ToggledSign(PhiVorzeichen->text()));
}

void Window::ImagVorzeichenKeyPress(QChar& Key) {
    FilterSignKey(*ImagVorzeichen, Key);
}
void Window::PhiVorzeichenKeyPress(QChar& Key) {
    FilterSignKey(*PhiVorzeichen, Key);
}

void Window::ImagVorzeichenDblClick() {
    ImagVorzeichen->Clear();
}
void Window::PhiVorzeichenDblClick() {
    PhiVorzeichen->Clear();
}

void Window::Edit_RealDblClick() {
    Edit_Real->Clear();
    ClearInputComponent(state_, InputComponent::Re);
}

void Window::Edit_ImagDblClick() {
    Edit_Imag->Clear();
    ClearInputComponent(state_, InputComponent::Im);
}

void Window::Edit_ZBetragDblClick() {
    Edit_ZBetrag->Clear();
    ClearInputComponent(state_, InputComponent::Betrag);
}

void Window::Edit_PhiDblClick() {
    Edit_Phi->Clear();
    ClearInputComponent(state_, InputComponent::Phi);
}

// The sign field is left empty, not "+": it counts as positive all the same.
void Window::clear_RealImagClick() {
    Edit_Real->Clear();
    ClearInputComponent(state_, InputComponent::Re);
    ImagVorzeichen->Clear();
    Edit_Imag->Clear();
    ClearInputComponent(state_, InputComponent::Im);
    Edit_Real->setFocus();
}

void Window::clear_ZBClick() {
    Edit_ZBetrag->Clear();
    ClearInputComponent(state_, InputComponent::Betrag);
    PhiVorzeichen->Clear();
    Edit_Phi->Clear();
    ClearInputComponent(state_, InputComponent::Phi);
    Edit_ZBetrag->setFocus();
}

void Window::RealImagExpotential_txt1DblClick() {
    RealImag_txt1->Clear();
    phasomat::calc::ClearOperandComponents(state_, OperandField::RealImag_txt1);
    Expotential_txt1->Clear();
    phasomat::calc::ClearOperandExponential(state_, OperandField::Expotential_txt1);
}

void Window::RealImagExpotential_txt2DblClick() {
    RealImag_txt2->Clear();
    phasomat::calc::ClearOperandComponents(state_, OperandField::RealImag_txt2);
    Expotential_txt2->Clear();
    phasomat::calc::ClearOperandExponential(state_, OperandField::Expotential_txt2);
}

// A changed operand makes the shown result stale.
void Window::RealImag_txt1Change() {
    SetResultFontColour(clGreen);
}

// Typing into the inputs marks nothing stale.
void Window::Edit_RealChange() {}

void Window::OperatorClick() {
    state_.OperatorIndex = Operator->ItemIndex();
    SetResultFontColour(clGreen);
}

// Applies to the texts written from now on; nothing on the screen is rewritten.
void Window::ZahlenDarstellungsArtClick() {
    state_.DisplayMode = ZahlenDarstellungsArt->ItemIndex();
}
