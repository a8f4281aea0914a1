// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/main_window.h"
#include "app/messages/error_display.h"

// Keeps the texts the window would have shown in error boxes, and the questions it asked,
// each answered with `Answer` (true for a choice's first answer).
class RecordingErrorDisplay : public ErrorDisplay {
public:
    explicit RecordingErrorDisplay(bool answer = false) : Answer(answer) {}
    void ShowError(const QString& text) override { Shown.append(text); }
    bool Ask(const QString& question) override {
        Asked.append(question);
        return Answer;
    }
    bool Choose(const QString& question, const QString&, const QString&) override {
        return Ask(question);
    }
    QStringList Shown;
    QStringList Asked;
    bool Answer;
};

// Types `text` into `widget` key by key, also characters beyond Latin-1 ("∠", "∥"), which
// QTest::keyClicks would send as nothing.
void TypeText(QWidget* widget, const QString& text);

// The 31 controls of the layout, in its order. A function, so that lists built from it at
// start-up never see it unmade.
const QStringList& ControlNames();

inline QLocale GermanRegionalSettings() {
    return QLocale(QLocale::German, QLocale::Germany);
}

// The real window, shown, worked through its platform window as a user would: presses,
// moves and releases reach whichever control lies under the pointer. Controls are named as
// in the layout.
class WindowDriver {
public:
    // With a `memoryStore` the window keeps its memory list there, as the program does;
    // likewise the Rechenstreifen with a `tapeStore`.
    explicit WindowDriver(const QLocale& regionalSettings = GermanRegionalSettings(),
                          MemoryStore* memoryStore = nullptr, TapeStore* tapeStore = nullptr);

    Tfrm_KomplexeRechnung& Window() { return window_.Form(); }
    PhasomatWindow& MainWindow() { return window_; }
    QWidget* Control(const QString& name) const;
    EditField* Field(const QString& name) const;
    QString Text(const QString& name) const;
    QColor FontColour(const QString& name) const;
    QStringList ListLines() const;
    QStringList Errors() const { return errors_.Shown; }

    void Press(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(const QString& name);
    void Release(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void Drag(const QString& from, const QString& to, Qt::MouseButton button = Qt::LeftButton);
    // A press and a release on the same control.
    void Click(const QString& name);
    // A press at the spot of the last press, soon enough after its release to make a double
    // click.
    void SecondPress(const QString& name);
    // Press, release and the second press; the button is released over `releaseOver`.
    void DoubleClick(const QString& name, const QString& releaseOver = {});
    void PressEscape();
    void ClickLine(int line);
    void Choose(const QString& radioGroup, const QString& item);
    // Replaces the field's text by typing, as after selecting all of it.
    void TypeInto(const QString& name, const QString& text);

    // The images of the cursor shown while dragging `from` over `over`.
    QImage CursorWhileOver(const QString& from, const QString& over);

    // The top-level window's platform window, and a control's point in its coordinates.
    QWindow* Handle() const;
    QPoint WindowPointOf(const QWidget* control, QPoint local) const;

private:
    QPoint CentreOf(const QString& name) const;

    RecordingErrorDisplay errors_;
    PhasomatWindow window_;
};
