// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/memory_list.h"

using Window = Tfrm_KomplexeRechnung;

// The next free entry is always the one behind the last line.
void Window::ListBox1DragDrop(QWidget* Source) {
    const int lineCount = ListBox1->LineCount();
    if (phasomat::calc::StoreInMemory(state_, DragSourceOf(Source), lineCount)) {
        AppendMemoryLine(phasomat::calc::MemoryLineText(state_, lineCount));
    }
}

void Window::StoreInMemoryList(const phasomat::calc::ComplexValue& value,
                               const std::string& label) {
    RunShowingFaults([&] {
        const int lineCount = ListBox1->LineCount();
        phasomat::calc::StoreValueInMemory(state_, value, lineCount);
        AppendMemoryLine(phasomat::calc::LabelledLine(
            phasomat::calc::MemoryLineText(state_, lineCount), label));
    });
}

void Window::AppendMemoryLine(const std::string& text) {
    ListBox1->AppendLine(QString::fromStdString(text));
    emit MemoryListChanged();
}

int Window::MemoryLineCount() const {
    return ListBox1->LineCount();
}

void Window::Button1Click() {
    const int line = ListBox1->SelectedIndex();
    if (line == -1) {
        return;
    }
    ListBox1->ReplaceLine(
        line, QString::fromStdString(phasomat::calc::LabelledLine(
                  ListBox1->Line(line).toStdString(), Edit_Merker->text().toStdString())));
    emit MemoryListChanged();
}

// The memory table keeps its entries; the next drop overwrites entry 0.
void Window::clear_SpeicherClick() {
    ListBox1->RemoveAllLines();
    emit MemoryListChanged();
}

std::vector<phasomat::calc::SavedLine> Window::MemoryLines() const {
    std::vector<std::string> texts;
    for (int line = 0; line < ListBox1->LineCount(); ++line) {
        texts.push_back(ListBox1->Line(line).toStdString());
    }
    return phasomat::calc::SavedLines(state_, texts);
}

void Window::RestoreMemoryLines(const std::vector<phasomat::calc::SavedLine>& lines) {
    phasomat::calc::RestoreEntries(state_, lines);
    for (const phasomat::calc::SavedLine& line : lines) {
        ListBox1->AppendLine(QString::fromStdString(line.Text));
    }
}
