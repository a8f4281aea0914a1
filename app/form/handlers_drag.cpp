// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/input_group.h"

using Window = Tfrm_KomplexeRechnung;

void Window::Edit_RealMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(Edit_Real, Button);
}
void Window::Edit_ImagMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(Edit_Imag, Button);
}
void Window::ImagVorzeichenMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ImagVorzeichen, Button);
}
void Window::Edit_ZBetragMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(Edit_ZBetrag, Button);
}
void Window::Edit_PhiMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(Edit_Phi, Button);
}
void Window::PhiVorzeichenMouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(PhiVorzeichen, Button);
}
void Window::ListBox1MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(ListBox1, Button);
}
void Window::RealImag_txt1MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(RealImag_txt1, Button);
}
void Window::Expotential_txt1MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(Expotential_txt1, Button);
}
void Window::RealImag_txt2MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(RealImag_txt2, Button);
}
void Window::Expotential_txt2MouseDown(Qt::MouseButton Button) {
    drag_->BeginDrag(Expotential_txt2, Button);
}

void Window::Edit_RealVorzeichenImagStartDrag() {
    const std::string real = Edit_Real->text().toStdString();
    const std::string sign = ImagVorzeichen->text().toStdString();
    const std::string imag = Edit_Imag->text().toStdString();
    phasomat::calc::StartDragComponentGroup(state_, {real, sign, imag});
}

void Window::Edit_ZBetragPhiVorzeichenPhiStartDrag() {
    const std::string betrag = Edit_ZBetrag->text().toStdString();
    const std::string sign = PhiVorzeichen->text().toStdString();
    const std::string phi = Edit_Phi->text().toStdString();
    phasomat::calc::StartDragExponentialGroup(state_, {betrag, sign, phi});
}

// The input and result fields take only a drag of themselves, and then drop nothing.
bool Window::Edit_RealDragOver(QWidget* Source) {
    return Source == Edit_Real;
}
bool Window::Edit_ImagDragOver(QWidget* Source) {
    return Source == Edit_Imag;
}
bool Window::ImagVorzeichenDragOver(QWidget* Source) {
    return Source == ImagVorzeichen;
}
bool Window::Edit_ZBetragDragOver(QWidget* Source) {
    return Source == Edit_ZBetrag;
}
bool Window::Edit_PhiDragOver(QWidget* Source) {
    return Source == Edit_Phi;
}
bool Window::PhiVorzeichenDragOver(QWidget* Source) {
    return Source == PhiVorzeichen;
}
bool Window::RealImag_AusTxtDragOver(QWidget* Source) {
    return Source == RealImag_AusTxt;
}
bool Window::Expotential_AusTxt1DragOver(QWidget* Source) {
    return Source == Expotential_AusTxt1;
}
bool Window::Expotential_AusTxt2DragOver(QWidget* Source) {
    return Source == Expotential_AusTxt2;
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
bool Window::ListBox1DragOver(QWidget*) {
    return true;
}
