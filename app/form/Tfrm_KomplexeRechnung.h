// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/drag/drag_controller.h"
#include "app/form/form_controls.h"
#include "app/messages/error_display.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/memory_list_box.h"
#include "app/widgets/radio_group.h"
#include "calc/calculation.h"
#include "calc/calculator_state.h"
#include "calc/diagram/diagram_input.h"
#include "calc/drag_source.h"
#include "calc/form_changes.h"
#include "calc/operand_loading.h"

// The calculator's one window. Its handlers read the controls, let calc/ do the work and
// write the controls; the calculator state lives here for the whole run.
class Tfrm_KomplexeRechnung : public QWidget {
    Q_OBJECT
public:
    // `regionalSettings` gives the decimal separator of every number written.
    Tfrm_KomplexeRechnung(ErrorDisplay& errorDisplay, const QLocale& regionalSettings,
                          QWidget* parent = nullptr);

    // What the menus ask of the window; each runs the same handler as the mouse would.
    void Calculate();  // a click on "="
    // With the focus on a drag source, what a drag from it onto `target` does.
    enum class KeyboardTarget { Operand1, Operand2, MemoryList };
    void SendFocusedValueTo(KeyboardTarget target);
    // The operations beside "=" (menu "Rechnen"): computed and shown like its result, a fault
    // outside their division shown in the error box.
    void RunOperation(phasomat::calc::Operation operation);

    // The clipboard, for the menu "Bearbeiten".
    // "Kopieren": the focused field's selection, or its whole text; the selected list line.
    void CopyFromFocus();
    // "Als Zahl einfügen": the clipboard's number into the input group its form names; text
    // that is no number changes nothing and is named in a message.
    void PasteAsNumber();

    // The memory list as a whole, for keeping it across runs and exporting it: calc's records
    // of its lines and their restoring at start (the range fault for more than 101, before
    // anything changes); Changed tells of every change of the list.
    const std::vector<phasomat::calc::MemoryRecord>& MemoryLines() const {
        return state_.Memory.Records();
    }
    void RestoreMemoryLines(std::vector<phasomat::calc::MemoryRecord> lines);

    // For the phasor diagram (app/diagram): what it shows now, from the calculator's values,
    // the texts kept for its fields and its result's state.
    phasomat::diagram::DiagramInput DiagramContent() const;

    // For the Rechenstreifen (app/tape): the calculator's values as they are now, read only
    // (the memory list's lines in its Memory); a line's result loaded into an operand whole,
    // showing the line's texts; a value stored as a new line of the memory list as a dropped
    // result is, labelled as "Merker" labels it. A fault is shown as the window shows it.
    const phasomat::calc::CalculatorState& State() const { return state_; }
    void LoadShownResult(phasomat::calc::OperandField target, const phasomat::calc::Phasor& value);
    void StoreInMemoryList(const phasomat::calc::Phasor& value, const std::string& label);

signals:
    // After a handler that changed anything, once, with what it changed: the diagram and the
    // Rechenstreifen follow the window live, and the memory list is saved.
    void Changed(const phasomat::calc::FormChanges& changes);

private:
    FormControls ui_;

    // False while the result shown came from an operation other than "=", whose result the
    // diagram then shows without the construction of the chosen operation.
    bool resultOfChosenOperation_ = true;

    void FormCreate();

    // Drag and drop: beginning a drag, the start of a drag from an input group, and which
    // target accepts which source.
    void Edit_RealMouseDown(Qt::MouseButton Button);
    void Edit_ImagMouseDown(Qt::MouseButton Button);
    void ImagVorzeichenMouseDown(Qt::MouseButton Button);
    void Edit_ZBetragMouseDown(Qt::MouseButton Button);
    void Edit_PhiMouseDown(Qt::MouseButton Button);
    void PhiVorzeichenMouseDown(Qt::MouseButton Button);
    void ListBox1MouseDown(Qt::MouseButton Button);
    void RealImag_txt1MouseDown(Qt::MouseButton Button);
    void Expotential_txt1MouseDown(Qt::MouseButton Button);
    void RealImag_txt2MouseDown(Qt::MouseButton Button);
    void Expotential_txt2MouseDown(Qt::MouseButton Button);
    void Edit_RealVorzeichenImagStartDrag();
    void Edit_ZBetragPhiVorzeichenPhiStartDrag();
    bool Edit_RealDragOver(QWidget* Source);
    bool Edit_ImagDragOver(QWidget* Source);
    bool ImagVorzeichenDragOver(QWidget* Source);
    bool Edit_ZBetragDragOver(QWidget* Source);
    bool Edit_PhiDragOver(QWidget* Source);
    bool PhiVorzeichenDragOver(QWidget* Source);
    bool RealImag_AusTxtDragOver(QWidget* Source);
    bool Expotential_AusTxt1DragOver(QWidget* Source);
    bool Expotential_AusTxt2DragOver(QWidget* Source);
    bool RealImag_txt1DragOver(QWidget* Source);
    bool Expotential_txt1DragOver(QWidget* Source);
    bool RealImag_txt2DragOver(QWidget* Source);
    bool Expotential_txt2DragOver(QWidget* Source);
    bool ListBox1DragOver(QWidget* Source);

    // Editing the input fields, choosing the operation and the display kind.
    void ImagVorzeichenClick();
    void PhiVorzeichenClick();
    void ImagVorzeichenKeyPress(QChar& Key);
    void PhiVorzeichenKeyPress(QChar& Key);
    void ImagVorzeichenDblClick();
    void PhiVorzeichenDblClick();
    void Edit_RealDblClick();
    void Edit_ImagDblClick();
    void Edit_ZBetragDblClick();
    void Edit_PhiDblClick();
    void clear_RealImagClick();
    void clear_ZBClick();
    void RealImagExpotential_txt1DblClick();
    void RealImagExpotential_txt2DblClick();
    void RealImag_txt1Change();
    void OperatorClick();
    void ZahlenDarstellungsArtClick();

    // "=" and loading the operands.
    void BerechnenClick();
    void RealImag_txt1DragDrop(QWidget* Source);
    void Expotential_txt1DragDrop(QWidget* Source);
    void RealImag_txt2DragDrop(QWidget* Source);
    void Expotential_txt2DragDrop(QWidget* Source);

    // The memory list.
    void ListBox1DragDrop(QWidget* Source);
    void Button1Click();
    void clear_SpeicherClick();

    void BindHandlers();
    void BindDragAndDrop();

    // A handler as the toolkit calls it: a fault it does not handle ends it and is shown.
    // The call gives false when that happened.
    template <typename... Args>
    auto Guarded(void (Tfrm_KomplexeRechnung::*handler)(Args...)) {
        return [this, handler](Args... args) {
            return RunShowingFaults([&] { (this->*handler)(args...); });
        };
    }
    bool RunShowingFaults(const std::function<void()>& handler);

    phasomat::calc::DragSource DragSourceOf(const QWidget* control) const;
    void DropOnOperand(phasomat::calc::OperandField target, QWidget* source);
    void WriteOperandTexts(phasomat::calc::OperandField target);
    void ShowNewMemoryLine();
    // The widget is given every line of calc's list after each change of it.
    void ShowMemoryList();
    EditField* ComponentFieldOf(phasomat::calc::OperandField operand) const;
    EditField* ExponentialFieldOf(phasomat::calc::OperandField operand) const;
    EditField* ResultFieldControl(phasomat::calc::ResultField field) const;
    void WriteResult();
    void ShowResult();
    void PaintResultState();
    void ShowOperandTexts(phasomat::calc::OperandField target);

    ErrorDisplay& errorDisplay_;
    DragController* const drag_;
    std::unordered_map<const QWidget*, phasomat::calc::DragSource> dragSources_;
    phasomat::calc::CalculatorState state_;
    // The state as the outermost running handler found it; handlers nest when a text they
    // write runs a field's change handler.
    std::optional<phasomat::calc::CalculatorState> beforeHandler_;
};
