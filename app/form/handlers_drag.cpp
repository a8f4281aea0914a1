// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/input_group.h"

using Window = Tfrm_KomplexeRechnung;

// Links the form's controls to dragging, by mouse and by key. A mouse press hands the pressed
// control and button to drag_, and the two StartDrag handlers pass an input group's three texts to
// calc, which gets state_ with them. The DragOver handlers tell whether a control takes a given
// source. SendFocusedValueTo skips the mouse path and has drag_ carry the focused control's value
// to its target at once.
void Window::Edit_RealMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.componentInput.Edit_Real, Button);
}
void Window::Edit_ImagMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.componentInput.Edit_Imag, Button);
}
void Window::ImagVorzeichenMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.componentInput.ImagVorzeichen, Button);
}
void Window::Edit_ZBetragMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.exponentialInput.Edit_ZBetrag, Button);
}
void Window::Edit_PhiMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.exponentialInput.Edit_Phi, Button);
}
void Window::PhiVorzeichenMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.exponentialInput.PhiVorzeichen, Button);
}
void Window::ListBox1MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.memory.ListBox1, Button);
}
void Window::RealImag_txt1MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.operands.RealImag_txt1, Button);
}
void Window::Expotential_txt1MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.operands.Expotential_txt1, Button);
}
void Window::RealImag_txt2MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.operands.RealImag_txt2, Button);
}
void Window::Expotential_txt2MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ui_.operands.Expotential_txt2, Button);
}

// The texts are read from the fields at the moment of the call, so they match what is on the
// screen. All three parts are plain strings: swapping two of them would still compile, so the
// order real, sign, imaginary has to be kept by hand.
void Window::Edit_RealVorzeichenImagStartDrag() {
    const std::string real = ui_.componentInput.Edit_Real->text().toStdString();
    const std::string sign = ui_.componentInput.ImagVorzeichen->text().toStdString();
    const std::string imag = ui_.componentInput.Edit_Imag->text().toStdString();
    phasomat::calc::StartDragComponentGroup(state_, {real, sign, imag});
}

// The counterpart for the exponential form, with the order magnitude, sign, angle.
void Window::Edit_ZBetragPhiVorzeichenPhiStartDrag() {
    const std::string betrag = ui_.exponentialInput.Edit_ZBetrag->text().toStdString();
    const std::string sign = ui_.exponentialInput.PhiVorzeichen->text().toStdString();
    const std::string phi = ui_.exponentialInput.Edit_Phi->text().toStdString();
    phasomat::calc::StartDragExponentialGroup(state_, {betrag, sign, phi});
}

// The input and result fields take only a drag of themselves, and then drop nothing.
bool Window::Edit_RealDragOver(QWidget* Source) {
    // This compares the widgets themselves, not their texts: another field showing the same number
    // is refused.
    return Source == ui_.componentInput.Edit_Real;
}
bool Window::Edit_ImagDragOver(QWidget* Source) {
    return Source == ui_.componentInput.Edit_Imag;
}
bool Window::ImagVorzeichenDragOver(QWidget* Source) {
    return Source == ui_.componentInput.ImagVorzeichen;
}
bool Window::Edit_ZBetragDragOver(QWidget* Source) {
    return Source == ui_.exponentialInput.Edit_ZBetrag;
}
bool Window::Edit_PhiDragOver(QWidget* Source) {
    return Source == ui_.exponentialInput.Edit_Phi;
}
bool Window::PhiVorzeichenDragOver(QWidget* Source) {
    return Source == ui_.exponentialInput.PhiVorzeichen;
}
// The result fields refuse each other as well: RealImag_AusTxt dragged over Expotential_AusTxt1
// gives false there.
bool Window::RealImag_AusTxtDragOver(QWidget* Source) {
    return Source == ui_.results.RealImag_AusTxt;
}
bool Window::Expotential_AusTxt1DragOver(QWidget* Source) {
    return Source == ui_.results.Expotential_AusTxt1;
}
bool Window::Expotential_AusTxt2DragOver(QWidget* Source) {
    return Source == ui_.results.Expotential_AusTxt2;
}

// The operand fields and the memory list take every value.
bool Window::RealImag_txt1DragOver(QWidget*) {
    return true;
}
bool Window::Expotential_txt1DragOver(QWidget*) {
    return true;
}
bool Window::RealImag_txt2DragOver(QWidget*) {
    return true;
}
bool Window::Expotential_txt2DragOver(QWidget*) {
    return true;
}
// The source is not looked at, so even a drag that began in the list itself is accepted here.
bool Window::ListBox1DragOver(QWidget*) {
    return true;
}

void Window::SendFocusedValueTo(KeyboardTarget target) {
    // The value of the KeyboardTarget picks the entry, 0 for operand 1, 1 for operand 2 and 2 for
    // the memory list, so the enumerators and this array must keep the same order.
    QWidget* const targets[] = {ui_.operands.RealImag_txt1, ui_.operands.RealImag_txt2,
                                ui_.memory.ListBox1};
    // The keys start only where a drag can begin.
    QWidget* source = focusWidget();
    if (dragSources_.contains(source)) {
        drag_->DragAtOnce(source, targets[static_cast<int>(target)]);
    }
}
