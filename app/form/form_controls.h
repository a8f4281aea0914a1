// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EditField;
class MemoryListBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGroup;

// The form's 31 controls, grouped by the parts of the form they make up and named as in the
// layout. Only the form and the code that builds and describes it see them.

// "Z=Raelteil + Imaginärteil": the number typed in component form.
struct ComponentInput {
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label2 = nullptr;
    EditField* Edit_Real = nullptr;
    EditField* Edit_Imag = nullptr;
    QPushButton* clear_RealImag = nullptr;
    EditField* ImagVorzeichen = nullptr;
};

// "Z=Betrag *e^j Winkel": the number typed in exponential form.
struct ExponentialInput {
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    EditField* Edit_ZBetrag = nullptr;
    EditField* Edit_Phi = nullptr;
    QPushButton* clear_ZB = nullptr;
    EditField* PhiVorzeichen = nullptr;
};

// The two blue operand fields of each operand.
struct OperandFields {
    EditField* RealImag_txt1 = nullptr;
    EditField* Expotential_txt1 = nullptr;
    EditField* RealImag_txt2 = nullptr;
    EditField* Expotential_txt2 = nullptr;
};

// The operation group and "=".
struct OperationChoice {
    RadioGroup* Operator = nullptr;
    QPushButton* Berechnen = nullptr;
};

// The black result fields: component form and twice the exponential form.
struct ResultFields {
    EditField* RealImag_AusTxt = nullptr;
    EditField* Expotential_AusTxt1 = nullptr;
    EditField* Expotential_AusTxt2 = nullptr;
};

// "Speicher": the memory list, its label input and its buttons.
struct MemoryControls {
    QGroupBox* GroupBox4 = nullptr;
    MemoryListBox* ListBox1 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    EditField* Edit_Merker = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* clear_Speicher = nullptr;
};

// "ZahlenDarstellungsArt": how every number is written.
struct DisplayKindChoice {
    RadioGroup* ZahlenDarstellungsArt = nullptr;
};

// The boxes around the two input groups and around the calculation.
struct Frames {
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
};

struct FormControls {
    Frames frames;
    ComponentInput componentInput;
    ExponentialInput exponentialInput;
    OperandFields operands;
    OperationChoice operation;
    ResultFields results;
    MemoryControls memory;
    DisplayKindChoice displayKind;
};
