// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: the calculator's window made the plainest way Qt
// allows, but with everything its look costs Qt itself. The same 31 controls of the same
// kinds, places and texts in the same three font faces, the Fusion style, a menu bar of the
// same five menus and entries with the same shortcuts, and Qt's German texts; plain Qt
// classes with the default colours, no handlers and no calculator behind them, and none of
// the calculator's libraries linked in.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <vector>

namespace {

// Builds a fixed-size Qt window from two constant tables, one of controls and one of menus, and
// runs it until it is closed. The program first sets style, font and translation on the
// application, then walks the control table in order, creating a widget per row, placing it and
// giving it its font. A row names its enclosing group box by row number, so a group box has to
// stand above the rows inside it. The menu table is turned into a menu bar afterwards, and the
// window takes its final size last, when form and menus are both in place.
enum class Kind { GroupBox, Label, LineEdit, PushButton, RadioGroup, ListWidget };

// The faces the calculator's fonts resolve to on a desktop without the Windows fonts.
struct Face {
    const char* family;
    // Pixels rather than points, so the text keeps its proportion to the control rectangles, which
    // are in pixels too.
    int pixelSize;
    bool bold;
};
const Face kFormFace{"Liberation Sans", 11, false};
const Face kBigBold{"Liberation Sans", 16, true};
const Face kSignFace{"Liberation Mono", 13, true};
const Face kChoiceFace{"Liberation Sans", 13, true};

struct Control {
    Kind kind;
    // Must be smaller than the row's own number, since the parent widget is looked up among those
    // already created. Rows count from 0: the "Speicher" box is row 14, and its list names 14.
    int parent;  // row of the enclosing group box, -1 for the window
    // Relative to the enclosing widget, not to the window. The first "j" label at (168, 24) lies
    // in row 1 at (8, 16), itself in row 0 at (16, 0), so it appears at (192, 40) on the form.
    QRect geometry;
    const char* text;
    const Face* face = nullptr;  // none: the form's
    // Read for radio groups alone, where it must not be empty because AddItems divides by the
    // number of items.
    QStringList items = {};
};

// clang-format off
const std::vector<Control> kControls = {
    {Kind::GroupBox, -1, {16, 0, 617, 97}, "Werte Eintragen"},
    {Kind::GroupBox, 0, {8, 16, 297, 73}, "Z=Raelteil + Imaginärteil  ( Komponetenform )"},
    {Kind::Label, 1, {168, 24, 9, 25}, "j", &kBigBold},
    {Kind::LineEdit, 1, {16, 24, 121, 21}, "10"},
    {Kind::LineEdit, 1, {176, 24, 113, 21}, "30"},
    {Kind::PushButton, 1, {80, 48, 75, 17}, "clear"},
    {Kind::LineEdit, 1, {144, 24, 17, 21}, "+", &kSignFace},
    {Kind::GroupBox, 0, {312, 16, 289, 73}, "Z=Betrag *e^j Winkel  (  Expotentialform )"},
    {Kind::Label, 7, {128, 24, 26, 20}, "*e^", &kBigBold},
    {Kind::Label, 7, {184, 16, 9, 20}, "j", &kBigBold},
    {Kind::LineEdit, 7, {16, 24, 105, 21}, "5"},
    {Kind::LineEdit, 7, {200, 16, 73, 21}, "30"},
    {Kind::PushButton, 7, {80, 48, 75, 17}, "clear"},
    {Kind::LineEdit, 7, {160, 16, 17, 21}, "+", &kSignFace},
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
    {Kind::RadioGroup, 20, {184, 16, 41, 81}, "", &kChoiceFace, {"+", "-", "*", "/"}},
    {Kind::PushButton, 20, {392, 16, 25, 81}, "=", &kBigBold},
    {Kind::LineEdit, 20, {432, 72, 169, 21}, ""},
    {Kind::RadioGroup, -1, {488, 216, 129, 89}, "ZahlenDarstellungsArt", nullptr,
     {"Normal", "Ingieneuring", "Wissenschaftlich"}},
};
// clang-format on

struct MenuEntry {
    const char* text;  // nullptr: a separator
    // Every sequence in the list triggers the same entry, as Return and Enter do for "Be&rechnen";
    // an empty list gives no shortcut.
    QList<QKeySequence> keys = {};
    bool checkable = false;
};

struct Menu {
    const char* title;
    std::vector<MenuEntry> entries;
};

// clang-format off
const std::vector<Menu> kMenus = {
    {"&Bearbeiten", {
        {"&Kopieren", {Qt::CTRL | Qt::Key_C}},
        {"Als Zahl &einfügen", {Qt::CTRL | Qt::SHIFT | Qt::Key_V}},
        {nullptr},
        {"In Operand &1", {Qt::CTRL | Qt::Key_1}},
        {"In Operand &2", {Qt::CTRL | Qt::Key_2}},
        {"In den &Speicher", {Qt::CTRL | Qt::Key_M}},
        {nullptr},
        {"Be&rechnen", {Qt::Key_Return, Qt::Key_Enter}},
    }},
    {"&Rechnen", {
        {"&Parallel: Operand 1 ∥ Operand 2", {Qt::CTRL | Qt::SHIFT | Qt::Key_P}},
        {"&Kehrwert von Operand 1: 1/Z", {Qt::CTRL | Qt::SHIFT | Qt::Key_K}},
        {"Kon&jugiert von Operand 1: Z*", {Qt::CTRL | Qt::SHIFT | Qt::Key_J}},
        {"&Wurzel von Operand 1: √Z", {Qt::CTRL | Qt::SHIFT | Qt::Key_W}},
        {"&Quadrat von Operand 1: Z²", {Qt::CTRL | Qt::SHIFT | Qt::Key_Q}},
        {"&Negiert von Operand 1: −Z", {Qt::CTRL | Qt::SHIFT | Qt::Key_N}},
    }},
    {"&Speicher", {
        {"Speicher &dauerhaft sichern", {}, true},
        {"Als &CSV exportieren…", {Qt::CTRL | Qt::Key_E}},
    }},
    {"&Ansicht", {
        {"&Zeigerdiagramm", {Qt::CTRL | Qt::Key_D}, true},
        {"&Rechenstreifen", {Qt::CTRL | Qt::Key_T}, true},
    }},
    {"&Hilfe", {
        {"&Tastenkürzel", {Qt::Key_F1}},
        {"Über &Phasomat", {}},
    }},
};
// clang-format on

QFont FontOf(const Face& face) {
    QFont font(QString::fromUtf8(face.family));
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    return font;
}

// One item per line under the caption, as the calculator's radio groups show them.
void AddItems(QGroupBox* group, const QStringList& items) {
    // Takes the height of one text line in the group's current font as the room for the caption,
    // so the font has to be set before this runs.
    const int top = group->fontMetrics().height();
    // Shares out what is left below the caption, keeping 4 pixels free at the bottom. In a group
    // 89 high with a line height of 13, three items get (89 - 13 - 4) / 3 = 24 pixels each. The
    // integer division drops any remainder, which stays empty below the last item.
    const int itemHeight = (group->height() - top - 4) / static_cast<int>(items.size());
    for (int index = 0; index < items.size(); ++index) {
        auto* item = new QRadioButton(items[index], group);
        item->setGeometry(8, top + index * itemHeight, group->width() - 10, itemHeight);
        // Radio buttons with the same parent exclude each other, so the first item of each group
        // starts selected independently of the other group.
        item->setChecked(index == 0);
    }
}

// The parent owns the new widget and deletes it. A radio group comes back as an empty group box,
// to be filled once its geometry and font are known; a list widget ignores the text.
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
        case Kind::RadioGroup:
            return new QGroupBox(text, parent);
        case Kind::ListWidget:
            return new QListWidget(parent);
    }
    // Reached only by a value outside the enumeration, as the switch returns for every kind.
    return nullptr;
}

// Menus and dialogs in the form's family, in the Fusion style, with Qt's own German texts.
void SetUpApplication(QApplication& application) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Starts from the current application font and changes just the family, so the default size
    // remains for menus and dialogs.
    QFont applicationFont = QApplication::font();
    applicationFont.setFamily(QString::fromUtf8(kFormFace.family));
    QApplication::setFont(applicationFont);
    // Owned by the application, because installing a translator does not hand over ownership and
    // it must outlive its use.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void AddMenus(QMenuBar& bar) {
    for (const Menu& menu : kMenus) {
        QMenu* added = bar.addMenu(QString::fromUtf8(menu.title));
        for (const MenuEntry& entry : menu.entries) {
            // Tested before the text is converted, as a separator has no text, keys or check mark
            // to apply.
            if (entry.text == nullptr) {
                added->addSeparator();
                continue;
            }
            QAction* action = added->addAction(QString::fromUtf8(entry.text));
            action->setShortcuts(entry.keys);
            action->setCheckable(entry.checkable);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication(application);
    QMainWindow window;
    window.setWindowTitle("Floor");
    auto* form = new QWidget;
    form->setFixedSize(650, 382);
    form->setFont(FontOf(kFormFace));
    // Holds the widgets by row number without owning them; their Qt parents do.
    std::vector<QWidget*> created;
    for (const Control& control : kControls) {
        QWidget* parent = control.parent < 0 ? form : created[control.parent];
        QWidget* widget = Create(control, parent);
        // Geometry and font come before AddItems, which computes the item positions from both and
        // does not adjust them later.
        widget->setGeometry(control.geometry);
        if (control.face != nullptr) {
            widget->setFont(FontOf(*control.face));
        }
        if (control.kind == Kind::RadioGroup) {
            AddItems(static_cast<QGroupBox*>(widget), control.items);
        }
        // Rows that enclose nothing are stored too, otherwise the later parent numbers would point
        // at the wrong widgets.
        created.push_back(widget);
    }
    // Passes ownership of the form to the window, which until here had no parent.
    window.setCentralWidget(form);
    AddMenus(*window.menuBar());
    // The size hint covers the menu bar as well as the form, so it is taken after both have been
    // added.
    window.setFixedSize(window.sizeHint());
    window.show();
    return application.exec();
}
