// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/window_layout.h"

#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/widgets/colours.h"
#include "app/windowing/window_states.h"

namespace {

using Window = Tfrm_KomplexeRechnung;

const QString kCaption = QStringLiteral(
    "Phasomat   [ Drag and Drop ]  Von weiße in blaue Felder ziehen.  "
    "Kontakt: phasomat@example.org");
constexpr int kClientWidth = 650;
constexpr int kClientHeight = 382;
constexpr int kListLineHeight = 13;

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
    bool readOnly = false;
    bool pointingHand = false;
};

const FontSpec kWindowFont{"MS Sans Serif", 11, false};

using ControlMember =
    std::variant<QGroupBox * Window::*, QLabel * Window::*, EditField * Window::*,
                 QPushButton * Window::*, MemoryListBox * Window::*, RadioGroup * Window::*>;

struct ControlRow {
    ControlMember control;
    const char* name;
    QGroupBox* Window::*parent;  // nullptr: the window itself
    QRect geometry;
    QString text;  // start text or caption
    Look look;
    int tab;  // position among the parent's children in the tab order; -1: none
    QStringList items = {};
};

#define CONTROL(member) &Window::member, #member

std::vector<ControlRow> ControlTable() {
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
        {CONTROL(GroupBox1), nullptr, {16, 0, 617, 97}, "Werte Eintragen", silverBox, 0},
        {CONTROL(GroupBox2), &Window::GroupBox1, {8, 16, 297, 73},
         "Z=Raelteil + Imaginärteil  ( Komponetenform )", silverBox, 0},
        {CONTROL(Label2), &Window::GroupBox2, {168, 24, 9, 25}, "j", bigBold, -1},
        {CONTROL(Edit_Real), &Window::GroupBox2, {16, 24, 121, 21}, "10", plain, 0},
        {CONTROL(Edit_Imag), &Window::GroupBox2, {176, 24, 113, 21}, "30", plain, 2},
        {CONTROL(clear_RealImag), &Window::GroupBox2, {80, 48, 75, 17}, "clear", button, 3},
        {CONTROL(ImagVorzeichen), &Window::GroupBox2, {144, 24, 17, 21}, "+", sign, 1},
        {CONTROL(GroupBox3), &Window::GroupBox1, {312, 16, 289, 73},
         "Z=Betrag *e^j Winkel  (  Expotentialform )", silverBox, 1},
        {CONTROL(Label4), &Window::GroupBox3, {128, 24, 26, 20}, "*e^", bigBold, -1},
        {CONTROL(Label5), &Window::GroupBox3, {184, 16, 9, 20}, "j", bigBold, -1},
        {CONTROL(Edit_ZBetrag), &Window::GroupBox3, {16, 24, 105, 21}, "5", plain, 0},
        {CONTROL(Edit_Phi), &Window::GroupBox3, {200, 16, 73, 21}, "30", plain, 2},
        {CONTROL(clear_ZB), &Window::GroupBox3, {80, 48, 75, 17}, "clear", button, 3},
        {CONTROL(PhiVorzeichen), &Window::GroupBox3, {160, 16, 17, 21}, "+", sign, 1},
        {CONTROL(GroupBox4), nullptr, {8, 216, 473, 161}, "Speicher", plain, 1},
        {CONTROL(ListBox1), &Window::GroupBox4, {8, 16, 457, 81}, "", memoryList, 0},
        {CONTROL(GroupBox6), &Window::GroupBox4, {8, 96, 457, 57}, "Merker Eingeben", plain, 1},
        {CONTROL(Edit_Merker), &Window::GroupBox6, {16, 24, 137, 21}, "Z1  Motor1", plain, 0},
        {CONTROL(Button1), &Window::GroupBox6, {168, 24, 75, 25}, "Merker", button, 1},
        {CONTROL(clear_Speicher), &Window::GroupBox4, {280, 120, 81, 25}, "clear_Speicher",
         button, 2},
        {CONTROL(GroupBox5), nullptr, {16, 104, 617, 105},
         "   Werte von den weißen Feldern  in die blauen Felder ziehen", silverBox, 2},
        {CONTROL(RealImag_txt1), &Window::GroupBox5, {16, 24, 161, 21}, "", operand, 0},
        {CONTROL(Expotential_txt1), &Window::GroupBox5, {16, 64, 161, 21}, "", operand, 1},
        {CONTROL(RealImag_txt2), &Window::GroupBox5, {232, 24, 153, 21}, "", operand, 2},
        {CONTROL(Expotential_txt2), &Window::GroupBox5, {232, 64, 153, 21}, "", operand, 3},
        {CONTROL(RealImag_AusTxt), &Window::GroupBox5, {432, 24, 169, 21}, "", result, 4},
        {CONTROL(Expotential_AusTxt1), &Window::GroupBox5, {432, 48, 169, 21}, "", result, 5},
        {CONTROL(Operator), &Window::GroupBox5, {184, 16, 41, 81}, "", operatorChoice, 6,
         {"+", "-", "*", "/"}},
        {CONTROL(Berechnen), &Window::GroupBox5, {392, 16, 25, 81}, "=", computeButton, 7},
        {CONTROL(Expotential_AusTxt2), &Window::GroupBox5, {432, 72, 169, 21}, "",
         editableResult, 8},
        {CONTROL(ZahlenDarstellungsArt), nullptr, {488, 216, 129, 89}, "ZahlenDarstellungsArt",
         plain, 3, {"Normal", "Ingieneuring", "Wissenschaftlich"}},
    };
    // clang-format on
}

#undef CONTROL

QFont FontOf(const FontSpec& face) {
    QFont font(face.family);
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    return font;
}

void Configure(QGroupBox* box, const ControlRow& row) {
    box->setTitle(row.text);
}

void Configure(QLabel* label, const ControlRow& row) {
    label->setText(row.text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Configure(EditField* field, const ControlRow& row) {
    field->setText(row.text);
    field->setCursorPosition(0);
    field->setReadOnly(row.look.readOnly);
}

void Configure(QPushButton* button, const ControlRow& row) {
    button->setText(row.text);
}

void Configure(MemoryListBox* list, const ControlRow&) {
    list->SetLineHeight(kListLineHeight);
}

void Configure(RadioGroup* group, const ControlRow& row) {
    group->setTitle(row.text);
    group->SetItems(row.items);
}

void ApplyLook(QWidget* control, const Look& look) {
    if (look.font) {
        control->setFont(FontOf(*look.font));
    }
    QPalette colours = control->palette();
    if (look.boxColour) {
        colours.setColor(QPalette::Window, *look.boxColour);
        control->setAutoFillBackground(true);
    }
    if (look.fieldColour) {
        colours.setColor(QPalette::Base, *look.fieldColour);
    }
    if (look.textColour) {
        colours.setColor(QPalette::Text, *look.textColour);
        colours.setColor(QPalette::ButtonText, *look.textColour);
    }
    control->setPalette(colours);
    if (look.pointingHand) {
        control->setCursor(Qt::PointingHandCursor);
    }
}

QWidget* Create(Window& window, const ControlRow& row) {
    QWidget* parent = row.parent ? static_cast<QWidget*>(window.*row.parent) : &window;
    return std::visit(
        [&](auto member) -> QWidget* {
            using Control =
                std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
            auto* control = new Control(parent);
            window.*member = control;
            Configure(control, row);
            return control;
        },
        row.control);
}

QWidget* ControlOf(Window& window, const ControlRow& row) {
    return std::visit([&](auto member) -> QWidget* { return window.*member; }, row.control);
}

// Tab moves through a container's children in their order, into each group box in turn.
void AppendTabStops(Window& window, const std::vector<ControlRow>& rows, QGroupBox* Window::*parent,
                    QList<QWidget*>& chain) {
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : rows) {
        if (row.parent == parent && row.tab >= 0) {
            children.push_back(&row);
        }
    }
    std::ranges::sort(children, {}, &ControlRow::tab);
    for (const ControlRow* child : children) {
        if (const auto* box = std::get_if<QGroupBox * Window::*>(&child->control)) {
            AppendTabStops(window, rows, *box, chain);
        } else if (const auto* group = std::get_if<RadioGroup * Window::*>(&child->control)) {
            chain.append(window.**group);
        } else {
            chain.append(ControlOf(window, *child));
        }
    }
}

void SetUpForm(Window& window) {
    window.setObjectName("frm_KomplexeRechnung");
    window.setFixedSize(kClientWidth, kClientHeight);
    window.setFont(FontOf(kWindowFont));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, clSilver);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
}

}  // namespace

void SetUpFixedFrame(QWidget& topLevel) {
    topLevel.setWindowTitle(kCaption);
    topLevel.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    if (PlatformPlacesWindows()) {
        const QRect screen = topLevel.screen()->availableGeometry();
        topLevel.move(screen.center() - topLevel.rect().center());
    }
}

void BuildWindow(Window& window) {
    SetUpForm(window);
    SetUpFixedFrame(window);
    const std::vector<ControlRow> rows = ControlTable();
    for (const ControlRow& row : rows) {
        QWidget* control = Create(window, row);
        control->setObjectName(row.name);
        control->setGeometry(row.geometry);
        ApplyLook(control, row.look);
    }
    QList<QWidget*> chain;
    AppendTabStops(window, rows, nullptr, chain);
    for (qsizetype stop = 1; stop < chain.size(); ++stop) {
        QWidget::setTabOrder(chain[stop - 1], chain[stop]);
    }
}
