// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "app/form/Tfrm_KomplexeRechnung.h"

using Window = Tfrm_KomplexeRechnung;
using phasomat::calc::DragSource;

// Ties the signals of the form's controls to its member functions. Each table pairs controls with
// handlers for one signal, and the bind lambda walks the table and connects every row through
// Guarded. The tables read the control pointers in ui_, so the controls must be built before this
// runs. A second call would connect every row again, and each handler would then run twice per
// signal. A control that needs a further reaction gets a row in the table of that signal.
void Window::BindHandlers() {
    const auto bind = [this](const auto& bindings, auto signal) {
        for (const auto& [control, handler] : bindings) {
            connect(control, signal, this, Guarded(handler));
        }
    };
    using Handler = void (Window::*)();
    using MouseDownHandler = void (Window::*)(Qt::MouseButton);

    // All four operand fields share one handler, since a change in either text of either operand
    // makes the shown result stale in the same way.
    const std::pair<EditField*, Handler> changes[] = {
        {ui_.operands.RealImag_txt1, &Window::RealImag_txt1Change},
        {ui_.operands.Expotential_txt1, &Window::RealImag_txt1Change},
        {ui_.operands.RealImag_txt2, &Window::RealImag_txt1Change},
        {ui_.operands.Expotential_txt2, &Window::RealImag_txt1Change},
    };
    bind(changes, &EditField::Changed);

    // Only the two sign fields react to a single click, which flips their sign.
    const std::pair<EditField*, Handler> clicks[] = {
        {ui_.componentInput.ImagVorzeichen, &Window::ImagVorzeichenClick},
        {ui_.exponentialInput.PhiVorzeichen, &Window::PhiVorzeichenClick},
    };
    bind(clicks, &EditField::Clicked);

    // The two fields of an operand share one handler that empties both, so the component form and
    // the exponential form of an operand vanish together. Each input field has a handler of its
    // own and is emptied alone.
    const std::pair<EditField*, Handler> doubleClicks[] = {
        {ui_.componentInput.Edit_Real, &Window::Edit_RealDblClick},
        {ui_.componentInput.Edit_Imag, &Window::Edit_ImagDblClick},
        {ui_.componentInput.ImagVorzeichen, &Window::ImagVorzeichenDblClick},
        {ui_.exponentialInput.Edit_ZBetrag, &Window::Edit_ZBetragDblClick},
        {ui_.exponentialInput.Edit_Phi, &Window::Edit_PhiDblClick},
        {ui_.exponentialInput.PhiVorzeichen, &Window::PhiVorzeichenDblClick},
        {ui_.operands.RealImag_txt1, &Window::RealImagExpotential_txt1DblClick},
        {ui_.operands.Expotential_txt1, &Window::RealImagExpotential_txt1DblClick},
        {ui_.operands.RealImag_txt2, &Window::RealImagExpotential_txt2DblClick},
        {ui_.operands.Expotential_txt2, &Window::RealImagExpotential_txt2DblClick},
    };
    bind(doubleClicks, &EditField::DoubleClicked);

    // These handlers also receive the pressed button, so they need their own function type and
    // cannot stand in a table of plain Handler rows.
    const std::pair<EditField*, MouseDownHandler> mouseDowns[] = {
        {ui_.componentInput.Edit_Real, &Window::Edit_RealMouseDown},
        {ui_.componentInput.Edit_Imag, &Window::Edit_ImagMouseDown},
        {ui_.componentInput.ImagVorzeichen, &Window::ImagVorzeichenMouseDown},
        {ui_.exponentialInput.Edit_ZBetrag, &Window::Edit_ZBetragMouseDown},
        {ui_.exponentialInput.Edit_Phi, &Window::Edit_PhiMouseDown},
        {ui_.exponentialInput.PhiVorzeichen, &Window::PhiVorzeichenMouseDown},
        {ui_.operands.RealImag_txt1, &Window::RealImag_txt1MouseDown},
        {ui_.operands.Expotential_txt1, &Window::Expotential_txt1MouseDown},
        {ui_.operands.RealImag_txt2, &Window::RealImag_txt2MouseDown},
        {ui_.operands.Expotential_txt2, &Window::Expotential_txt2MouseDown},
    };
    bind(mouseDowns, &EditField::MouseDown);
    // The memory list is no EditField, so its MouseDown is a different signal and is connected
    // outside the table.
    connect(ui_.memory.ListBox1, &MemoryListBox::MouseDown, this,
            Guarded(&Window::ListBox1MouseDown));

    // The filters take the key by reference and can change it: a character other than "+" or "-"
    // comes back as the null character. That is why they are set on the field instead of being
    // connected to a signal.
    ui_.componentInput.ImagVorzeichen->SetKeyFilter(Guarded(&Window::ImagVorzeichenKeyPress));
    ui_.exponentialInput.PhiVorzeichen->SetKeyFilter(Guarded(&Window::PhiVorzeichenKeyPress));

    const std::pair<QPushButton*, Handler> buttonClicks[] = {
        {ui_.componentInput.clear_RealImag, &Window::clear_RealImagClick},
        {ui_.exponentialInput.clear_ZB, &Window::clear_ZBClick},
        {ui_.memory.Button1, &Window::Button1Click},
        {ui_.memory.clear_Speicher, &Window::clear_SpeicherClick},
        {ui_.operation.Berechnen, &Window::BerechnenClick},
    };
    bind(buttonClicks, &QPushButton::clicked);

    // The handlers take no index; they read ItemIndex from their radio group when the selection
    // changes.
    const std::pair<RadioGroup*, Handler> selections[] = {
        {ui_.operation.Operator, &Window::OperatorClick},
        {ui_.displayKind.ZahlenDarstellungsArt, &Window::ZahlenDarstellungsArtClick},
    };
    bind(selections, &RadioGroup::SelectionChanged);
}

// Sets up every drag between the controls: first what each source stands for, then which targets
// answer a drag over them, which accept a drop, and how a drag starts. It uses both ui_ and drag_,
// so both must be in place before the call.
void Window::BindDragAndDrop() {
    // Pairs each draggable widget with the name calc has for its content. The drop handlers are
    // given only a widget, and calc loads by DragSource, so a new source needs a row here as well
    // as its handlers.
    dragSources_ = {
        {ui_.componentInput.Edit_Real, DragSource::ComponentInputReal},
        {ui_.componentInput.ImagVorzeichen, DragSource::ComponentInputSign},
        {ui_.componentInput.Edit_Imag, DragSource::ComponentInputImag},
        {ui_.exponentialInput.Edit_ZBetrag, DragSource::ExponentialInputBetrag},
        {ui_.exponentialInput.PhiVorzeichen, DragSource::ExponentialInputSign},
        {ui_.exponentialInput.Edit_Phi, DragSource::ExponentialInputPhi},
        {ui_.operands.RealImag_txt1, DragSource::Operand1Component},
        {ui_.operands.Expotential_txt1, DragSource::Operand1Exponential},
        {ui_.operands.RealImag_txt2, DragSource::Operand2Component},
        {ui_.operands.Expotential_txt2, DragSource::Operand2Exponential},
        {ui_.results.RealImag_AusTxt, DragSource::ResultComponent},
        {ui_.results.Expotential_AusTxt1, DragSource::ResultExponential},
        {ui_.results.Expotential_AusTxt2, DragSource::ResultShownExponential},
        {ui_.memory.ListBox1, DragSource::MemoryList},
    };

    // The input and result fields answer a drag over them but have no row in the drops table
    // below, so no drop handler runs for them.
    const std::pair<QWidget*, bool (Window::*)(QWidget*)> dragOvers[] = {
        {ui_.componentInput.Edit_Real, &Window::Edit_RealDragOver},
        {ui_.componentInput.Edit_Imag, &Window::Edit_ImagDragOver},
        {ui_.componentInput.ImagVorzeichen, &Window::ImagVorzeichenDragOver},
        {ui_.exponentialInput.Edit_ZBetrag, &Window::Edit_ZBetragDragOver},
        {ui_.exponentialInput.Edit_Phi, &Window::Edit_PhiDragOver},
        {ui_.exponentialInput.PhiVorzeichen, &Window::PhiVorzeichenDragOver},
        {ui_.results.RealImag_AusTxt, &Window::RealImag_AusTxtDragOver},
        {ui_.results.Expotential_AusTxt1, &Window::Expotential_AusTxt1DragOver},
        {ui_.results.Expotential_AusTxt2, &Window::Expotential_AusTxt2DragOver},
        {ui_.operands.RealImag_txt1, &Window::RealImag_txt1DragOver},
        {ui_.operands.Expotential_txt1, &Window::Expotential_txt1DragOver},
        {ui_.operands.RealImag_txt2, &Window::RealImag_txt2DragOver},
        {ui_.operands.Expotential_txt2, &Window::Expotential_txt2DragOver},
        {ui_.memory.ListBox1, &Window::ListBox1DragOver},
    };
    for (const auto& [target, handler] : dragOvers) {
        // The handler's bool goes back to the drag controller, so it is called directly here and
        // not through Guarded as the drops are. It is captured by value because dragOvers is a
        // local array that is gone by the time something is dragged.
        drag_->SetDragOverHandler(
            target, [this, handler](QWidget* source) { return (this->*handler)(source); });
    }

    // Only the operand fields and the memory list take a drop; each handler gets the source widget
    // and works out from it what to load or store.
    const std::pair<QWidget*, void (Window::*)(QWidget*)> drops[] = {
        {ui_.operands.RealImag_txt1, &Window::RealImag_txt1DragDrop},
        {ui_.operands.Expotential_txt1, &Window::Expotential_txt1DragDrop},
        {ui_.operands.RealImag_txt2, &Window::RealImag_txt2DragDrop},
        {ui_.operands.Expotential_txt2, &Window::Expotential_txt2DragDrop},
        {ui_.memory.ListBox1, &Window::ListBox1DragDrop},
    };
    for (const auto& [target, handler] : drops) {
        drag_->SetDropHandler(target, Guarded(handler));
    }

    // Real part, sign and imaginary part make up one number, so a drag begun on any of the three
    // runs the same start handler.
    for (EditField* field : {ui_.componentInput.Edit_Real, ui_.componentInput.ImagVorzeichen,
                             ui_.componentInput.Edit_Imag}) {
        drag_->SetStartDragHandler(field, Guarded(&Window::Edit_RealVorzeichenImagStartDrag));
    }
    // The same holds for magnitude, sign and angle of the exponential form.
    for (EditField* field : {ui_.exponentialInput.Edit_ZBetrag, ui_.exponentialInput.PhiVorzeichen,
                             ui_.exponentialInput.Edit_Phi}) {
        drag_->SetStartDragHandler(field, Guarded(&Window::Edit_ZBetragPhiVorzeichenPhiStartDrag));
    }
    // An input field stands for its whole group of three.
    for (EditField* field : {ui_.componentInput.Edit_Real, ui_.componentInput.ImagVorzeichen,
                             ui_.componentInput.Edit_Imag, ui_.exponentialInput.Edit_ZBetrag,
                             ui_.exponentialInput.PhiVorzeichen, ui_.exponentialInput.Edit_Phi}) {
        drag_->SetCursorKind(field, DragController::CursorKind::MultipleItems);
    }
    // The result fields have no MouseDown row in BindHandlers, unlike the other drag sources; the
    // controller is told here to treat them as sources by itself.
    for (EditField* field : {ui_.results.RealImag_AusTxt, ui_.results.Expotential_AusTxt1,
                             ui_.results.Expotential_AusTxt2}) {
        drag_->MakeAutomaticSource(field);
    }
}
