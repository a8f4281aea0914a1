// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "tests/app/storm_inputs.h"
#include "tests/app/window_driver.h"

// What an action may do to the memory list.
enum class ListEffect { None, MayAppend, Label, Clear };

// One user action as done, with what it may change: the window aspects (as named by
// WindowSnapshot) that may take another value, and what the invariants must allow for.
struct StormAction {
    QString description;
    QSet<QString> mayChange;
    ListEffect list = ListEffect::None;
    bool calculates = false;      // "=" was pressed
    bool emptiesOperand = false;  // an operand field was emptied, even an empty one
    bool mayFail = false;         // may show a message
    QString failure;              // found while acting
};

// Random user actions on the real window: presses of any button on any control, drags
// between controls, double clicks, typing and pasting into every field, radio choices and
// the buttons. The display kind of each memory line, as it was stored, is kept for the
// recall that checks the line against its entry.
class StormActions {
public:
    StormActions(WindowDriver& driver, StormRandom& random);

    StormAction Next();
    // Recalls line `line` into both operands in the display kind it was stored in and
    // compares the two operand texts with the line.
    StormAction RecallLine(int line);

    // After the invariants have accepted the list.
    void AcceptLines(const QList<int>& displayModes) { lineModes_ = displayModes; }

private:
    StormAction PressAndRelease();
    StormAction DoubleClick();
    StormAction CancelledDrag();
    StormAction Type();
    StormAction Paste();
    StormAction EditingKey();
    StormAction ChooseItem();
    StormAction ClickButton();
    StormAction MenuOperation();
    StormAction ClearMemory();
    StormAction Click(const QString& button);
    StormAction ClickLine();
    StormAction RecallRandomLine();

    void AddPressReleaseEffects(StormAction& action, const QString& from, const QString& to,
                                Qt::MouseButton button) const;
    // A press on the memory list lands on a random line, scrolled into view, or on the list.
    void PressOn(const QString& control, Qt::MouseButton button, QString& described);
    void PressOnLine(int line, Qt::MouseButton button);
    EditField* FocusedField(const QString& name);
    // The control that takes a press at the centre of `name`: a control lying on top of a
    // group box, or the group box itself. Empty for the bare window.
    QString ControlUnder(const QString& name) const;

    WindowDriver& driver_;
    StormRandom& random_;
    QList<int> lineModes_;
};
