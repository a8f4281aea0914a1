// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: the calculator's window made the plainest way Qt
// allows. The same 31 controls of the same kinds, places and texts, but plain Qt classes
// with the default style, font and colours, no handlers and no calculator behind them.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace {

// Builds a fixed window from a table of controls and runs it until it is closed. One pass over the
// table creates each widget inside the parent its row names, places it and, for a radio group,
// adds the buttons. Rows refer to parents by index, so the order of the table matters: a group box
// must stand before everything inside it.
enum class Kind { GroupBox, Label, LineEdit, PushButton, RadioGroup, ListWidget };

// The geometry is relative to the parent, not to the window. Only radio groups use the items; the
// other kinds leave them empty.
struct Control {
    Kind kind;
    int parent;  // row of the enclosing group box, -1 for the window
    QRect geometry;
    const char* text;
    QStringList items = {};
};

// clang-format off
const std::vector<Control> kControls = {
    {Kind::GroupBox, -1, {16, 0, 617, 97}, "Werte Eintragen"},
    {Kind::GroupBox, 0, {8, 16, 297, 73}, "Z=Raelteil + Imaginärteil  ( Komponetenform )"},
    {Kind::Label, 1, {168, 24, 9, 25}, "j"},
    {Kind::LineEdit, 1, {16, 24, 121, 21}, "10"},
    {Kind::LineEdit, 1, {176, 24, 113, 21}, "30"},
    {Kind::PushButton, 1, {80, 48, 75, 17}, "clear"},
    {Kind::LineEdit, 1, {144, 24, 17, 21}, "+"},
    {Kind::GroupBox, 0, {312, 16, 289, 73}, "Z=Betrag *e^j Winkel  (  Expotentialform )"},
    {Kind::Label, 7, {128, 24, 26, 20}, "*e^"},
    {Kind::Label, 7, {184, 16, 9, 20}, "j"},
    {Kind::LineEdit, 7, {16, 24, 105, 21}, "5"},
    {Kind::LineEdit, 7, {200, 16, 73, 21}, "30"},
    {Kind::PushButton, 7, {80, 48, 75, 17}, "clear"},
    {Kind::LineEdit, 7, {160, 16, 17, 21}, "+"},
    {Kind::GroupBox, -1, {8, 216, 473, 161}, "Speicher"},
    {Kind::ListWidget, 14, {8, 16, 457, 81}, ""},
    {Kind::GroupBox, 14, {8, 96, 457, 57}, "Merker Eingeben"},
    {Kind::LineEdit, 16, {16, 24, 137, 21}, "Z1  Motor1"},
    {Kind::PushButton, 16, {168, 24, 75, 25}, "Merker"},
    {Kind::PushButton, 14, {280, 120, 81, 25}, "clear_Speicher"},
    {Kind::GroupBox, -1, {16, 104, 617, 105},
     "   Werte von den weißen Feldern  in die blauen Felder ziehen"},
    {Kind::LineEdit, 20, {16, 24, 161, 21}, ""},
    {Kind::LineEdit, 20, {16, 64, 161, 21}, ""},
    {Kind::LineEdit, 20, {232, 24, 153, 21}, ""},
    {Kind::LineEdit, 20, {232, 64, 153, 21}, ""},
    {Kind::LineEdit, 20, {432, 24, 169, 21}, ""},
    {Kind::LineEdit, 20, {432, 48, 169, 21}, ""},
    {Kind::RadioGroup, 20, {184, 16, 41, 81}, "", {"+", "-", "*", "/"}},
    {Kind::PushButton, 20, {392, 16, 25, 81}, "="},
    {Kind::LineEdit, 20, {432, 72, 169, 21}, ""},
    {Kind::RadioGroup, -1, {488, 216, 129, 89}, "ZahlenDarstellungsArt",
     {"Normal", "Ingieneuring", "Wissenschaftlich"}},
};
// clang-format on

// One item per line under the caption, as the calculator's radio groups show them.
void AddItems(QGroupBox* group, const QStringList& items) {
    const int top = group->fontMetrics().height();
    // The item list must not be empty, as its size is the divisor. With height 81, a caption line
    // of 16 and four items, each gets 61 / 4 = 15 pixels, at 16, 31, 46 and 61.
    const int itemHeight = (group->height() - top - 4) / static_cast<int>(items.size());
    for (int index = 0; index < items.size(); ++index) {
        auto* item = new QRadioButton(items[index], group);
        item->setGeometry(8, top + index * itemHeight, group->width() - 10, itemHeight);
        // Radio buttons with the same parent exclude each other by default, so no button group is
        // needed.
        item->setChecked(index == 0);
    }
}

QWidget* Create(const Control& control, QWidget* parent) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
        case Kind::GroupBox:
            return new QGroupBox(text, parent);
        case Kind::Label:
            return new QLabel(text, parent);
        case Kind::LineEdit:
            return new QLineEdit(text, parent);
        case Kind::PushButton:
            return new QPushButton(text, parent);
        // Only the frame is made here: the buttons are sized from the group's height, which is not
        // set yet.
        case Kind::RadioGroup:
            return new QGroupBox(text, parent);
        case Kind::ListWidget:
            // A list has no caption, so the row's text is not used.
            return new QListWidget(parent);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(650, 382);
    // Holds each widget at its row's index for the parent lookup; the widgets themselves belong to
    // their Qt parents.
    std::vector<QWidget*> created;
    for (const Control& control : kControls) {
        // Row 2 names parent 1, the group box made just before it, which in turn names row 0.
        QWidget* parent = control.parent < 0 ? &window : created[control.parent];
        QWidget* widget = Create(control, parent);
        widget->setGeometry(control.geometry);
        if (control.kind == Kind::RadioGroup) {
            // Must follow setGeometry, because AddItems divides up the group's actual height. The
            // cast holds because Create makes a QGroupBox for this kind.
            AddItems(static_cast<QGroupBox*>(widget), control.items);
        }
        // Every row is appended, even one without children, or later parent indices would point to
        // the wrong widget.
        created.push_back(widget);
    }
    // Shown last, so that the children appear with the window; a child added to a visible parent
    // stays hidden until it is shown itself.
    window.show();
    return application.exec();
}
