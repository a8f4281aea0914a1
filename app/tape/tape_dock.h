// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <memory>

#include "app/messages/error_display.h"
#include "app/tape/form_tape_link.h"
#include "app/tape/tape_document.h"
#include "app/tape/tape_panel.h"

class TapeStore;
class Tfrm_KomplexeRechnung;

// "Ansicht" → "Rechenstreifen" (Ctrl+T): the tape in a dock below the form, which the window
// grows by while the form keeps its size and place, or in a window of its own. Made on first
// use, so that a start with the tape hidden pays nothing for it. With a store, whether it is
// shown and where is kept in the program's settings; without, it starts hidden.
class TapeDock : public QObject {
    Q_OBJECT
public:
    TapeDock(QMainWindow& window, Tfrm_KomplexeRechnung& form, TapeStore* store,
             ErrorDisplay& messages);
    ~TapeDock() override;

    QAction* ToggleAction() const { return toggle_; }
    // Null until the tape is first shown.
    QDockWidget* Dock() const { return dock_; }
    TapePanel* Panel() const { return panel_; }
    TapeDocument* Document() const { return document_; }
    // Where the program's settings are kept; none in a window that keeps nothing.
    TapeStore* Store() const { return store_; }

    // At start: the tape as it was left, shown or not, docked or not.
    void RestoreAtStart();

private:
    void SetShown(bool shown);
    void Create();
    void FitWindow();
    void Remember() const;
    void FocusForm();

    QMainWindow& window_;
    Tfrm_KomplexeRechnung& form_;
    TapeStore* const store_;
    ErrorDisplay& messages_;
    QAction* const toggle_;
    std::unique_ptr<FormTapeLink> link_;
    TapeDocument* document_ = nullptr;
    TapePanel* panel_ = nullptr;
    QDockWidget* dock_ = nullptr;
    QPointer<QWidget> formFocus_;  // where the focus was before the tape took it
};
