// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/accessibility/screen_reader_announcement.h"
#include "app/tape/solved_line_texts.h"
#include "app/tape/tape_input_delegate.h"
#include "app/tape/tape_line_texts.h"
#include "app/tape/tape_row_heights.h"
#include "app/tape/tape_text_export.h"
#include "app/widgets/colours.h"

using phasomat::calc::LineState;
using phasomat::calc::ShownText;
using phasomat::calc::TapeLine;

namespace {

// Joins an input line, a table of past lines and a message label to the tape document. Submit
// hands typed text to the document; its model then signals the change, and the handlers set up in
// the constructor fit the columns and restore the selection. Keys pass through eventFilter and
// KeyOf to HandleKey, which calls methods the context menu uses too. What leaves the panel goes by
// LineInHand, SettledLineInHand and Chosen, so a waiting line is finished before its value is
// read. editing_ decides whether Return appends or replaces, and it must be dropped before lines
// move.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

constexpr int kMeasuredLines = 200;

// The input column yields to the results, down to this many characters.
constexpr int kNarrowestInput = 12;

// None leaves the event to the widget that has the focus; the other values make the panel claim
// it.
enum class Key {
    None,
    Submit,
    Cancel,
    Undo,
    Redo,
    Operand1,
    Operand2,
    Memory,
    Copy,
    CopyAllDigits,
    Remove,
    PreviousUnknown,
    NextUnknown
};

// The panel's keys, by where the focus is; Ctrl+C is the input line's own while it has a
// selection to copy, Ctrl+Z and Ctrl+Shift+Z while it holds typing to undo or redo: the tape's
// last change is undone from an empty input line only.
Key KeyOf(const QKeyEvent& event, const QLineEdit* input) {
    // A null input stands for the focus in the table, where the tests for typing and selected text
    // below do not apply.
    const bool inInput = input != nullptr;
    const QKeyCombination keys = event.keyCombination();
    // The keypad flag is dropped because the comparisons below are exact: with it, Enter or Ctrl+1
    // on the number pad would match nothing.
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers() & ~Qt::KeypadModifier;
    const int key = keys.key();
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return Key::Submit;
        }
        if (key == Qt::Key_Escape && inInput) {
            return Key::Cancel;
        }
        // In the input line Delete stays the deletion of a character.
        if (key == Qt::Key_Delete && !inInput) {
            return Key::Remove;
        }
        return Key::None;
    }
    // Up and Down without Alt are not claimed, so they keep moving through the table's rows or the
    // earlier inputs.
    if (modifiers == Qt::AltModifier) {
        return key == Qt::Key_Up     ? Key::PreviousUnknown
               : key == Qt::Key_Down ? Key::NextUnknown
                                     : Key::None;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_Z) {
            return inInput && input->isRedoAvailable() ? Key::None : Key::Redo;
        }
        return key == Qt::Key_C ? Key::CopyAllDigits : Key::None;
    }
    if (modifiers != Qt::ControlModifier) {
        return Key::None;
    }
    switch (key) {
        case Qt::Key_Z:
            // Tests the text and not the undo steps: a line emptied by Submit may still hold steps
            // of its own, and Ctrl+Z shall then take back the tape's last change. With "1+" left
            // in the line the key stays with the typing.
            return inInput && !input->text().isEmpty() ? Key::None : Key::Undo;
        case Qt::Key_1:
            return Key::Operand1;
        case Qt::Key_2:
            return Key::Operand2;
        case Qt::Key_M:
            return Key::Memory;
        case Qt::Key_C:
            return inInput && input->hasSelectedText() ? Key::None : Key::Copy;
    }
    return Key::None;
}

// The menu owns the action, so the returned pointer is good only as long as the menu.
QAction* MenuEntry(QMenu& menu, const QString& text, const QKeySequence& keys, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setShortcut(keys);  // shown only: the panel's key filter acts on the keys
    // Under the default window context the entry would compete with the window's shortcuts for the
    // same keys while the menu exists.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(enabled);
    return action;
}

}  // namespace

TapePanel::TapePanel(TapeDocument& document, TapeWindowLink& link, ErrorDisplay& messages,
                     QWidget* parent)
    : QWidget(parent),
      document_(document),
      link_(link),
      messages_(messages),
      model_(new TapeModel(document, this)),
      view_(new QTableView(this)),
      input_(new TapeInputLine(document.History(), this)),
      message_(new QLabel(this)) {
    setObjectName("Rechenstreifen_Inhalt");
    view_->setObjectName("Rechenstreifen_Zeilen");
    view_->setAccessibleName("Rechenstreifen");
    view_->setAccessibleDescription(
        "Die gerechneten Zeilen: Eingabe, gelesen als, Komponentenform, Exponentialform. "
        "Return oder Doppelklick ändert eine Zeile, Entf löscht sie, Strg+1 und Strg+2 geben ihr "
        "Ergebnis in Operand 1 oder 2, Strg+M in den Speicher, Strg+C in die Zwischenablage, "
        "Strg+Umschalt+C mit allen Stellen.");
    // Has to come before the header, row height and selection set-up below: the sections exist
    // only with a model, and setting a model gives the view a new selection model.
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    // The results take their texts' width, measured on the lines in sight and a few hundred
    // more, so that a long tape stays quick; the input takes what is left (FitColumns), and
    // the echo stands below it where it tells more, or in a column of its own on demand.
    QHeaderView* const header = view_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A section sized to its contents cannot be resized by code, so the input column gets another
    // mode for FitColumns to set its width.
    header->setSectionResizeMode(TapeModel::Input, QHeaderView::Interactive);
    header->setResizeContentsPrecision(kMeasuredLines);
    header->setStretchLastSection(true);
    header->setSectionHidden(TapeModel::Echo, true);
    // The header shows its own actions on a right click, in place of the panel's menu for lines.
    header->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* echoColumn = new QAction("Spalte „Gelesen als“", header);
    echoColumn->setObjectName("Rechenstreifen_SpalteGelesenAls");
    echoColumn->setCheckable(true);
    header->addAction(echoColumn);
    // The echo column takes its width from the input column when shown and gives it back when
    // hidden.
    connect(echoColumn, &QAction::toggled, this, [this](bool shown) {
        view_->horizontalHeader()->setSectionHidden(TapeModel::Echo, !shown);
        FitColumns();
    });
    view_->setItemDelegateForColumn(TapeModel::Input, new TapeInputDelegate(view_));
    // The view owns this object. It connects to the model's reset before the panel does below, so
    // the rows have their heights by the time Select scrolls to one.
    new TapeRowHeights(*view_);

    input_->setObjectName("Rechenstreifen_Eingabe");
    input_->setAccessibleName("Rechenstreifen-Eingabe");
    input_->setAccessibleDescription(
        "Ausdruck eingeben, Return rechnet. Pfeil hoch und runter holen frühere Eingaben, "
        "Strg+Z und Strg+Umschalt+Z machen rückgängig und wiederholen.");
    input_->setPlaceholderText("z. B. U = 230∠0, Z = 50 + (j31,4 ∥ -j100), I = U / Z");

    message_->setObjectName("Rechenstreifen_Meldung");
    // The caret stands under its column only if all characters are equally wide and the line is
    // not wrapped.
    message_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The label repeats typed input, in which "<" or "&" must not be read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(false);
    // A long refusal never widens the panel: ShowRefusal puts its reason where it is read.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addWidget(input_);
    layout->addWidget(message_);
    // Focus given to the panel lands in the input line.
    setFocusProxy(input_);

    input_->installEventFilter(this);
    view_->installEventFilter(this);
    // Mouse and resize events of the table's cells arrive at the viewport, not at the view, which
    // gets the keys.
    view_->viewport()->installEventFilter(this);
    connect(view_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { EditLine(index.row()); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A newly current line starts with its first unknown. The mark is set before the
                // diagram is told, because ShowInDiagram reads it through Chosen.
                model_->MarkUnknown(current.isValid() ? current.row() : -1, 0);
                ShowInDiagram(current.isValid() ? current.row() : -1);
            });
    // A change of the lines reads them anew; the line in hand stays selected where it can.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The reset drops the current index, so the row number is kept across it.
        const QModelIndex current = view_->selectionModel()->currentIndex();
        selectedBeforeReset_ = current.isValid() ? current.row() : -1;
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        FitColumns();
        if (selectedBeforeReset_ >= 0) {
            // If the last of five lines was in hand and one went, min(4, 3) selects row 3. With no
            // line left the result is -1, for which Select clears the diagram.
            Select(std::min(selectedBeforeReset_, document_.LineCount() - 1));
        }
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, &TapePanel::FitColumns);
    // The diagram shows the line in hand with its new result.
    connect(&document_, &TapeDocument::ResultsChanged, this, [this] {
        const QModelIndex current = view_->selectionModel()->currentIndex();
        if (current.isValid()) {
            link_.ShowInDiagram(&document_.Line(current.row()));
        }
    });
    view_->scrollToBottom();
}

// Blank input does nothing. A refused input leaves the text and editing_ as they are, so that the
// user can correct it and the next Return still goes to the same line.
void TapePanel::Submit() {
    const QString typed = input_->text();
    if (typed.trimmed().isEmpty()) {
        return;
    }
    // Taken before the document changes: with three lines and no editing, an append makes row 3,
    // which is the count before it and not after it.
    const int row = editing_.value_or(document_.LineCount());
    const std::optional<phasomat::calc::InputRefusal> refusal =
        editing_ ? document_.Replace(row, typed) : document_.Append(typed);
    if (refusal) {
        ShowRefusal(typed, *refusal);
        AnnounceToScreenReader(Text(ShownText(*refusal)));
        return;
    }
    editing_.reset();
    message_->hide();
    input_->clear();
    Select(row);
    // The input line has the focus: the result would not be heard without an announcement.
    AnnounceToScreenReader(ResultWords(document_.Line(row)));
}

// Stale or missing rows are ignored, and no line is opened while the document loads. Text already
// in the input line is replaced by that of the row.
void TapePanel::EditLine(int row) {
    if (row < 0 || row >= document_.LineCount() || document_.Loading()) {
        return;
    }
    editing_ = row;
    input_->setText(Text(document_.Line(row).Input));
    ShowEditing();
    input_->setFocus(Qt::OtherFocusReason);
}

// Does nothing without a line being edited, so Escape leaves a newly typed expression and its
// message alone. Undo, Redo and RemoveLine call it first, because editing_ is a bare row number
// that would point at another line once rows move.
void TapePanel::CancelEditing() {
    if (!editing_) {
        return;
    }
    editing_.reset();
    input_->clear();
    message_->hide();
}

void TapePanel::ShowEditing() {
    QPalette palette = message_->palette();
    // The label is shared with ShowRefusal, which leaves it red; this brings back the normal text
    // colour.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    message_->setPalette(palette);
    // Needs editing_ to be set. Rows count from 0, the message from 1.
    message_->setText(QStringLiteral("Zeile %1 wird geändert: Return übernimmt, Esc bricht ab.")
                          .arg(*editing_ + 1));
    message_->show();
}

void TapePanel::ShowRefusal(const QString& input, const phasomat::calc::InputRefusal& refusal) {
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, clRed);
    message_->setPalette(palette);
    const QString pointed = InputWithCaret(input, refusal.Column);
    const QString shown = Text(ShownText(refusal));
    // A column above 0 points into the input; otherwise the reason stands alone, without input or
    // caret.
    const QString beside = refusal.Column > 0 ? pointed + " " + shown : shown;
    // Beside its caret where that line fits, else above an excerpt around the column.
    const QFontMetrics metrics(message_->font());
    // The left margin counts twice, as the layout's right margin is the same.
    const int room = contentsRect().width() - 2 * layout()->contentsMargins().left();
    // Both lines must fit: the last holds the caret and the reason, the first the input.
    const bool fits = metrics.horizontalAdvance(beside.section('\n', -1)) <= room &&
                      metrics.horizontalAdvance(beside.section('\n', 0, 0)) <= room;
    // Two characters for the "…" at either end, two for a wider fallback glyph.
    const int characters = room / std::max(1, metrics.horizontalAdvance('0')) - 4;
    message_->setText(fits ? beside : ReasonAboveCaret(input, refusal, characters));
    // The whole reason stays readable here when the label is cut off by a narrow panel.
    message_->setToolTip(shown);
    message_->show();
    if (refusal.Column > 0) {
        // The caret ends its line, so the length less one is the number of characters before it: a
        // caret line of four blanks and "^" puts the cursor at 4, right before the refused
        // character.
        input_->setCursorPosition(pointed.section('\n', 1).size() - 1);
    }
}

// Making another row current runs the handler connected in the constructor, which resets the mark
// and updates the diagram. A row outside the tape, such as -1 once it is empty, clears the diagram
// instead.
void TapePanel::Select(int row) {
    if (row < 0 || row >= document_.LineCount()) {
        link_.ShowInDiagram(nullptr);
        return;
    }
    const QModelIndex index = model_->index(row, TapeModel::Input);
    view_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
}

std::optional<int> TapePanel::LineInHand() const {
    if (document_.LineCount() == 0) {
        return std::nullopt;
    }
    if (input_->hasFocus()) {
        return document_.LineCount() - 1;
    }
    const QModelIndex current = view_->selectionModel()->currentIndex();
    // The current row can outlive its selection, for instance after a Ctrl+click on it; such a
    // line does not count as in hand.
    if (!current.isValid() || !view_->selectionModel()->isRowSelected(current.row(), {})) {
        return std::nullopt;
    }
    return current.row();
}

std::optional<int> TapePanel::SettledLineInHand() {
    const std::optional<int> row = LineInHand();
    if (row) {
        document_.FinishThrough(*row);
    }
    return row;
}

// Null without a line in hand or when its state, read after settling, is not Valid. The pointer
// leads into the document's own line, so it is to be used at once and not kept across a change of
// the tape.
const TapeLine* TapePanel::ValueInHand() {
    const std::optional<int> row = SettledLineInHand();
    if (!row || document_.Line(*row).State != LineState::Valid) {
        return nullptr;
    }
    return &document_.Line(*row);
}

// Gives a copy, which callers may alter without touching the tape.
TapeLine TapePanel::Chosen(int row) const {
    return UnknownAsLine(document_.Line(row), model_->MarkedUnknown(row));
}

void TapePanel::ChooseUnknown(int row, int unknown) {
    const int count = static_cast<int>(document_.Line(row).Solved.size());
    // With fewer than two unknowns there is nothing to choose, so a click on an ordinary result
    // neither marks nor announces.
    if (count < 2) {
        return;
    }
    // Stops at either end instead of going round: with three unknowns, a step down from the last
    // asks for 3 and gets 2.
    model_->MarkUnknown(row, std::clamp(unknown, 0, count - 1));
    ShowInDiagram(row);
    AnnounceToScreenReader(ResultWords(Chosen(row)));
}

// The diagram shows what Ctrl+1 would pass on, a solve line's unknown under its name.
void TapePanel::ShowInDiagram(int row) {
    if (row < 0 || row >= document_.LineCount()) {
        link_.ShowInDiagram(nullptr);
        return;
    }
    TapeLine shown = Chosen(row);
    // Solved is read from the document's line, while the name is put before the text of the copy.
    if (!document_.Line(row).Solved.empty()) {
        shown.ExponentialText = shown.Name + " = " + shown.ExponentialText;
    }
    link_.ShowInDiagram(&shown);
}

void TapePanel::SendToOperand(int operand) {
    // Called for its effect too: it settles the line, so that Chosen then reads a finished value.
    if (ValueInHand() != nullptr) {
        link_.SendToOperand(operand, Chosen(*LineInHand()).Value);
    }
}

// Unlike SendToOperand, this ignores the marked unknown and passes on the whole solve line.
void TapePanel::SendToMemoryList() {
    if (const TapeLine* line = ValueInHand()) {
        // A solve line stores each unknown, its name as the label.
        for (const phasomat::calc::SolvedValue& solved : line->Solved) {
            link_.SendToMemoryList(solved.Value, Text(solved.Name));
        }
        if (line->Solved.empty()) {
            link_.SendToMemoryList(line->Value, Text(line->Name));
        }
    }
}

// As the result field shows it: "Fehler!" too.
void TapePanel::CopyResult() {
    const std::optional<int> row = SettledLineInHand();
    // ValueInHand would be too strict here, as it turns away lines that have a text to show but no
    // value.
    if (row && document_.Line(*row).State != LineState::Refused) {
        QApplication::clipboard()->setText(Text(Chosen(*row).ComponentText));
    }
}

// Every digit of the 80-bit value, in a text the window's paste and the tape both read back.
void TapePanel::CopyAllDigits() {
    if (ValueInHand() != nullptr) {
        QApplication::clipboard()->setText(AllDigitsText(
            Chosen(*LineInHand()), document_.Tape().Context().Style.DecimalSeparator));
    }
}

// The results keep their width; the input gets what is left of the panel, so that the
// results of a line stay in sight without scrolling sideways. A wider panel, a floating one
// made as wide as the user wants, shows the input whole.
void TapePanel::FitColumns() {
    QHeaderView* const header = view_->horizontalHeader();
    // Public in the item view, where QTableView has it protected.
    const QAbstractItemView& view = *view_;
    // Adds up what the visible columns need, not their present widths: the last one is stretched
    // and would count room that the input could have.
    int others = 0;
    for (int column = TapeModel::Echo; column < TapeModel::ColumnCount; ++column) {
        if (!header->isSectionHidden(column)) {
            others += std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
        }
    }
    const int narrowest = view_->fontMetrics().horizontalAdvance('0') * kNarrowestInput;
    const int wanted =
        std::max(view.sizeHintForColumn(TapeModel::Input), header->sectionSizeHint(0));
    // With 700 pixels in view and 450 for the others, 250 are left: an input wanting 180 gets 180,
    // one wanting 400 gets 250. If only 50 were left, the input would keep its narrowest width and
    // the table would scroll sideways.
    header->resizeSection(
        TapeModel::Input,
        std::max(narrowest, std::min(wanted, view_->viewport()->width() - others)));
}

void TapePanel::RemoveLine() {
    const std::optional<int> row = LineInHand();
    if (!row) {
        return;
    }
    // Comes before the removal, which shifts the rows that editing_ counts by.
    CancelEditing();
    document_.Remove(*row);
    // The next line moves up into the same row and is selected; after the last of three lines is
    // removed, min(2, 1) selects the one before it.
    Select(std::min(*row, document_.LineCount() - 1));
}

void TapePanel::ExportText() {
    // Lines still waiting to be recalculated would otherwise go into the text without their
    // present results.
    document_.FinishThrough(document_.LineCount() - 1);
    ExportTapeText(this, document_.Tape(), messages_);
}

// Resizes and clicks are only watched and still reach the table. Keys are claimed in two steps,
// the override and then the press, and both ask KeyOf, so that they agree on what belongs to the
// panel.
bool TapePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) {
        FitColumns();
    }
    // After the press has made the line current: the row of its results clicked on.
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<const QMouseEvent&>(*event).position().toPoint();
        const QModelIndex index = view_->indexAt(at);
        if (index.isValid() &&
            (index.column() == TapeModel::Components || index.column() == TapeModel::Exponential)) {
            const QRect cell = view_->visualRect(index);
            // The height is counted from the top of the cell, as the unknowns stand one beneath
            // the other in it.
            ChooseUnknown(index.row(),
                          UnknownAtHeight(document_.Line(index.row()), at.y() - cell.top(),
                                          cell.height(), view_->fontMetrics().lineSpacing()));
        }
    }
    // Qt sends ShortcutOverride before it looks for a matching shortcut; accepting it makes the
    // key arrive as an ordinary press.
    const bool keyEvent =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!keyEvent || (watched != input_ && watched != view_)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (KeyOf(key, watched == input_ ? input_ : nullptr) == Key::None) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key comes to the panel, not to a shortcut of the window
        return true;
    }
    return HandleKey(watched, key);
}

// A claimed key returns true even when no line is in hand, so that it does not go on to the
// widget.
bool TapePanel::HandleKey(QObject* watched, const QKeyEvent& key) {
    switch (KeyOf(key, watched == input_ ? input_ : nullptr)) {
        case Key::None:
            return false;
        case Key::Submit:
            if (watched == input_) {
                Submit();
            } else if (const std::optional<int> row = LineInHand()) {
                EditLine(*row);
            }
            return true;
        case Key::Cancel:
            CancelEditing();
            return true;
        case Key::Undo:
            CancelEditing();
            document_.Undo();
            return true;
        case Key::Redo:
            CancelEditing();
            document_.Redo();
            return true;
        case Key::Operand1:
            SendToOperand(1);
            return true;
        case Key::Operand2:
            SendToOperand(2);
            return true;
        case Key::Memory:
            SendToMemoryList();
            return true;
        case Key::Copy:
            CopyResult();
            return true;
        case Key::CopyAllDigits:
            CopyAllDigits();
            return true;
        case Key::Remove:
            RemoveLine();
            return true;
        case Key::PreviousUnknown:
        case Key::NextUnknown:
            if (const std::optional<int> row = LineInHand()) {
                // Alt+Up and Alt+Down mean the same wherever the focus is, so no input line need
                // be passed.
                const int step = KeyOf(key, nullptr) == Key::NextUnknown ? 1 : -1;
                // Read before Select, whose change of row marks the first unknown. From the input
                // line the last row is in hand, which need not be the selected one; Select makes
                // it so and the mark then stays with it.
                const int from = model_->MarkedUnknown(*row);
                Select(*row);
                ChooseUnknown(*row, from + step);
            }
            return true;
    }
    return false;
}

void TapePanel::contextMenuEvent(QContextMenuEvent* event) {
    const std::optional<int> row = LineInHand();
    // As the line shows it now: the keys bring it up to date before they pass it on.
    const bool value = row && document_.Line(*row).State == LineState::Valid;
    QMenu menu(this);
    // The row is captured as an optional; the entry is enabled only when it holds one, which the
    // dereference relies on.
    connect(MenuEntry(menu, "Zeile ändern", Qt::Key_Return, row.has_value()), &QAction::triggered,
            this, [this, row] { EditLine(*row); });
    connect(MenuEntry(menu, "Zeile löschen", Qt::Key_Delete, row.has_value()), &QAction::triggered,
            this, &TapePanel::RemoveLine);
    menu.addSeparator();
    connect(MenuEntry(menu, "In Operand 1", Qt::CTRL | Qt::Key_1, value), &QAction::triggered, this,
            [this] { SendToOperand(1); });
    connect(MenuEntry(menu, "In Operand 2", Qt::CTRL | Qt::Key_2, value), &QAction::triggered, this,
            [this] { SendToOperand(2); });
    connect(MenuEntry(menu, "In den Speicher", Qt::CTRL | Qt::Key_M, value), &QAction::triggered,
            this, &TapePanel::SendToMemoryList);
    // Enabled for a line without value too, as CopyResult can pass on an error text.
    connect(MenuEntry(menu, "Ergebnis kopieren", Qt::CTRL | Qt::Key_C, row.has_value()),
            &QAction::triggered, this, &TapePanel::CopyResult);
    connect(MenuEntry(menu, "Mit allen Stellen kopieren", Qt::CTRL | Qt::SHIFT | Qt::Key_C, value),
            &QAction::triggered, this, &TapePanel::CopyAllDigits);
    menu.addSeparator();
    // Goes straight to the document, without the test for typed text that decides on Ctrl+Z.
    connect(MenuEntry(menu, "Rückgängig", Qt::CTRL | Qt::Key_Z, document_.Tape().CanUndo()),
            &QAction::triggered, this, [this] {
                CancelEditing();
                document_.Undo();
            });
    connect(MenuEntry(menu, "Wiederholen", Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                      document_.Tape().CanRedo()),
            &QAction::triggered, this, [this] {
                CancelEditing();
                document_.Redo();
            });
    menu.addSeparator();
    // Until the tape is evaluated, its later lines have no results to export.
    const bool complete = document_.LineCount() > 0 && !document_.Loading();
    connect(MenuEntry(menu, "Als Text exportieren…", {}, complete), &QAction::triggered, this,
            &TapePanel::ExportText);
    // Blocks until the menu closes. The menu is local, so its actions and their connections end
    // with this call.
    menu.exec(event->globalPos());
}
