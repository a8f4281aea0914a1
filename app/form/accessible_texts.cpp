// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/accessible_texts.h"

#include <QRadioButton>

#include "app/accessibility/accessible_edit_field.h"
#include "app/form/keyboard_path.h"
#include "app/help/program_info.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/radio_group.h"

namespace {

// Which keys of the keyboard path work with the focus on a control, and what they move.
enum class Keys { None, InputGroup, Operand, Result, MemoryList };

// One row per control. DescribeControls walks all rows once, and TextOf finds a single row again
// when a result's state changes, so both take the wording from the same place.
struct AccessibleText {
    // The widget's object name, matched exactly. Each row must name a widget below the form,
    // because DescribeControls uses the found pointer without a check.
    const char* control;
    const char* name;
    // UTF-8. Where `keys` is not None the text ends in a full stop, since another sentence is
    // appended to it; the other rows go without one.
    const char* description;
    // Rows of three entries leave this and inWords at their defaults: no key sentence and no value
    // in words.
    Keys keys = Keys::None;
    // A field that shows a value text or a sign, told to a screen reader in words.
    bool inWords = false;
};

// clang-format off
const AccessibleText kTexts[] = {
    {"GroupBox1", "Werte eintragen",
     "Eingabe einer komplexen Zahl, in Komponentenform oder in Exponentialform"},
    {"GroupBox2", "Komponentenform",
     "Eingabe als Realteil, Vorzeichen und Imaginärteil: Z gleich Realteil plus j mal "
     "Imaginärteil"},
    {"Label2", "j, imaginäre Einheit", "Steht zwischen Vorzeichen und Imaginärteil"},
    {"Edit_Real", "Realteil", "Realteil der Zahl in Komponentenform.", Keys::InputGroup},
    {"Edit_Imag", "Imaginärteil", "Imaginärteil der Zahl in Komponentenform.",
     Keys::InputGroup},
    {"clear_RealImag", "Komponentenform leeren",
     "Leert Realteil, Vorzeichen und Imaginärteil"},
    {"ImagVorzeichen", "Vorzeichen des Imaginärteils",
     "Nimmt nur Plus oder Minus an, ein Klick wechselt das Vorzeichen.", Keys::InputGroup,
     true},
    {"GroupBox3", "Exponentialform",
     "Eingabe als Betrag, Vorzeichen und Winkel in Grad: Z gleich Betrag mal e hoch j mal "
     "Winkel"},
    {"Label4", "mal e hoch", "Steht zwischen Betrag und Exponent"},
    {"Label5", "j im Exponenten", "Imaginäre Einheit vor dem Winkel"},
    {"Edit_ZBetrag", "Betrag", "Betrag der Zahl in Exponentialform.", Keys::InputGroup},
    {"Edit_Phi", "Winkel in Grad", "Winkel der Zahl in Exponentialform, in Grad.",
     Keys::InputGroup},
    {"clear_ZB", "Exponentialform leeren", "Leert Betrag, Vorzeichen und Winkel"},
    {"PhiVorzeichen", "Vorzeichen des Winkels",
     "Nimmt nur Plus oder Minus an, ein Klick wechselt das Vorzeichen.", Keys::InputGroup,
     true},
    {"GroupBox4", "Speicher", "Bis zu 101 gespeicherte Werte, jeder mit einem Merker"},
    {"ListBox1", "Speicherliste",
     "Je Zeile ein gespeicherter Wert in Komponentenform und Exponentialform, dahinter sein "
     "Merker.", Keys::MemoryList},
    {"GroupBox6", "Merker eingeben", "Beschriftung für die gewählte Zeile der Speicherliste"},
    {"Edit_Merker", "Merker",
     "Text, den die Schaltfläche Merker an die gewählte Zeile der Speicherliste hängt"},
    {"Button1", "Merker setzen",
     "Hängt den Merker an die gewählte Zeile der Speicherliste oder ersetzt ihren Merker, ein "
     "leerer Merker entfernt ihn"},
    {"clear_Speicher", "Speicher leeren", "Entfernt alle Zeilen der Speicherliste"},
    {"GroupBox5", "Rechnen",
     "Zwei Operanden, die Rechenart und das Ergebnis. Werte kommen aus den weißen Feldern, "
     "den Ergebnisfeldern oder dem Speicher in die blauen Operandenfelder"},
    {"RealImag_txt1", "Operand 1, Komponentenform", "Erster Operand als Realteil plus j mal Imaginärteil.",
     Keys::Operand, true},
    {"Expotential_txt1", "Operand 1, Exponentialform",
     "Erster Operand als Betrag mal e hoch j mal Winkel.", Keys::Operand, true},
    {"RealImag_txt2", "Operand 2, Komponentenform", "Zweiter Operand als Realteil plus j mal Imaginärteil.",
     Keys::Operand, true},
    {"Expotential_txt2", "Operand 2, Exponentialform",
     "Zweiter Operand als Betrag mal e hoch j mal Winkel.", Keys::Operand, true},
    {"RealImag_AusTxt", "Ergebnis, Komponentenform",
     "Ergebnis der letzten Rechnung als Realteil plus j mal Imaginärteil.", Keys::Result, true},
    {"Expotential_AusTxt1", "Ergebnis, Exponentialform",
     "Ergebnis der letzten Rechnung als Betrag mal e hoch j mal Winkel, der Winkel wie "
     "berechnet.",
     Keys::Result, true},
    {"Operator", "Rechenart",
     "Plus, Minus, Mal oder Geteilt durch. Gilt ab der nächsten Rechnung"},
    {"Berechnen", "Gleich",
     "Berechnet Operand 1 mit der gewählten Rechenart und Operand 2"},
    {"Expotential_AusTxt2", "Ergebnis, Exponentialform mit Winkel von -180 bis 180 Grad",
     "Ergebnis der letzten Rechnung als Betrag mal e hoch j mal Winkel, der Winkel zwischen "
     "minus 180 und 180 Grad.", Keys::Result, true},
    {"ZahlenDarstellungsArt", "Zahlendarstellung",
     "Normal, Ingenieur-Schreibweise mit Exponenten in Dreierschritten oder wissenschaftliche "
     "Schreibweise. Gilt für die danach geschriebenen Zahlen"},
};
// clang-format on

// The items of the two radio groups, in the order of their captions. The captions are symbols
// or an odd spelling that a German voice reads out poorly.
struct ItemText {
    // Matched to the radio buttons by position alone, so a reordered caption needs its row moved
    // with it.
    const char* name;
    const char* description;
};

// clang-format off
const ItemText kOperationItems[] = {
    {"Plus", "Addiert Operand 2 zu Operand 1"},
    {"Minus", "Zieht Operand 2 von Operand 1 ab"},
    {"Mal", "Multipliziert Operand 1 mit Operand 2"},
    {"Geteilt durch", "Teilt Operand 1 durch Operand 2"},
};

const ItemText kDisplayKindItems[] = {
    {"Normale Schreibweise", "Zahlen mit Dezimalkomma, höchstens sechs Nachkommastellen"},
    {"Ingenieur-Schreibweise, Exponent in Dreierschritten",
     "Zahlen mit Zehnerexponent, der Exponent ein Vielfaches von drei"},
    {"Wissenschaftliche Schreibweise",
     "Zahlen mit Zehnerexponent und einer Stelle vor dem Komma"},
};
// clang-format on

template <std::size_t Count>
void DescribeItems(const RadioGroup& group, const ItemText (&texts)[Count]) {
    // The buttons are children of the group, and their order in this list decides which text each
    // one gets.
    const QList<QRadioButton*> items = group.findChildren<QRadioButton*>();
    // Stops at the shorter of the two. With the four operation texts, indices 0 to 3 are served; a
    // fifth button would keep its own caption as its name.
    for (qsizetype item = 0; item < items.size() && item < qsizetype(Count); ++item) {
        items[item]->setAccessibleName(QString::fromUtf8(texts[item].name));
        items[item]->setAccessibleDescription(QString::fromUtf8(texts[item].description));
    }
}

// PortableText gives the same English key names on every system, so one replacement is enough:
// "Ctrl+M" becomes "Strg+M". Other modifiers keep their portable names.
QString KeyName(const QKeySequence& keys) {
    return keys.toString(QKeySequence::PortableText).replace("Ctrl+", "Strg+");
}

// Builds the sentence that names the working keys. It starts with a space because Description puts
// it directly behind the control's own text. The key names come from the shortcut constants, so a
// changed shortcut changes the spoken text too.
QString KeysSentence(Keys keys) {
    const QString toOperand1 = KeyName(kToOperand1Keys);
    const QString toOperand2 = KeyName(kToOperand2Keys);
    const QString toMemory = KeyName(kToMemoryKeys);
    switch (keys) {
        case Keys::None:
            return {};
        case Keys::InputGroup:
            return QString(
                       " %1 lädt die Zahl dieser Gruppe in Operand 1, %2 in Operand 2, %3 "
                       "legt sie im Speicher ab.")
                .arg(toOperand1, toOperand2, toMemory);
        // An operand can only be sent to the memory list, so the two loading keys are left out.
        case Keys::Operand:
            return QString(" %1 legt den Operanden im Speicher ab.").arg(toMemory);
        case Keys::Result:
            return QString(
                       " %1 lädt das Ergebnis in Operand 1, %2 in Operand 2, %3 legt es im "
                       "Speicher ab.")
                .arg(toOperand1, toOperand2, toMemory);
        // The reverse of an operand: a stored line can be loaded into either operand but is not
        // stored again.
        case Keys::MemoryList:
            return QString(" %1 lädt die gewählte Zeile in Operand 1, %2 in Operand 2.")
                .arg(toOperand1, toOperand2);
    }
    // Reached only by a value outside the enumerators; each of the five returns within the switch.
    return {};
}

// Returns a pointer into the constant table, which stays valid for the whole run, or null when no
// row carries that name.
const AccessibleText* TextOf(const QString& control) {
    for (const AccessibleText& text : kTexts) {
        if (control == QLatin1String(text.control)) {
            return &text;
        }
    }
    return nullptr;
}

// For Edit_Real this gives "Realteil der Zahl in Komponentenform." followed by the three-key
// sentence of an input group; for Label2 the text stays as it is in the table.
QString Description(const AccessibleText& text) {
    return QString::fromUtf8(text.description) + KeysSentence(text.keys);
}

}  // namespace

// Needs the finished form with its object names set, as the controls are looked up by them. The
// table pass comes first; the result fields are then described a second time, and that text with
// its state replaces the first.
void DescribeControls(QWidget& form, const FormControls& controls) {
    for (const AccessibleText& text : kTexts) {
        // The search also goes through nested children, so controls inside the group boxes are
        // found from the form.
        auto* control = form.findChild<QWidget*>(text.control);
        control->setAccessibleName(QString::fromUtf8(text.name));
        control->setAccessibleDescription(Description(text));
        if (text.inWords) {
            // The cast is not checked at run time: inWords may be set only on rows whose control
            // is a QLineEdit, as the sign, operand and result fields are.
            GiveValueInWords(*static_cast<QLineEdit*>(control));
        }
    }
    DescribeItems(*controls.operation.Operator, kOperationItems);
    DescribeItems(*controls.displayKind.ZahlenDarstellungsArt, kDisplayKindItems);
    const ResultFields& results = controls.results;
    for (EditField* result :
         {results.RealImag_AusTxt, results.Expotential_AusTxt1, results.Expotential_AusTxt2}) {
        // Gives the fields a state from the start, before any calculation has set one.
        DescribeResultState(*result, "noch kein Ergebnis");
    }
}

void DescribeFrame(QWidget& frame) {
    frame.setAccessibleName(kApplicationTitle);
    // The two loading keys are filled in from the same constants as in KeysSentence, so the
    // introduction and the controls' descriptions name the same keys.
    frame.setAccessibleDescription(
        QString("Rechner für komplexe Zahlen in Komponentenform und Exponentialform. Zahl "
                "eintragen, mit %1 oder %2 in einen Operanden laden, mit der Eingabetaste "
                "rechnen.")
            .arg(KeyName(kToOperand1Keys), KeyName(kToOperand2Keys)));
}

// Builds the description anew from the table on every call, so a new state replaces the old one
// and does not pile up behind it. The field's object name must have a row in kTexts, since the
// result of TextOf is used without a check.
void DescribeResultState(EditField& resultField, std::string_view state) {
    // The state follows the key sentence: with "noch kein Ergebnis" the text ends in "Zustand:
    // noch kein Ergebnis". Its length is passed along because a string_view need not end in a null
    // character.
    resultField.setAccessibleDescription(
        Description(*TextOf(resultField.objectName())) +
        " Zustand: " + QString::fromUtf8(state.data(), state.size()));
}
