// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/Tfrm_KomplexeRechnung.h"

#include <optional>

#include "app/form/accessible_texts.h"
#include "app/form/keyboard_path.h"
#include "app/form/window_layout.h"
#include "core/fault.h"

// Builds the calculator window and runs its handlers under one guard. Construction creates the
// controls before the drag controller, sets the decimal separator, binds the handlers, and
// initialises the calculator state last. From then on a guarded handler passes through
// RunShowingFaults, which compares state_ before and after, emits Changed if they differ, and
// shows a caught fault.
Tfrm_KomplexeRechnung::Tfrm_KomplexeRechnung(ErrorDisplay& errorDisplay,
                                             const QLocale& regionalSettings, QWidget* parent)
    : QWidget(parent),
      ui_(BuildForm(*this)),
      errorDisplay_(errorDisplay),
      drag_(new DragController(this)) {
    state_.DecimalSeparator = regionalSettings.decimalPoint().toStdString();
    BindHandlers();
    BindDragAndDrop();
    KeepReturnForTheLabel(ui_.memory);
    DescribeControls(*this, ui_);
    FormCreate();
}

void Tfrm_KomplexeRechnung::FormCreate() {
    phasomat::calc::InitialiseOnWindowCreation(state_);
}

void Tfrm_KomplexeRechnung::Calculate() {
    Guarded (&Tfrm_KomplexeRechnung::BerechnenClick)();
}

bool Tfrm_KomplexeRechnung::RunShowingFaults(const std::function<void()>& handler) {
    const bool outermost = !beforeHandler_;
    if (outermost) {
        beforeHandler_ = state_;
    }
    std::optional<QString> fault;
    try {
        handler();
    } catch (const phasomat::Fault& caught) {
        fault = QString::fromUtf8(caught.what());
    } catch (...) {
        if (outermost) {
            beforeHandler_.reset();
        }
        throw;
    }
    // What the handler changed before a fault counts as well.
    if (outermost) {
        const phasomat::calc::FormChanges changes =
            phasomat::calc::ChangesBetween(*beforeHandler_, state_);
        // Cleared before the signal, so that a handler run from a slot of Changed counts as
        // outermost and reports its own changes.
        beforeHandler_.reset();
        if (changes.Any()) {
            emit Changed(changes);
        }
    }
    // An inner handler's fault ends here: it is shown, and the outer handler runs on.
    if (fault) {
        errorDisplay_.ShowError(ErrorBoxText(*fault));
    }
    return !fault;
}

phasomat::calc::DragSource Tfrm_KomplexeRechnung::DragSourceOf(const QWidget* control) const {
    const auto source = dragSources_.find(control);
    return source == dragSources_.end() ? phasomat::calc::DragSource::Other : source->second;
}
