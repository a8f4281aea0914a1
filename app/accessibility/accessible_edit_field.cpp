// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/accessible_edit_field.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "app/widgets/edit_field.h"
#include "calc/spoken_text.h"

namespace {

// Set on the fields that give their value in words.
constexpr char kInWordsProperty[] = "phasomatValueInWords";

// Each method works in one of two modes, looked up anew at every call through InWords(). A plain
// field passes on the line edit's own text, caret and selection. A field marked by
// GiveValueInWords tells a spoken text whose offsets match nothing in the widget, so selection,
// caret and rectangles there concern the field as a whole.
class Field : public QAccessibleWidget,
              public QAccessibleTextInterface,
              public QAccessibleEditableTextInterface {
public:
    explicit Field(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The casts matter: with several base classes each base lies at its own address, and the
    // caller turns the untyped pointer straight back into the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        // A read-only field is not offered for editing, in agreement with the readOnly state
        // reported by state().
        if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly()) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text text) const override {
        if (text == QAccessible::Value) {
            return Shown();
        }
        const QString told = QAccessibleWidget::text(text);
        // With no description of its own an empty plain field tells "leer"; with the description
        // "Realteil" it tells "leer. Realteil". A field in words is left out, as its text comes
        // from SpokenValue.
        if (text == QAccessible::Description && !InWords() && Edit()->text().isEmpty()) {
            return told.isEmpty() ? QStringLiteral("leer") : QStringLiteral("leer. ") + told;
        }
        return told;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface, over the text as it is told (see Shown).
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can have a range; otherwise both
        // offsets stay 0.
        if (selectionIndex != 0 || !Edit()->hasSelectedText()) {
            return;
        }
        // Whatever part of the symbols is selected, the whole spoken text counts as selected,
        // because symbol offsets have no counterpart in the words.
        if (InWords()) {
            *endOffset = characterCount();
            return;
        }
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + Edit()->selectedText().size();
    }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int) override { Edit()->deselect(); }

    void setSelection(int, int startOffset, int endOffset) override {
        // In words, a range of at least one character selects the entire field, and an empty or
        // reversed one clears the selection.
        if (InWords()) {
            startOffset < endOffset ? Edit()->selectAll() : Edit()->deselect();
        } else {
            // QLineEdit takes a start and a length, the interface a start and an end: 2 to 5
            // becomes start 2, length 3.
            Edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return InWords() ? 0 : Edit()->cursorPosition(); }

    void setCursorPosition(int position) override {
        if (!InWords()) {
            Edit()->setCursorPosition(position);
        }
    }

    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: 1 to 3 gives the two characters at 1 and 2. The offsets
        // count in the told text, the same text that characterCount() measures.
        return Shown().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(Shown().size()); }

    QRect characterRect(int offset) const override {
        const QRect contents = Edit()->contentsRect();
        // Spoken words have no place of their own on the screen, so each offset gives the whole
        // contents rectangle.
        if (InWords()) {
            return QRect(Edit()->mapToGlobal(contents.topLeft()), contents.size());
        }
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QString shown = Edit()->text();
        const int left = contents.left() + Edit()->textMargins().left() +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect character(left, contents.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                              contents.height());
        // Clients expect screen coordinates, so the corner is mapped while the size stays as it
        // is.
        return QRect(Edit()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        return InWords() ? 0 : Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int, int) override {}

    // One run of no attributes over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface, for input fields only.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }

    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    // Deleting and inserting both end here: a deletion passes an empty text, an insertion an empty
    // range. Replacing 1 to 3 of "abcd" by "x" gives "axd". As setText does the work, textChanged
    // is emitted but textEdited is not, and the caret goes to the end.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    bool InWords() const { return GivesValueInWords(Edit()); }

    // An input field's own text, which the user types and moves through; a value field's value
    // in words.
    QString Shown() const {
        if (!InWords()) {
            return Edit()->text();
        }
        return QString::fromStdString(phasomat::calc::SpokenValue(Edit()->text().toStdString()));
    }
};

QAccessibleInterface* EditFieldFactory(const QString& className, QObject* object) {
    // The name is compared as a string with the one Qt takes from the meta-object, so renaming the
    // widget class without this line would silently bring back Qt's own interface. A null result
    // leaves the object to other factories.
    if (className == QLatin1String("EditField")) {
        return new Field(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

}  // namespace

void GiveValueInWords(QLineEdit& field) {
    field.setProperty(kInWordsProperty, true);
}

bool GivesValueInWords(const QObject* field) {
    // A field that never got the property yields an invalid QVariant, which reads as false.
    return field != nullptr && field->property(kInWordsProperty).toBool();
}

void InstallEditFieldAccessibility() {
    // Installing twice would ask the factory twice.
    QAccessible::removeFactory(EditFieldFactory);
    QAccessible::installFactory(EditFieldFactory);
}
