// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>

#include "app/accessibility/screen_reader_announcement.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/memory_list.h"
#include "calc/pasted_number.h"
#include "calc/spoken_text.h"

using Window = Tfrm_KomplexeRechnung;

namespace {

// A field's selection, or its whole text as shown when nothing is selected; the memory
// list's selected line, from calc's list that the widget shows. Empty where there is nothing
// to copy.
QString TextToCopy(const QWidget* control, const phasomat::calc::CalculatorState& state) {
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        return field->hasSelectedText() ? field->selectedText() : field->text();
    }
    if (const auto* list = qobject_cast<const MemoryListBox*>(control)) {
        const int line = list->SelectedIndex();
        return line == -1
                   ? QString()
                   : QString::fromStdString(phasomat::calc::ShownLine(state.Memory.At(line)));
    }
    return {};
}

}  // namespace

// The focus may have moved to the menu bar; the form still knows which of its controls had it.
void Window::CopyFromFocus() {
    const QString text = TextToCopy(focusWidget(), state_);
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void Window::PasteAsNumber() {
    const phasomat::calc::PasteReading reading = phasomat::calc::ReadPastedNumber(
        QGuiApplication::clipboard()->text().toStdString(), state_.DecimalSeparator);
    if (!reading.Number) {
        errorDisplay_.ShowError(ErrorBoxText(QString::fromStdString(reading.Message)));
        return;
    }
    const phasomat::calc::PastedNumber& number = *reading.Number;
    const bool component = number.Group == phasomat::calc::PasteGroup::Component;
    (component ? ui_.componentInput.Edit_Real : ui_.exponentialInput.Edit_ZBetrag)
        ->SetText(QString::fromStdString(number.First));
    (component ? ui_.componentInput.ImagVorzeichen : ui_.exponentialInput.PhiVorzeichen)
        ->SetText(QString::fromStdString(number.Sign));
    (component ? ui_.componentInput.Edit_Imag : ui_.exponentialInput.Edit_Phi)
        ->SetText(QString::fromStdString(number.Second));
    AnnounceToScreenReader(
        phasomat::calc::PastedAnnouncement(component, number.First, number.Sign, number.Second));
}
