// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "app/accessibility/screen_reader_announcement.h"
#include "app/tape/tape_line_texts.h"
#include "app/tape/tape_text_export.h"
#include "app/widgets/colours.h"

using phasomat::calc::LineState;
using phasomat::calc::ShownText;
using phasomat::calc::TapeLine;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

constexpr int kMeasuredLines = 200;

enum class Key { None, Submit, Cancel, Undo, Redo, Operand1, Operand2, Memory, Copy, Remove };

// The panel's keys, by where the focus is; Ctrl+C is the input line's own while it has a
// selection to copy.
Key KeyOf(const QKeyEvent& event, bool inInput, bool inputHasSelection) {
    const QKeyCombination keys = event.keyCombination();
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers() & ~Qt::KeypadModifier;
    const int key = keys.key();
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return Key::Submit;
        }
        if (key == Qt::Key_Escape && inInput) {
            return Key::Cancel;
        }
        if (key == Qt::Key_Delete && !inInput) {
            return Key::Remove;
        }
        return Key::None;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) {
        return Key::Redo;
    }
    if (modifiers != Qt::ControlModifier) {
        return Key::None;
    }
    switch (key) {
        case Qt::Key_Z:
            return Key::Undo;
        case Qt::Key_1:
            return Key::Operand1;
        case Qt::Key_2:
            return Key::Operand2;
        case Qt::Key_M:
            return Key::Memory;
        case Qt::Key_C:
            return inInput && inputHasSelection ? Key::None : Key::Copy;
    }
    return Key::None;
}

QAction* MenuEntry(QMenu& menu, const QString& text, const QKeySequence& keys, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setShortcut(keys);  // shown only: the panel's key filter acts on the keys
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
        "Ergebnis in Operand 1 oder 2, Strg+M in den Speicher, Strg+C in die Zwischenablage.");
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    // The columns take their texts' width, measured on the lines in sight and a few hundred
    // more, so that a long tape stays quick; wider than the panel, it scrolls sideways.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setResizeContentsPrecision(kMeasuredLines);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->verticalHeader()->setResizeContentsPrecision(kMeasuredLines);

    input_->setObjectName("Rechenstreifen_Eingabe");
    input_->setAccessibleName("Rechenstreifen-Eingabe");
    input_->setAccessibleDescription(
        "Ausdruck eingeben, Return rechnet. Pfeil hoch und runter holen frühere Eingaben, "
        "Strg+Z und Strg+Umschalt+Z machen rückgängig und wiederholen.");
    input_->setPlaceholderText("z. B. U = 230∠0, Z = 50 + (j31,4 ∥ -j100), I = U / Z");

    message_->setObjectName("Rechenstreifen_Meldung");
    message_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(false);
    message_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addWidget(input_);
    layout->addWidget(message_);
    setFocusProxy(input_);

    input_->installEventFilter(this);
    view_->installEventFilter(this);
    connect(view_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { EditLine(index.row()); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                link_.ShowInDiagram(current.isValid() ? &document_.Line(current.row()) : nullptr);
            });
    // A change of the lines reads them anew; the line in hand stays selected where it can.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = view_->selectionModel()->currentIndex();
        selectedBeforeReset_ = current.isValid() ? current.row() : -1;
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (selectedBeforeReset_ >= 0) {
            Select(std::min(selectedBeforeReset_, document_.LineCount() - 1));
        }
    });
    view_->scrollToBottom();
}

void TapePanel::Submit() {
    const QString typed = input_->text();
    if (typed.trimmed().isEmpty()) {
        return;
    }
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
    AnnounceToScreenReader(ResultWords(document_.Line(row), document_.Tape().Context().Style));
}

void TapePanel::EditLine(int row) {
    if (row < 0 || row >= document_.LineCount() || document_.Loading()) {
        return;
    }
    editing_ = row;
    input_->setText(Text(document_.Line(row).Input));
    ShowEditing();
    input_->setFocus(Qt::OtherFocusReason);
}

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
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    message_->setPalette(palette);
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
    message_->setText(refusal.Column > 0 ? pointed + " " + shown : shown);
    message_->show();
    if (refusal.Column > 0) {
        input_->setCursorPosition(pointed.section('\n', 1).size() - 1);
    }
}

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
    if (!current.isValid() || !view_->selectionModel()->isRowSelected(current.row(), {})) {
        return std::nullopt;
    }
    return current.row();
}

const TapeLine* TapePanel::ValueInHand() const {
    const std::optional<int> row = LineInHand();
    if (!row || document_.Line(*row).State != LineState::Valid) {
        return nullptr;
    }
    return &document_.Line(*row);
}

void TapePanel::SendToOperand(int operand) {
    if (const TapeLine* line = ValueInHand()) {
        link_.SendToOperand(operand, line->Value);
    }
}

void TapePanel::SendToMemoryList() {
    if (const TapeLine* line = ValueInHand()) {
        link_.SendToMemoryList(line->Value, Text(line->Name));
    }
}

// As the result field shows it: "Fehler!" too.
void TapePanel::CopyResult() {
    const std::optional<int> row = LineInHand();
    if (row && document_.Line(*row).State != LineState::Refused) {
        QApplication::clipboard()->setText(Text(document_.Line(*row).ComponentText));
    }
}

void TapePanel::RemoveLine() {
    const std::optional<int> row = LineInHand();
    if (!row) {
        return;
    }
    CancelEditing();
    document_.Remove(*row);
    Select(std::min(*row, document_.LineCount() - 1));
}

void TapePanel::ExportText() {
    ExportTapeText(this, document_.Tape(), messages_);
}

bool TapePanel::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!keyEvent || (watched != input_ && watched != view_)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (KeyOf(key, watched == input_, input_->hasSelectedText()) == Key::None) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key comes to the panel, not to a shortcut of the window
        return true;
    }
    return HandleKey(watched, key);
}

bool TapePanel::HandleKey(QObject* watched, const QKeyEvent& key) {
    switch (KeyOf(key, watched == input_, input_->hasSelectedText())) {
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
        case Key::Remove:
            RemoveLine();
            return true;
    }
    return false;
}

void TapePanel::contextMenuEvent(QContextMenuEvent* event) {
    const std::optional<int> row = LineInHand();
    const bool value = ValueInHand() != nullptr;
    QMenu menu(this);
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
    connect(MenuEntry(menu, "Ergebnis kopieren", Qt::CTRL | Qt::Key_C, row.has_value()),
            &QAction::triggered, this, &TapePanel::CopyResult);
    menu.addSeparator();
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
    menu.exec(event->globalPos());
}
