// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "app/form/Tfrm_KomplexeRechnung.h"

using Window = Tfrm_KomplexeRechnung;
using phasomat::calc::DragSource;

void Window::BindHandlers() {
    const auto bind = [this](const auto& bindings, auto signal) {
        for (const auto& [control, handler] : bindings) {
            connect(control, signal, this, Guarded(handler));
        }
    };
    using Handler = void (Window::*)();
    using MouseDownHandler = void (Window::*)(Qt::MouseButton);

    const std::pair<EditField*, Handler> changes[] = {
        {Edit_Real, &Window::Edit_RealChange},
        {RealImag_txt1, &Window::RealImag_txt1Change},
        {Expotential_txt1, &Window::RealImag_txt1Change},
        {RealImag_txt2, &Window::RealImag_txt1Change},
        {Expotential_txt2, &Window::RealImag_txt1Change},
    };
    bind(changes, &EditField::Changed);

    const std::pair<EditField*, Handler> clicks[] = {
        {ImagVorzeichen, &Window::ImagVorzeichenClick},
        {PhiVorzeichen, &Window::PhiVorzeichenClick},
    };
    bind(clicks, &EditField::Clicked);

    const std::pair<EditField*, Handler> doubleClicks[] = {
        {Edit_Real, &Window::Edit_RealDblClick},
        {Edit_Imag, &Window::Edit_ImagDblClick},
        {ImagVorzeichen, &Window::ImagVorzeichenDblClick},
        {Edit_ZBetrag, &Window::Edit_ZBetragDblClick},
        {Edit_Phi, &Window::Edit_PhiDblClick},
        {PhiVorzeichen, &Window::PhiVorzeichenDblClick},
        {RealImag_txt1, &Window::RealImagExpotential_txt1DblClick},
        {Expotential_txt1, &Window::RealImagExpotential_txt1DblClick},
        {RealImag_txt2, &Window::RealImagExpotential_txt2DblClick},
        {Expotential_txt2, &Window::RealImagExpotential_txt2DblClick},
    };
    bind(doubleClicks, &EditField::DoubleClicked);

    const std::pair<EditField*, MouseDownHandler> mouseDowns[] = {
        {Edit_Real, &Window::Edit_RealMouseDown},
        {Edit_Imag, &Window::Edit_ImagMouseDown},
        {ImagVorzeichen, &Window::ImagVorzeichenMouseDown},
        {Edit_ZBetrag, &Window::Edit_ZBetragMouseDown},
        {Edit_Phi, &Window::Edit_PhiMouseDown},
        {PhiVorzeichen, &Window::PhiVorzeichenMouseDown},
        {RealImag_txt1, &Window::RealImag_txt1MouseDown},
        {Expotential_txt1, &Window::Expotential_txt1MouseDown},
        {RealImag_txt2, &Window::RealImag_txt2MouseDown},
        {Expotential_txt2, &Window::Expotential_txt2MouseDown},
    };
    bind(mouseDowns, &EditField::MouseDown);
    connect(ListBox1, &MemoryListBox::MouseDown, this, Guarded(&Window::ListBox1MouseDown));

    ImagVorzeichen->SetKeyFilter(Guarded(&Window::ImagVorzeichenKeyPress));
    PhiVorzeichen->SetKeyFilter(Guarded(&Window::PhiVorzeichenKeyPress));

    const std::pair<QPushButton*, Handler> buttonClicks[] = {
        {clear_RealImag, &Window::clear_RealImagClick},
        {clear_ZB, &Window::clear_ZBClick},
        {Button1, &Window::Button1Click},
        {clear_Speicher, &Window::clear_SpeicherClick},
        {Berechnen, &Window::BerechnenClick},
    };
    bind(buttonClicks, &QPushButton::clicked);

    const std::pair<RadioGroup*, Handler> selections[] = {
        {Operator, &Window::OperatorClick},
        {ZahlenDarstellungsArt, &Window::ZahlenDarstellungsArtClick},
    };
    bind(selections, &RadioGroup::SelectionChanged);
}

void Window::BindDragAndDrop() {
    dragSources_ = {
        {Edit_Real, DragSource::Edit_Real},
        {ImagVorzeichen, DragSource::ImagVorzeichen},
        {Edit_Imag, DragSource::Edit_Imag},
        {Edit_ZBetrag, DragSource::Edit_ZBetrag},
        {PhiVorzeichen, DragSource::PhiVorzeichen},
        {Edit_Phi, DragSource::Edit_Phi},
        {RealImag_txt1, DragSource::RealImag_txt1},
        {Expotential_txt1, DragSource::Expotential_txt1},
        {RealImag_txt2, DragSource::RealImag_txt2},
        {Expotential_txt2, DragSource::Expotential_txt2},
        {RealImag_AusTxt, DragSource::RealImag_AusTxt},
        {Expotential_AusTxt1, DragSource::Expotential_AusTxt1},
        {Expotential_AusTxt2, DragSource::Expotential_AusTxt2},
        {ListBox1, DragSource::ListBox1},
    };

    const std::pair<QWidget*, bool (Window::*)(QWidget*)> dragOvers[] = {
        {Edit_Real, &Window::Edit_RealDragOver},
        {Edit_Imag, &Window::Edit_ImagDragOver},
        {ImagVorzeichen, &Window::ImagVorzeichenDragOver},
        {Edit_ZBetrag, &Window::Edit_ZBetragDragOver},
        {Edit_Phi, &Window::Edit_PhiDragOver},
        {PhiVorzeichen, &Window::PhiVorzeichenDragOver},
        {RealImag_AusTxt, &Window::RealImag_AusTxtDragOver},
        {Expotential_AusTxt1, &Window::Expotential_AusTxt1DragOver},
        {Expotential_AusTxt2, &Window::Expotential_AusTxt2DragOver},
        {RealImag_txt1, &Window::RealImag_txt1DragOver},
        {Expotential_txt1, &Window::Expotential_txt1DragOver},
        {RealImag_txt2, &Window::RealImag_txt2DragOver},
        {Expotential_txt2, &Window::Expotential_txt2DragOver},
        {ListBox1, &Window::ListBox1DragOver},
    };
    for (const auto& [target, handler] : dragOvers) {
        drag_->SetDragOverHandler(
            target, [this, handler](QWidget* source) { return (this->*handler)(source); });
    }

    const std::pair<QWidget*, void (Window::*)(QWidget*)> drops[] = {
        {RealImag_txt1, &Window::RealImag_txt1DragDrop},
        {Expotential_txt1, &Window::Expotential_txt1DragDrop},
        {RealImag_txt2, &Window::RealImag_txt2DragDrop},
        {Expotential_txt2, &Window::Expotential_txt2DragDrop},
        {ListBox1, &Window::ListBox1DragDrop},
    };
    for (const auto& [target, handler] : drops) {
        drag_->SetDropHandler(target, Guarded(handler));
    }

    for (EditField* field : {Edit_Real, ImagVorzeichen, Edit_Imag}) {
        drag_->SetStartDragHandler(field, Guarded(&Window::Edit_RealVorzeichenImagStartDrag));
    }
    for (EditField* field : {Edit_ZBetrag, PhiVorzeichen, Edit_Phi}) {
        drag_->SetStartDragHandler(field, Guarded(&Window::Edit_ZBetragPhiVorzeichenPhiStartDrag));
    }
    // An input field stands for its whole group of three.
    for (EditField* field :
         {Edit_Real, ImagVorzeichen, Edit_Imag, Edit_ZBetrag, PhiVorzeichen, Edit_Phi}) {
        drag_->SetCursorKind(field, DragController::CursorKind::MultipleItems);
    }
    for (EditField* field : {RealImag_AusTxt, Expotential_AusTxt1, Expotential_AusTxt2}) {
        drag_->MakeAutomaticSource(field);
    }
}
