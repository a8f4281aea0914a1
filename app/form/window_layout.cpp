// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/window_layout.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "app/form/form_controls.h"
#include "app/widgets/colours.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/memory_list_box.h"
#include "app/widgets/radio_group.h"
#include "app/windowing/window_states.h"

namespace {

const QString kCaption = QStringLiteral(
    "Phasomat   [ Drag and Drop ]  Von weiße in blaue Felder ziehen.  "
    "Kontakt: phasomat@example.org");
// The window has a fixed size and every row below places its control in pixels, so the numbers
// must fit each other: GroupBox5 ends at 16 + 617 = 633 of 650 across, GroupBox4 at 216 + 161 =
// 377 of 382 down.
constexpr int kClientWidth = 650;
constexpr int kClientHeight = 382;
// Six lines take 78 of the 81 pixels that ListBox1 is high.
constexpr int kListLineHeight = 13;

// The size is in pixels, not points, so that the text keeps its proportion to the fixed pixel
// geometry whatever the screen's resolution.
struct FontSpec {
    const char* family;
    int pixelSize;
    bool bold;
};

// What a control changes of what it inherits from its parent.
struct Look {
    std::optional<FontSpec> font = std::nullopt;
    std::optional<QColor> boxColour = std::nullopt;    // behind a container
    std::optional<QColor> fieldColour = std::nullopt;  // behind the text of a field or list
    std::optional<QColor> textColour = std::nullopt;
    // Only the Configure overload for edit fields reads this; on other controls it has no effect.
    bool readOnly = false;
    bool pointingHand = false;
};

// Set on the window, from where the controls inherit it unless their row names a font.
const FontSpec kWindowFont{"MS Sans Serif", 11, false};

// Where the form keeps the control a row creates.
using ControlSlot =
    std::variant<QGroupBox**, QLabel**, EditField**, QPushButton**, MemoryListBox**, RadioGroup**>;

// The table is complete before the first widget exists. A row therefore names its parent by the
// address of the slot that will hold it, and Create reads that slot only when the row's turn
// comes.
struct ControlRow {
    ControlSlot control;
    const char* name;
    QGroupBox* const* parent;  // nullptr: the form itself; made by an earlier row
    QRect geometry;
    QString text;  // start text or caption
    Look look;
    int tab;  // position among the parent's children in the tab order; -1: none
    QStringList items = {};
};

// Yields the slot and the object name from one word, so the two cannot drift apart:
// CONTROL(frames, GroupBox1) becomes &controls.frames.GroupBox1, "GroupBox1". It relies on a
// variable called controls at the place of use.
#define CONTROL(part, name) &controls.part.name, #name

// Describes the whole form as data, one row per control. A container's row must come before the
// rows of its children, because its slot is still null until it has been created, and Create would
// then build the child without a parent. The rows point into controls, which must outlive them and
// stay where it is.
std::vector<ControlRow> ControlTable(FormControls& controls) {
    const Look plain;
    const Look silverBox{.boxColour = clSilver};
    const Look bigBold{.font = FontSpec{"MS Sans Serif", 16, true}};
    const Look sign{.font = FontSpec{"Courier", 13, true}};
    const Look button{.pointingHand = true};
    const Look operand{.fieldColour = clLightBlue, .textColour = clBlack, .readOnly = true};
    const Look result{.fieldColour = clBlack, .textColour = clLime, .readOnly = true};
    // The third result field can be typed into; nothing ever reads it.
    const Look editableResult{.fieldColour = clBlack, .textColour = clLime};
    const Look memoryList{.font = kWindowFont, .fieldColour = clLightBlue};
    const Look operatorChoice{.font = FontSpec{"Arial", 13, true}};
    const Look computeButton{
        .font = FontSpec{"MS Sans Serif", 16, true}, .textColour = clRed, .pointingHand = true};

    // clang-format off
    return {
        {CONTROL(frames, GroupBox1), nullptr, {16, 0, 617, 97}, "Werte Eintragen", silverBox, 0},
        {CONTROL(componentInput, GroupBox2), &controls.frames.GroupBox1, {8, 16, 297, 73},
         "Z=Raelteil + Imaginärteil  ( Komponetenform )", silverBox, 0},
        {CONTROL(componentInput, Label2), &controls.componentInput.GroupBox2, {168, 24, 9, 25}, "j", bigBold, -1},
        {CONTROL(componentInput, Edit_Real), &controls.componentInput.GroupBox2, {16, 24, 121, 21}, "10", plain, 0},
        {CONTROL(componentInput, Edit_Imag), &controls.componentInput.GroupBox2, {176, 24, 113, 21}, "30", plain, 2},
        {CONTROL(componentInput, clear_RealImag), &controls.componentInput.GroupBox2, {80, 48, 75, 17}, "clear", button, 3},
        {CONTROL(componentInput, ImagVorzeichen), &controls.componentInput.GroupBox2, {144, 24, 17, 21}, "+", sign, 1},
        {CONTROL(exponentialInput, GroupBox3), &controls.frames.GroupBox1, {312, 16, 289, 73},
         "Z=Betrag *e^j Winkel  (  Expotentialform )", silverBox, 1},
        {CONTROL(exponentialInput, Label4), &controls.exponentialInput.GroupBox3, {128, 24, 26, 20}, "*e^", bigBold, -1},
        {CONTROL(exponentialInput, Label5), &controls.exponentialInput.GroupBox3, {184, 16, 9, 20}, "j", bigBold, -1},
        {CONTROL(exponentialInput, Edit_ZBetrag), &controls.exponentialInput.GroupBox3, {16, 24, 105, 21}, "5", plain, 0},
        {CONTROL(exponentialInput, Edit_Phi), &controls.exponentialInput.GroupBox3, {200, 16, 73, 21}, "30", plain, 2},
        {CONTROL(exponentialInput, clear_ZB), &controls.exponentialInput.GroupBox3, {80, 48, 75, 17}, "clear", button, 3},
        {CONTROL(exponentialInput, PhiVorzeichen), &controls.exponentialInput.GroupBox3, {160, 16, 17, 21}, "+", sign, 1},
        {CONTROL(memory, GroupBox4), nullptr, {8, 216, 473, 161}, "Speicher", plain, 1},
        {CONTROL(memory, ListBox1), &controls.memory.GroupBox4, {8, 16, 457, 81}, "", memoryList, 0},
        {CONTROL(memory, GroupBox6), &controls.memory.GroupBox4, {8, 96, 457, 57}, "Merker Eingeben", plain, 1},
        {CONTROL(memory, Edit_Merker), &controls.memory.GroupBox6, {16, 24, 137, 21}, "Z1  Motor1", plain, 0},
        {CONTROL(memory, Button1), &controls.memory.GroupBox6, {168, 24, 75, 25}, "Merker", button, 1},
        {CONTROL(memory, clear_Speicher), &controls.memory.GroupBox4, {280, 120, 81, 25}, "clear_Speicher",
         button, 2},
        {CONTROL(frames, GroupBox5), nullptr, {16, 104, 617, 105},
         "   Werte von den weißen Feldern  in die blauen Felder ziehen", silverBox, 2},
        {CONTROL(operands, RealImag_txt1), &controls.frames.GroupBox5, {16, 24, 161, 21}, "", operand, 0},
        {CONTROL(operands, Expotential_txt1), &controls.frames.GroupBox5, {16, 64, 161, 21}, "", operand, 1},
        {CONTROL(operands, RealImag_txt2), &controls.frames.GroupBox5, {232, 24, 153, 21}, "", operand, 2},
        {CONTROL(operands, Expotential_txt2), &controls.frames.GroupBox5, {232, 64, 153, 21}, "", operand, 3},
        {CONTROL(results, RealImag_AusTxt), &controls.frames.GroupBox5, {432, 24, 169, 21}, "", result, 4},
        {CONTROL(results, Expotential_AusTxt1), &controls.frames.GroupBox5, {432, 48, 169, 21}, "", result, 5},
        {CONTROL(operation, Operator), &controls.frames.GroupBox5, {184, 16, 41, 81}, "", operatorChoice, 6,
         {"+", "-", "*", "/"}},
        {CONTROL(operation, Berechnen), &controls.frames.GroupBox5, {392, 16, 25, 81}, "=", computeButton, 7},
        {CONTROL(results, Expotential_AusTxt2), &controls.frames.GroupBox5, {432, 72, 169, 21}, "",
         editableResult, 8},
        {CONTROL(displayKind, ZahlenDarstellungsArt), nullptr, {488, 216, 129, 89}, "ZahlenDarstellungsArt",
         plain, 3, {"Normal", "Ingieneuring", "Wissenschaftlich"}},
    };
    // clang-format on
}

#undef CONTROL

// The named family where it is installed, else its substitute straight away: asked for a
// missing family, Qt searches fontconfig for that family's fallbacks before it turns to the
// substitutes, a search that took a fifteenth of a start.
QString InstalledFamily(const char* family) {
    // The installed families are asked for once and kept for all later fonts.
    static const QStringList installed = QFontDatabase::families();
    const QString named = QString::fromUtf8(family);
    // Without a registered substitute, QFont::substitute gives back the name it was asked for.
    return installed.contains(named, Qt::CaseInsensitive) ? named : QFont::substitute(named);
}

QFont FontOf(const FontSpec& face) {
    QFont font(InstalledFamily(face.family));
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    return font;
}

// Create picks one of these overloads by the type of the control. A new type in ControlSlot needs
// its own overload here, or Create does not compile.
void Configure(QGroupBox* box, const ControlRow& row) {
    box->setTitle(row.text);
}

void Configure(QLabel* label, const ControlRow& row) {
    label->setText(row.text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Configure(EditField* field, const ControlRow& row) {
    field->setText(row.text);
    // setText leaves the caret at the end; at position 0 a text longer than the field shows its
    // beginning.
    field->setCursorPosition(0);
    field->setReadOnly(row.look.readOnly);
}

void Configure(QPushButton* button, const ControlRow& row) {
    button->setText(row.text);
}

// The list takes nothing from its row; its lines come later through ShowLines.
void Configure(MemoryListBox* list, const ControlRow&) {
    list->SetLineHeight(kListLineHeight);
}

void Configure(RadioGroup* group, const ControlRow& row) {
    group->setTitle(row.text);
    group->SetItems(row.items);
}

// Changes a copy of the control's present palette and sets it back, so the roles the look leaves
// open keep their colours.
void ApplyLook(QWidget* control, const Look& look) {
    if (look.font) {
        control->setFont(FontOf(*look.font));
    }
    QPalette colours = control->palette();
    if (look.boxColour) {
        colours.setColor(QPalette::Window, *look.boxColour);
        // A child widget does not paint its own background unless told to, and the box colour
        // would not be seen.
        control->setAutoFillBackground(true);
    }
    if (look.fieldColour) {
        colours.setColor(QPalette::Base, *look.fieldColour);
    }
    // Edit fields draw their text with Text and push buttons with ButtonText. Setting both lets
    // one textColour serve the lime result fields as well as the red "=".
    if (look.textColour) {
        colours.setColor(QPalette::Text, *look.textColour);
        colours.setColor(QPalette::ButtonText, *look.textColour);
    }
    control->setPalette(colours);
    if (look.pointingHand) {
        control->setCursor(Qt::PointingHandCursor);
    }
}

// Makes the widget that the type of the slot asks for: the slot is a pointer to a pointer, so
// stripping two pointers from EditField** leaves EditField. The parent passed to the constructor
// owns the widget; the slot only refers to it. Filling the slot is also what lets later rows use
// this control as their parent.
QWidget* Create(QWidget& form, const ControlRow& row) {
    QWidget* parent = row.parent ? static_cast<QWidget*>(*row.parent) : &form;
    return std::visit(
        [&](auto slot) -> QWidget* {
            auto* control =
                new std::remove_pointer_t<std::remove_pointer_t<decltype(slot)>>(parent);
            *slot = control;
            Configure(control, row);
            return control;
        },
        row.control);
}

// Gives the created widget, so it is of use only after Create has run for the row.
QWidget* ControlOf(const ControlRow& row) {
    return std::visit([](auto slot) -> QWidget* { return *slot; }, row.control);
}

// Tab moves through a container's children in their order, into each group box in turn.
void AppendTabStops(const std::vector<ControlRow>& rows, QGroupBox* const* parent,
                    QList<QWidget*>& chain) {
    // Children are found by comparing slot addresses, not widgets; nullptr finds the rows that lie
    // directly on the form. In GroupBox2 this gives Edit_Real, ImagVorzeichen, Edit_Imag,
    // clear_RealImag, though the table lists them in another order.
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : rows) {
        // Labels carry -1 and are left out here.
        if (row.parent == parent && row.tab >= 0) {
            children.push_back(&row);
        }
    }
    std::ranges::sort(children, {}, &ControlRow::tab);
    for (const ControlRow* child : children) {
        // A group box is no stop itself; its children take its place in the chain. A RadioGroup is
        // a different alternative of the variant and is appended as a single stop.
        if (const auto* box = std::get_if<QGroupBox**>(&child->control)) {
            AppendTabStops(rows, *box, chain);
        } else {
            chain.append(ControlOf(*child));
        }
    }
}

// Must run before the controls are created and before SetUpFixedFrame, which centres the window by
// the size set here.
void SetUpForm(QWidget& window) {
    window.setObjectName("frm_KomplexeRechnung");
    window.setFixedSize(kClientWidth, kClientHeight);
    window.setFont(FontOf(kWindowFont));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, clSilver);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
}

}  // namespace

// Gives a top-level window the caption and a frame that cannot be resized. It belongs before the
// window is shown, since setWindowFlags hides a visible one.
void SetUpFixedFrame(QWidget& topLevel) {
    topLevel.setWindowTitle(kCaption);
    // CustomizeWindowHint switches off the default title bar buttons, so only the hints listed
    // here apply and there is no minimise or maximise button.
    topLevel.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    if (PlatformPlacesWindows()) {
        const QRect screen = topLevel.screen()->availableGeometry();
        // Puts the middle of the window on the middle of the free screen area. For a 650 by 382
        // window on a free area of 1920 by 1080 at the origin that is (959, 539) - (324, 190) =
        // (635, 349).
        topLevel.move(screen.center() - topLevel.rect().center());
    }
}

// Sets up the window, then creates the controls row by row and finally links the tab order. The
// form owns all the widgets; the returned struct holds plain pointers to them, which are valid
// only as long as the form keeps them.
FormControls BuildForm(QWidget& form) {
    SetUpForm(form);
    SetUpFixedFrame(form);
    FormControls controls;
    const std::vector<ControlRow> rows = ControlTable(controls);
    for (const ControlRow& row : rows) {
        QWidget* control = Create(form, row);
        control->setObjectName(row.name);
        control->setGeometry(row.geometry);
        // Comes after Create, so the palette it starts from is that of a control already placed
        // under its parent.
        ApplyLook(control, row.look);
    }
    // The tab order can be linked only now, when every slot in the table is filled.
    QList<QWidget*> chain;
    AppendTabStops(rows, nullptr, chain);
    // Each call links one neighbouring pair, so the loop starts at the second stop.
    for (qsizetype stop = 1; stop < chain.size(); ++stop) {
        QWidget::setTabOrder(chain[stop - 1], chain[stop]);
    }
    return controls;
}
