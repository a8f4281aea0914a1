// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringList>

#include "app/accessibility/screen_reader_announcement.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/memory_list.h"
#include "calc/spoken_text.h"

using Window = Tfrm_KomplexeRechnung;

// The list widget shows calc's list; each change goes to calc first, then the widget is given
// every line to show.
void Window::ListBox1DragDrop(QWidget* Source) {
    // When nothing was appended the list is neither redrawn nor announced.
    if (phasomat::calc::AppendToMemoryList(state_, DragSourceOf(Source))) {
        ShowNewMemoryLine();
    }
}

// Stores a value handed over by the caller instead of one named by a drag source. A fault in the
// append skips the redraw and the announcement.
void Window::StoreInMemoryList(const phasomat::calc::Phasor& value, const std::string& label) {
    RunShowingFaults([&] {
        phasomat::calc::AppendValueToMemoryList(state_, value, label);
        ShowNewMemoryLine();
    });
}

// The count is read after the append, so it includes the new line.
void Window::ShowNewMemoryLine() {
    ShowMemoryList();
    AnnounceToScreenReader(phasomat::calc::StoredAnnouncement(state_.Memory.Count()));
}

// Rebuilds all lines from the records, so the line numbers of the widget and of calc's list stay
// the same.
void Window::ShowMemoryList() {
    QStringList lines;
    for (const phasomat::calc::MemoryRecord& record : state_.Memory.Records()) {
        lines.append(QString::fromStdString(phasomat::calc::ShownLine(record)));
    }
    ui_.memory.ListBox1->ShowLines(lines);
}

void Window::Button1Click() {
    // The index is read once, before the list is redrawn, and serves again for the announcement;
    // -1 means that no line is selected.
    const int line = ui_.memory.ListBox1->SelectedIndex();
    if (line == -1) {
        return;
    }
    phasomat::calc::LabelMemoryLine(state_, line, ui_.memory.Edit_Merker->text().toStdString());
    ShowMemoryList();
    AnnounceToScreenReader(phasomat::calc::LabelledAnnouncement(
        phasomat::calc::ShownLine(state_.Memory.At(line)), line, state_.Memory.Count()));
}

void Window::clear_SpeicherClick() {
    phasomat::calc::ClearMemoryList(state_);
    ShowMemoryList();
    AnnounceToScreenReader(std::string(phasomat::calc::kMemoryClearedAnnouncement));
}

// Takes the lines by value so that they can be moved into the list. They replace whatever was
// there, and nothing is announced.
void Window::RestoreMemoryLines(std::vector<phasomat::calc::MemoryRecord> lines) {
    state_.Memory.Replace(std::move(lines));
    ShowMemoryList();
}
