// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/screen_reader_announcement.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/memory_list.h"
#include "calc/spoken_text.h"

using Window = Tfrm_KomplexeRechnung;

namespace {

QString LineText(const phasomat::calc::CalculatorState& state, int line) {
    return QString::fromStdString(state.MemoryLines.at(static_cast<std::size_t>(line)));
}

}  // namespace

// The list widget shows calc's lines; each change goes to calc first, then to the widget.
void Window::ListBox1DragDrop(QWidget* Source) {
    if (phasomat::calc::AppendToMemoryList(state_, DragSourceOf(Source))) {
        ShowNewMemoryLine();
    }
}

void Window::StoreInMemoryList(const phasomat::calc::Phasor& value, const std::string& label) {
    RunShowingFaults([&] {
        phasomat::calc::AppendValueToMemoryList(state_, value, label);
        ShowNewMemoryLine();
    });
}

void Window::ShowNewMemoryLine() {
    const int lineCount = static_cast<int>(state_.MemoryLines.size());
    ui_.memory.ListBox1->AppendLine(LineText(state_, lineCount - 1));
    AnnounceToScreenReader(phasomat::calc::StoredAnnouncement(lineCount));
    emit MemoryListChanged();
}

void Window::Button1Click() {
    const int line = ui_.memory.ListBox1->SelectedIndex();
    if (line == -1) {
        return;
    }
    phasomat::calc::LabelMemoryLine(state_, line, ui_.memory.Edit_Merker->text().toStdString());
    ui_.memory.ListBox1->ReplaceLine(line, LineText(state_, line));
    AnnounceToScreenReader(
        phasomat::calc::LabelledAnnouncement(state_.MemoryLines.at(static_cast<std::size_t>(line)),
                                             line, static_cast<int>(state_.MemoryLines.size())));
    emit MemoryListChanged();
}

// The memory table keeps its entries; the next drop overwrites entry 0.
void Window::clear_SpeicherClick() {
    phasomat::calc::ClearMemoryList(state_);
    ui_.memory.ListBox1->RemoveAllLines();
    AnnounceToScreenReader(std::string(phasomat::calc::kMemoryClearedAnnouncement));
    emit MemoryListChanged();
}

std::vector<phasomat::calc::SavedLine> Window::MemoryLines() const {
    return phasomat::calc::SavedLines(state_);
}

void Window::RestoreMemoryLines(const std::vector<phasomat::calc::SavedLine>& lines) {
    phasomat::calc::RestoreMemoryList(state_, lines);
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        ui_.memory.ListBox1->AppendLine(LineText(state_, line));
    }
}
