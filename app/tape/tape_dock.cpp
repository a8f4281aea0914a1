// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_dock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/persistence/program_settings.h"
#include "app/persistence/tape_store.h"
#include "app/tape/tape_load_progress.h"

namespace {

// What the window grows by below the form.
constexpr int kDockedHeight = 240;

// A dock that tells when its own close button hid it, and that asks for no more width than
// the form's, so that docked it lengthens the window and never widens it.
class TapeDockWidget : public QDockWidget {
public:
    TapeDockWidget(const QString& title, QWidget* parent, int width)
        : QDockWidget(title, parent), width_(width) {}
    std::function<void()> closed;

    QSize sizeHint() const override { return {width_, kDockedHeight}; }

protected:
    void closeEvent(QCloseEvent* event) override {
        QDockWidget::closeEvent(event);
        if (event->isAccepted() && closed) {
            closed();
        }
    }

private:
    const int width_;
};

}  // namespace

TapeDock::TapeDock(QMainWindow& window, Tfrm_KomplexeRechnung& form, TapeStore* store,
                   ErrorDisplay& messages)
    : QObject(&window),
      window_(window),
      form_(form),
      store_(store),
      messages_(messages),
      toggle_(new QAction(QStringLiteral("&Rechenstreifen"), &window)) {
    toggle_->setObjectName("actionRechenstreifen");
    toggle_->setCheckable(true);
    toggle_->setShortcut(Qt::CTRL | Qt::Key_T);
    toggle_->setAutoRepeat(false);
    connect(toggle_, &QAction::toggled, this, &TapeDock::SetShown);
    // The keys work in the whole window, whether the menu holds the entry or not.
    window_.addAction(toggle_);
}

// The panel shows the document, which goes with this object: the dock, owned by the window,
// goes first, so that a floating one is not laid out anew over a document already gone.
TapeDock::~TapeDock() {
    delete dock_;
}

void TapeDock::RestoreAtStart() {
    if (store_ == nullptr) {
        return;  // a window that keeps nothing starts as the form alone
    }
    const ProgramSettings& settings = store_->Settings();
    if (!settings.TapeShown()) {
        return;
    }
    if (!settings.TapeFloating()) {
        toggle_->setChecked(true);
        return;
    }
    // A window of its own comes after the main window, so that it opens above it.
    QTimer::singleShot(0, this, [this] { toggle_->setChecked(true); });
}

void TapeDock::Create() {
    link_ = std::make_unique<FormTapeLink>(window_, form_);
    document_ = new TapeDocument(link_->Context(), store_, this);
    auto* dock = new TapeDockWidget(QStringLiteral("Rechenstreifen"), &window_, form_.width());
    dock->setObjectName("Rechenstreifen");
    dock->setAccessibleName("Rechenstreifen");
    dock->setAllowedAreas(Qt::BottomDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable |
                      QDockWidget::DockWidgetMovable);
    panel_ = new TapePanel(*document_, *link_, messages_, dock);
    new TapeLoadProgress(*document_, *panel_);
    dock->setWidget(panel_);
    // The same keys close it again from its own window.
    dock->addAction(toggle_);
    dock->closed = [this] { toggle_->setChecked(false); };
    dock_ = dock;

    window_.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    if (store_ && store_->Settings().TapeFloating()) {
        dock_->setFloating(true);
        dock_->restoreGeometry(store_->Settings().TapeGeometry());
    }
    connect(dock_, &QDockWidget::topLevelChanged, this, [this] {
        FitWindow();
        Remember();
    });
    // Where a window of its own was moved to is kept at the end of the run.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TapeDock::Remember);
    // The window's values and display kind are read anew after a change of them; the tape
    // itself recalculates only the lines that use what changed.
    connect(
        &form_, &Tfrm_KomplexeRechnung::Changed, document_,
        [this](const phasomat::calc::FormChanges& changes) {
            if (changes.Operands || changes.Result || changes.DisplayKind || changes.MemoryList) {
                document_->SetContext(link_->Context());
            }
        });
}

void TapeDock::SetShown(bool shown) {
    if (!dock_ && !shown) {
        return;
    }
    if (!dock_) {
        Create();
    }
    if (shown) {
        QWidget* focus = QApplication::focusWidget();
        formFocus_ = focus && form_.isAncestorOf(focus) ? focus : nullptr;
        dock_->show();
        FitWindow();
        if (dock_->isFloating()) {
            dock_->activateWindow();
        }
        panel_->Input()->setFocus(Qt::ShortcutFocusReason);
    } else {
        dock_->hide();
        link_->ShowInDiagram(nullptr);  // the diagram follows the form again
        FitWindow();
        FocusForm();
    }
    Remember();
}

// Docked and shown, the window is as high as form and tape; else as it always was.
void TapeDock::FitWindow() {
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.layout()->invalidate();
    window_.layout()->activate();
    window_.setFixedSize(window_.sizeHint());
}

void TapeDock::Remember() const {
    if (store_ == nullptr) {
        return;
    }
    ProgramSettings& settings = store_->Settings();
    settings.SetTapeShown(toggle_->isChecked());
    settings.SetTapeFloating(dock_->isFloating());
    if (dock_->isFloating()) {
        settings.SetTapeGeometry(dock_->saveGeometry());
    }
}

void TapeDock::FocusForm() {
    window_.activateWindow();
    if (formFocus_) {
        formFocus_->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // The first control of the form's tab order.
    for (QWidget* next = form_.nextInFocusChain(); next != &form_;
         next = next->nextInFocusChain()) {
        if (form_.isAncestorOf(next) && next->isEnabled() && next->isVisible() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
