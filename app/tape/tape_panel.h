// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTableView>
#include <QWidget>
#include <optional>

#include "app/messages/error_display.h"
#include "app/tape/tape_document.h"
#include "app/tape/tape_input_line.h"
#include "app/tape/tape_model.h"
#include "app/tape/tape_window_link.h"

// The Rechenstreifen's panel: the tape of past lines above an input line, and beneath that the
// message of a refused input with a caret under its column.
//
// Its keys work on the line in hand: the selected line while the tape has the focus, the last
// line while the input line has it. They are claimed from the window's shortcuts (Return
// presses "=" there, Ctrl+C copies a field) while the focus is in the panel.
class TapePanel : public QWidget {
    Q_OBJECT
public:
    TapePanel(TapeDocument& document, TapeWindowLink& link, ErrorDisplay& messages,
              QWidget* parent = nullptr);

    TapeInputLine* Input() const { return input_; }
    QTableView* Lines() const { return view_; }
    QLabel* Message() const { return message_; }

    // Return in the input line: the input appended, or put in place of the line being edited.
    void Submit();
    // Double click or Return on a line: its input into the input line, to be changed.
    void EditLine(int row);
    // Escape: the line being edited stays as it was.
    void CancelEditing();

    // What the keys and the context menu do with the line in hand.
    void SendToOperand(int operand);
    void SendToMemoryList();
    void CopyResult();
    void CopyAllDigits();
    void RemoveLine();
    void ExportText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The selected line, or with the focus in the input line the last one.
    std::optional<int> LineInHand() const;
    // The line in hand, brought up to date when it waits to be recalculated.
    std::optional<int> SettledLineInHand();
    // A line with a value, for the keys that pass it on.
    const phasomat::calc::TapeLine* ValueInHand();
    // What the keys pass on of line `row`: a solve line's chosen unknown, else the line.
    phasomat::calc::TapeLine Chosen(int row) const;
    // Alt+Up and Alt+Down, or a click on a row of a solve line's results: the unknown in hand.
    void ChooseUnknown(int row, int unknown);
    void ShowInDiagram(int row);
    bool HandleKey(QObject* watched, const QKeyEvent& key);
    void ShowRefusal(const QString& input, const phasomat::calc::InputRefusal& refusal);
    void ShowEditing();
    void FitColumns();
    void Select(int row);

    TapeDocument& document_;
    TapeWindowLink& link_;
    ErrorDisplay& messages_;
    TapeModel* const model_;
    QTableView* const view_;
    TapeInputLine* const input_;
    QLabel* const message_;
    std::optional<int> editing_;  // the line whose input is in the input line
    int selectedBeforeReset_ = -1;
};
