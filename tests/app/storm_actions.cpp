// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/storm_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include "tests/app/form_control.h"

namespace {

// Pressed at random; "clear_Speicher" has an action of its own, rare enough that the list
// fills up to its last line now and then.
const QStringList kPressedControls = [] {
    // Runs while this file's globals are built, before main, so ControlNames() must work without a
    // QApplication.
    QStringList controls = ControlNames();
    controls.removeOne("clear_Speicher");
    return controls;
}();
const QStringList kInputFields = {"Edit_Real",    "ImagVorzeichen", "Edit_Imag",
                                  "Edit_ZBetrag", "PhiVorzeichen",  "Edit_Phi"};
// The order matters: the first two names are the fields of the first operand and the last two
// those of the second. OperandFieldsOf splits the list there, and PressAndRelease draws an index
// below 4 from it.
const QStringList kOperandFields = {"RealImag_txt1", "Expotential_txt1", "RealImag_txt2",
                                    "Expotential_txt2"};
const QStringList kResultFields = {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};
// The joined lists copy those above them. Globals of one file are built from top to bottom, so a
// list moved above its parts would be joined from strings not yet constructed.
const QStringList kDragSources =
    kInputFields + kOperandFields + kResultFields + QStringList{"ListBox1"};
const QStringList kEditFields =
    kInputFields + kOperandFields + kResultFields + QStringList{"Edit_Merker"};
// The fields whose text the user can change; the operand fields and two result fields are
// read-only.
const QStringList kEditableFields =
    kInputFields + QStringList{"Edit_Merker", "Expotential_AusTxt2"};
// ClickButton pairs these by position with its weights, so a new or moved button needs the same
// change there.
const QStringList kButtons = {"clear_RealImag", "clear_ZB", "Button1", "Berechnen"};
const QStringList kOperators = {"+", "-", "*", "/"};
// RecallLine uses the numbers in lineModes_ as positions in this list, so its order must agree
// with them.
const QStringList kDisplayKinds = {"Normal", "Ingieneuring", "Wissenschaftlich"};

bool IsDragSource(const QString& control) {
    return kDragSources.contains(control);
}

bool IsSignField(const QString& control) {
    return control == "ImagVorzeichen" || control == "PhiVorzeichen";
}

// Gives both fields of the operand that the field belongs to, since a dropped value or a double
// click may change the pair. "Expotential_txt1" has index 1 and yields the first pair,
// "RealImag_txt2" has index 2 and yields the second. An unknown name has index -1 and would yield
// the first pair too, so callers check kOperandFields first.
QStringList OperandFieldsOf(const QString& field) {
    return kOperandFields.indexOf(field) < 2 ? kOperandFields.mid(0, 2) : kOperandFields.mid(2);
}

// "GroupBox2 (on ImagVorzeichen)" when a press there lands on another control.
QString Named(const QString& aimed, const QString& hit) {
    // The hit comes from ControlUnder, which returns an empty string where no named control lies.
    return aimed == hit ? aimed
                        : QString("%1 (on %2)").arg(aimed, hit.isEmpty() ? "the window" : hit);
}

QString ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        default:
            return "middle";
    }
}

// Keeps a description short and on one line: unprintable characters such as line breaks show as a
// middle dot. A text of 40 characters appears whole; one of 41 appears as its first 40, followed
// by "..." and its full length.
QString Quoted(const QString& text) {
    constexpr int kShown = 40;
    QString shown = text.left(kShown);
    for (QChar& c : shown) {
        if (!c.isPrint()) {
            c = u'\u00b7';
        }
    }
    return text.size() <= kShown ? "\"" + shown + "\""
                                 : QString("\"%1...\" (%2 characters)").arg(shown).arg(text.size());
}

// Types as a keyboard does, one key per character; QTest's own typing takes ASCII only.
// Qt's key codes of Latin-1 characters are those of their capitals.
void TypeCharacters(QWidget* field, const QString& text) {
    for (const QChar character : text) {
        // For "a" this is 0x41, which is Qt::Key_A. The event's text still carries the small
        // letter, so the field receives the character as it was given.
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and each key is handled before the next one is made.
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &release);
    }
}

// Records what a click on this control is allowed to do. It only adds to the action, and a name
// without a branch, the empty one included, changes nothing, so callers may pass whatever control
// was hit.
void AddButtonEffects(StormAction& action, const QString& button) {
    if (button == "clear_RealImag") {
        action.mayChange += {"Edit_Real", "ImagVorzeichen", "Edit_Imag"};
    } else if (button == "clear_ZB") {
        action.mayChange += {"Edit_ZBetrag", "PhiVorzeichen", "Edit_Phi"};
    } else if (button == "Button1") {
        action.list = ListEffect::Label;
    } else if (button == "clear_Speicher") {
        action.list = ListEffect::Clear;
        action.mayChange << "ListBox1 selected";
    } else if (button == "Berechnen") {
        // The result fields are allowed to change and the calculation is allowed to fail, because
        // the operands hold whatever earlier actions left in them.
        action.calculates = true;
        action.mayFail = true;
        action.mayChange += QSet<QString>(kResultFields.begin(), kResultFields.end());
    } else if (button == "Operator" || button == "ZahlenDarstellungsArt") {
        action.mayChange << button;
    }
}

}  // namespace

StormActions::StormActions(WindowDriver& driver, StormRandom& random)
    : driver_(driver), random_(random) {}

// Picks one kind of action by weight, performs it at once and returns its description together
// with the effects it may have.
StormAction StormActions::Next() {
    struct Kind {
        int weight;
        StormAction (StormActions::*act)();
    };
    // In ten thousandths.
    static const Kind kKinds[] = {
        {4500, &StormActions::PressAndRelease},
        {700, &StormActions::DoubleClick},
        {200, &StormActions::CancelledDrag},
        {1300, &StormActions::Type},
        {500, &StormActions::Paste},
        {300, &StormActions::EditingKey},
        {800, &StormActions::ChooseItem},
        {1000, &StormActions::ClickButton},
        {300, &StormActions::MenuOperation},
        {500, &StormActions::ClickLine},
        {195, &StormActions::RecallRandomLine},
        {5, &StormActions::ClearMemory},
    };
    // The roll is drawn from the sum of the weights, so a weight counts relative to that sum and a
    // row can change without touching the others.
    int total = 0;
    for (const Kind& kind : kKinds) {
        total += kind.weight;
    }
    int roll = static_cast<int>(Pick(random_, total));
    // Walks the table, taking off each weight that is passed. A roll of 5300 leaves 800 after the
    // first row and 100 after the second, which is below 200, so CancelledDrag runs.
    for (const Kind& kind : kKinds) {
        if (roll < kind.weight) {
            return (this->*kind.act)();
        }
        roll -= kind.weight;
    }
    // Not reached while Pick stays below the total.
    return {};
}

// Works out what one press on a control and release over another may change. The effects are
// permissions, not predictions: a field named in mayChange may just as well keep its text. Calls
// add up, which DoubleClick uses to describe its two presses with one action.
void StormActions::AddPressReleaseEffects(StormAction& action, const QString& from,
                                          const QString& to, Qt::MouseButton button) const {
    const bool left = button == Qt::LeftButton;
    if (from == "ListBox1") {
        action.mayChange << "ListBox1 selected";
    }
    if (IsSignField(from) && left) {
        action.mayChange << from;  // the press toggles it
    }
    // A press of another button that begins no drag (a result field, or an input field whose
    // start of a drag faulted) is the field's own: its menu may undo, cut, delete or paste.
    if (!left && kEditableFields.contains(from)) {
        action.mayChange << from;
    }
    // Input fields, operand fields and the list start a drag with whichever button is pressed,
    // result fields only with the left one.
    const bool drags = IsDragSource(from) && (left || !kResultFields.contains(from));
    if (drags) {
        action.mayFail = action.mayFail || kInputFields.contains(from);
        // A value dropped on one field of an operand may rewrite its partner as well, so both are
        // allowed to change, and the drop may be refused with an error.
        if (kOperandFields.contains(to)) {
            const QStringList operand = OperandFieldsOf(to);
            action.mayChange += QSet<QString>(operand.begin(), operand.end());
            action.mayFail = true;
        }
        // Dragging from the list back onto itself stores nothing, so it is left out here.
        if (to == "ListBox1" && from != "ListBox1") {
            action.list = ListEffect::MayAppend;
            action.mayFail = true;
        }
    }
    // Press and release on the same control with the left button make a click, and only a click
    // sets off a button.
    if (from == to && left) {
        AddButtonEffects(action, from);
    }
}

// Presses on the middle of a line and leaves the button down; the caller must release it. The line
// must exist, since the item is used without a check.
void StormActions::PressOnLine(int line, Qt::MouseButton button) {
    MemoryListBox* list = FormControl<MemoryListBox>(driver_.Window(), "ListBox1");
    // Scrolled first, because visualItemRect counts from the visible part of the list: the centre
    // of a line out of view would lie outside the viewport and the press would miss it.
    list->scrollToItem(list->item(line));
    const QPoint point =
        driver_.WindowPointOf(list->viewport(), list->visualItemRect(list->item(line)).center());
    QTest::mousePress(driver_.Handle(), button, {}, point);
}

void StormActions::PressOn(const QString& control, Qt::MouseButton button, QString& described) {
    const int lines = FormControl<MemoryListBox>(driver_.Window(), "ListBox1")->LineCount();
    // In a list with lines, four presses out of five aim at a random line and the fifth at the
    // control as a whole. An empty list always gets the latter, as there is no line to draw.
    if (control == "ListBox1" && lines > 0 && Pick(random_, 5) != 0) {
        const int line = static_cast<int>(Pick(random_, lines));
        described += QString(" line %1").arg(line);
        PressOnLine(line, button);
        return;
    }
    driver_.Press(control, button);
}

StormAction StormActions::PressAndRelease() {
    QString aimed = kPressedControls[Pick(random_, kPressedControls.size())];
    QString aimedTo = aimed;
    // A third each: a click in place, a press and release on two random controls, and a drag from
    // a value field to the list or an operand. Without the last, drops that carry a value would be
    // rare among random pairs.
    switch (Pick(random_, 3)) {
        case 0:
            break;  // a click
        case 1:
            aimedTo = kPressedControls[Pick(random_, kPressedControls.size())];
            break;
        default:  // a value dragged where values are taken
            aimed = kDragSources[Pick(random_, kDragSources.size())];
            aimedTo = Pick(random_, 2) == 0 ? "ListBox1" : kOperandFields[Pick(random_, 4)];
            break;
    }
    // The repeated entries are the weights: four of six presses use the left button, one the right
    // and one the middle.
    static const Qt::MouseButton kMouseButtons[] = {Qt::LeftButton,  Qt::LeftButton,
                                                    Qt::LeftButton,  Qt::LeftButton,
                                                    Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = kMouseButtons[Pick(random_, std::size(kMouseButtons))];
    // Looked up before the press, so that they name what lay there when the mouse was aimed,
    // whatever the press then opens or moves.
    const QString from = ControlUnder(aimed);
    const QString to = ControlUnder(aimedTo);
    StormAction action;
    action.description = QString("%1 press on %2").arg(ButtonName(button), Named(aimed, from));
    PressOn(aimed, button, action.description);
    action.description += ", release over " + Named(aimedTo, to);
    // The move lies between press and release because a drag begins only once the mouse has moved
    // with the button down.
    driver_.MoveTo(aimedTo);
    driver_.Release(aimedTo, button);
    AddPressReleaseEffects(action, from, to, button);
    return action;
}

StormAction StormActions::DoubleClick() {
    const QString aimed = kPressedControls[Pick(random_, kPressedControls.size())];
    // Half of the double clicks let go over a control drawn anew, so the second press can turn
    // into a drag.
    const QString aimedTo =
        Pick(random_, 2) == 0 ? aimed : kPressedControls[Pick(random_, kPressedControls.size())];
    const QString control = ControlUnder(aimed);
    const QString releaseOver = ControlUnder(aimedTo);
    StormAction action;
    action.description = QString("double click on %1, released over %2")
                             .arg(Named(aimed, control), Named(aimedTo, releaseOver));
    driver_.DoubleClick(aimed, aimedTo);
    // The first press and release of a double click are a plain click on the control. The second
    // pair, added at the end, may end elsewhere. A sign field or button may thus act twice, which
    // the set of allowed changes covers without counting.
    AddPressReleaseEffects(action, control, control, Qt::LeftButton);
    if (kInputFields.contains(control)) {
        action.mayChange << control;
    }
    // A double click on either field empties the whole operand, so both fields may change, and
    // emptiesOperand marks it.
    if (kOperandFields.contains(control)) {
        const QStringList operand = OperandFieldsOf(control);
        action.mayChange += QSet<QString>(operand.begin(), operand.end());
        action.emptiesOperand = true;
    }
    AddPressReleaseEffects(action, control, releaseOver, Qt::LeftButton);
    return action;
}

StormAction StormActions::CancelledDrag() {
    const QString aimed = kPressedControls[Pick(random_, kPressedControls.size())];
    const QString aimedOver = kPressedControls[Pick(random_, kPressedControls.size())];
    const QString from = ControlUnder(aimed);
    const QString over = ControlUnder(aimedOver);
    StormAction action;
    action.description = "press on " + Named(aimed, from);
    PressOn(aimed, Qt::LeftButton, action.description);
    action.description += ", move over " + Named(aimedOver, over) + ", Escape, release";
    driver_.MoveTo(aimedOver);
    // Asked for after the move, since the press may have shifted the focus. Escape goes to the
    // window itself when no widget has the focus.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &driver_.Window(), Qt::Key_Escape);
    driver_.Release(aimedOver);
    // Escape ends a drag with nothing dropped, and a pressed button, which has the focus,
    // lets go without a click. Only the press itself is left.
    AddPressReleaseEffects(action, from, QString(), Qt::LeftButton);
    return action;
}

// Tells which named control really lies at the centre of the given one. It starts at the topmost
// widget there and climbs through the parents, because the widget hit may be an unnamed inner
// part, such as a list's viewport. A group box whose centre is covered by a field thus yields that
// field.
QString StormActions::ControlUnder(const QString& name) const {
    const QWidget* aimed = driver_.Control(name);
    for (const QWidget* widget = QApplication::widgetAt(aimed->mapToGlobal(aimed->rect().center()));
         widget; widget = widget->parentWidget()) {
        if (ControlNames().contains(widget->objectName())) {
            return widget->objectName();
        }
    }
    return {};
}

EditField* StormActions::FocusedField(const QString& name) {
    EditField* field = driver_.Field(name);
    field->setFocus();
    return field;
}

StormAction StormActions::Type() {
    const QString field = kEditFields[Pick(random_, kEditFields.size())];
    const QString text = TypedText(random_);
    // Two times out of three the old text is selected and so replaced; otherwise the new text is
    // added to it.
    const bool replace = Pick(random_, 3) != 0;
    StormAction action;
    action.description =
        QString("type %1 into %2%3").arg(Quoted(text), field, replace ? " replacing its text" : "");
    EditField* edit = FocusedField(field);
    if (replace) {
        edit->selectAll();
    } else {
        // False moves the cursor without selecting, so the typing goes after the text instead of
        // over it.
        edit->end(false);
    }
    TypeCharacters(edit, text);
    // Read-only fields are typed into as well, but get no entry in mayChange, as their text has to
    // stay.
    if (kEditableFields.contains(field)) {
        action.mayChange << field;
    }
    return action;
}

// Shift+Insert pastes everywhere, also into the sign fields, whose key filter lets through
// keys that type no character.
StormAction StormActions::Paste() {
    const QString field = kEditFields[Pick(random_, kEditFields.size())];
    const QString text = PastedText(random_);
    const bool replace = Pick(random_, 3) != 0;
    StormAction action;
    action.description = QString("paste %1 into %2%3")
                             .arg(Quoted(text), field, replace ? " replacing its text" : "");
    QGuiApplication::clipboard()->setText(text);
    EditField* edit = FocusedField(field);
    // Without a selection the text goes in wherever the cursor stands, which unlike in Type is not
    // moved to the end.
    if (replace) {
        edit->selectAll();
    }
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    if (kEditableFields.contains(field)) {
        action.mayChange << field;
    }
    return action;
}

StormAction StormActions::EditingKey() {
    static const std::pair<Qt::Key, const char*> kKeys[] = {{Qt::Key_Delete, "Delete"},
                                                            {Qt::Key_Backspace, "Backspace"},
                                                            {Qt::Key_Home, "Home"},
                                                            {Qt::Key_End, "End"},
                                                            {Qt::Key_Left, "Left"}};
    const QString field = kEditFields[Pick(random_, kEditFields.size())];
    const auto& [key, name] = kKeys[Pick(random_, std::size(kKeys))];
    StormAction action;
    action.description = QString("%1 key in %2").arg(name, field);
    QTest::keyClick(FocusedField(field), key);
    // Home, End and Left only move the cursor, yet the field is listed for them too, since being
    // listed does not demand a change.
    if (kEditableFields.contains(field)) {
        action.mayChange << field;
    }
    return action;
}

StormAction StormActions::ChooseItem() {
    const bool operation = Pick(random_, 2) == 0;
    const QString group = operation ? "Operator" : "ZahlenDarstellungsArt";
    const QStringList& items = operation ? kOperators : kDisplayKinds;
    const QString item = items[Pick(random_, items.size())];
    StormAction action;
    action.description = QString("choose \"%1\" in %2").arg(item, group);
    driver_.Choose(group, item);
    // The item drawn may be the one already chosen, in which case nothing changes.
    action.mayChange << group;
    return action;
}

StormAction StormActions::ClickButton() {
    // The weights add up to 20, the bound of the draw below; if the two differ, the loop can run
    // past the array or a button loses its share. A roll of 5 becomes 3, then 1, which is below 3,
    // so index 2, "Button1", is clicked. "Berechnen" gets 13 of 20.
    static const int kWeights[] = {2, 2, 3, 13};  // in the order of kButtons
    int roll = static_cast<int>(Pick(random_, 20));
    int index = 0;
    while (roll >= kWeights[index]) {
        roll -= kWeights[index++];
    }
    return Click(kButtons[index]);
}

// One of the operations of the menu "Rechnen" by its keys, sent where the focus is: like "=",
// it writes the results or fails.
StormAction StormActions::MenuOperation() {
    static const std::pair<Qt::Key, const char*> kOperations[] = {
        {Qt::Key_P, "parallel"},    {Qt::Key_K, "reciprocal"}, {Qt::Key_J, "conjugate"},
        {Qt::Key_W, "square root"}, {Qt::Key_Q, "square"},     {Qt::Key_N, "negation"}};
    const auto& [key, name] = kOperations[Pick(random_, std::size(kOperations))];
    StormAction action;
    action.description = QString("Ctrl+Shift+%1 (%2)").arg(QChar(key), name);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &driver_.MainWindow(), key,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // The effects are the same as those of the button, so they are taken from its entry.
    AddButtonEffects(action, "Berechnen");
    return action;
}

StormAction StormActions::ClearMemory() {
    return Click("clear_Speicher");
}

StormAction StormActions::Click(const QString& button) {
    StormAction action;
    action.description = "click " + button;
    driver_.Click(button);
    AddButtonEffects(action, button);
    return action;
}

StormAction StormActions::ClickLine() {
    const int lines = FormControl<MemoryListBox>(driver_.Window(), "ListBox1")->LineCount();
    // An empty list has no line to click, so a button is clicked instead. RecallRandomLine falls
    // back to this method and ends up there too.
    if (lines == 0) {
        return ClickButton();
    }
    const int line = static_cast<int>(Pick(random_, lines));
    StormAction action;
    action.description = QString("click line %1").arg(line);
    PressOnLine(line, Qt::LeftButton);
    driver_.Release("ListBox1");
    action.mayChange << "ListBox1 selected";
    // Checked on the spot, because mayChange only allows the selection to change, while a click on
    // a line must select exactly that one.
    if (FormControl<MemoryListBox>(driver_.Window(), "ListBox1")->SelectedIndex() != line) {
        action.failure = "the click did not select the line";
    }
    return action;
}

StormAction StormActions::RecallRandomLine() {
    const int lines = FormControl<MemoryListBox>(driver_.Window(), "ListBox1")->LineCount();
    return lines == 0 ? ClickLine() : RecallLine(static_cast<int>(Pick(random_, lines)));
}

// Drags a stored line into both operands, into the component field of one and the exponential
// field of the other, and compares what arrives with the text the list shows. The line must exist.
StormAction StormActions::RecallLine(int line) {
    StormAction action;
    action.description = QString("recall line %1 into both operands").arg(line);
    action.mayChange += QSet<QString>(kOperandFields.begin(), kOperandFields.end());
    action.mayChange += {"ListBox1 selected", "ZahlenDarstellungsArt"};
    action.mayFail = true;
    // Counted before anything is done, so that an error from any step below is noticed.
    const int errors = driver_.Errors().size();
    // The texts of the fields depend on the display kind, so the one noted for this line is chosen
    // first; otherwise equal values could differ in their digits. A line without a note gives 0,
    // which is "Normal".
    driver_.Choose("ZahlenDarstellungsArt", kDisplayKinds[lineModes_.value(line)]);
    for (const QString target : {"RealImag_txt1", "Expotential_txt2"}) {
        PressOnLine(line, Qt::LeftButton);
        driver_.MoveTo(target);
        driver_.Release(target);
    }
    // A component pair far beyond the square root of the largest number cannot be
    // recalled into component form: its magnitude overflows, and the message says so.
    if (driver_.Errors().size() != errors) {
        return action;
    }
    // Rebuilds the line as the list writes it, from the first operand's component form and the
    // second one's exponential form.
    const QString recalled =
        "Z= " + driver_.Text("RealImag_txt1") + " = " + driver_.Text("Expotential_txt2");
    QString shown = FormControl<MemoryListBox>(driver_.Window(), "ListBox1")->item(line)->text();
    // A label follows the value after "   //...". It is not part of the number, so it is cut off
    // before comparing; a line without one is compared whole.
    if (const int label = shown.indexOf("   //..."); label >= 0) {
        shown.truncate(label);
    }
    if (shown != recalled) {
        action.failure =
            QString("line %1 shows \"%2\", its entry is \"%3\"").arg(line).arg(shown, recalled);
    }
    return action;
}
