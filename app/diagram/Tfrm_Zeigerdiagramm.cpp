// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diagram/Tfrm_Zeigerdiagramm.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <QWindow>

#include "app/diagram/diagram_export.h"
#include "app/diagram/window_placement.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/persistence/export_path.h"
#include "app/windowing/own_window.h"
#include "app/windowing/window_action.h"
#include "app/windowing/window_states.h"
#include "calc/diagram/diagram_content.h"

namespace {

// Keeps a separate window with the phasor diagram in step with the calculator and exports its
// picture. The form's change signal and ShowInstead both lead to Refresh, which gives the view
// either the substituted content or the form's own; a hidden window skips that, and showEvent
// makes up for it. The copy and save actions paint the same view again at its current size, so a
// file shows what the window shows. Hiding stores the position that Open uses next time.
constexpr QSize kFirstSize{420, 420};
constexpr QSize kSmallestSize{240, 240};

}  // namespace

// `owner` must not be null, and `form` and `errorDisplay` are kept as references, so they have to
// outlive the window. As the owner is also the Qt parent, it deletes this window with itself.
Tfrm_Zeigerdiagramm::Tfrm_Zeigerdiagramm(Tfrm_KomplexeRechnung& form, ErrorDisplay& errorDisplay,
                                         QWidget* owner)
    : QWidget(owner, Qt::Window),
      form_(form),
      errorDisplay_(errorDisplay),
      owner_(owner),
      view_(new DiagramView(this)),
      copy_(NewWindowAction(*this, "Bild kopieren", QKeySequence::Copy)),
      saveSvg_(NewWindowAction(*this, "Als SVG speichern…", Qt::CTRL | Qt::Key_S)),
      savePng_(NewWindowAction(*this, "Als PNG speichern…", Qt::CTRL | Qt::SHIFT | Qt::Key_S)) {
    setObjectName("frm_Zeigerdiagramm");
    setWindowTitle("Zeigerdiagramm");
    setAccessibleName("Zeigerdiagramm");
    view_->setAccessibleName("Zeigerdiagramm");
    resize(kFirstSize);
    setMinimumSize(kSmallestSize);
    // A view beside the work: opening it leaves the keys with the calculator.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // windowHandle() is null until the native window exists, so create() has to run before it is
    // dereferenced.
    if (!PlatformPlacesWindows()) {
        create();
        KeepApartFromOwner(*windowHandle());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(copy_, &QAction::triggered, this, &Tfrm_Zeigerdiagramm::CopyPicture);
    connect(saveSvg_, &QAction::triggered, this, [this] {
        AskAndSave("Als SVG speichern", "SVG-Bild (*.svg)", "svg", &Tfrm_Zeigerdiagramm::SaveSvg);
    });
    connect(savePng_, &QAction::triggered, this, [this] {
        AskAndSave("Als PNG speichern", "PNG-Bild (*.png)", "png", &Tfrm_Zeigerdiagramm::SavePng);
    });
    // The chosen line is dropped before refreshing, else Refresh would go on preferring it. This
    // happens while hidden too, so a later opening starts from the calculator.
    connect(&form_, &Tfrm_KomplexeRechnung::Changed, this, [this] {
        instead_.reset();
        Refresh();
    });
    owner_->installEventFilter(this);
}

void Tfrm_Zeigerdiagramm::Open() {
    // On Wayland the compositor alone places windows; a place asked for there only makes
    // Qt's idea of the window's position differ from the compositor's, and popups go astray.
    if (PlatformPlacesWindows()) {
        // Empty until the window has been hidden once in this run; hideEvent fills it.
        if (lastPosition_) {
            move(*lastPosition_);
        } else {
            PlaceBesideOwner(*this, *owner_);
        }
    }
    show();
}

void Tfrm_Zeigerdiagramm::ShowInstead(
    const std::optional<phasomat::diagram::DiagramInput>& content) {
    // Kept even while the window is hidden, and then shown on opening unless the calculator
    // changes first. An empty optional leads back to the form's content.
    instead_ = content;
    Refresh();
}

// Only while open: a hidden diagram catches up when it is shown.
void Tfrm_Zeigerdiagramm::Refresh() {
    if (!isVisible()) {
        return;
    }
    // The words are built from the content the view has just taken, so picture and description
    // agree; unchanged content leaves both alone.
    if (view_->SetContent(instead_ ? *instead_ : form_.DiagramContent())) {
        const QString words = QString::fromStdString(DescribeDiagram(view_->Content()));
        setAccessibleDescription(words);
        view_->setAccessibleDescription(words);
    }
}

// Qt marks the widget visible before it delivers this event, so Refresh passes its own check here.
// Restoring a minimised window comes through here as well and emits Shown(true) without a
// Shown(false) before it.
void Tfrm_Zeigerdiagramm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
    emit Shown(true);
}

void Tfrm_Zeigerdiagramm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised owner hides it too, spontaneously; that is no closing.
    if (!event->spontaneous()) {
        // pos() includes the frame, as move() expects, so the window does not creep by the
        // thickness of its title bar from one opening to the next.
        lastPosition_ = pos();
        emit Shown(false);
    }
}

void Tfrm_Zeigerdiagramm::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The menu only borrows the actions; they belong to the window and outlive this local menu.
    menu.addActions({copy_, saveSvg_, savePng_});
    menu.exec(event->globalPos());
}

void Tfrm_Zeigerdiagramm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Tfrm_Zeigerdiagramm::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the event before the owner does and does not use it up, so the owner's own
    // closing goes on.
    if (watched == owner_ && event->type() == QEvent::Close) {
        close();
    }
    return QWidget::eventFilter(watched, event);
}

bool Tfrm_Zeigerdiagramm::SaveSvg(const QString& path) {
    return Write(path, SvgPicture(*view_, view_->size(), accessibleDescription()));
}

bool Tfrm_Zeigerdiagramm::SavePng(const QString& path) {
    return Write(path, PngBytes(TwiceSizedPicture(*view_, view_->size())));
}

bool Tfrm_Zeigerdiagramm::Write(const QString& path, const QByteArray& bytes) {
    const QString failure = WriteWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        errorDisplay_.ShowError(failure);
    }
    return failure.isEmpty();
}

void Tfrm_Zeigerdiagramm::CopyPicture() {
    QGuiApplication::clipboard()->setImage(TwiceSizedPicture(*view_, view_->size()));
}

void Tfrm_Zeigerdiagramm::AskAndSave(const QString& caption, const QString& filter,
                                     const QString& suffix,
                                     bool (Tfrm_Zeigerdiagramm::*save)(const QString&)) {
    // Both formats share this folder. It changes once a file is chosen, before the writing, so it
    // stays even if the write fails; a cancelled dialog leaves it as it was.
    if (lastFolder_.isEmpty()) {
        lastFolder_ = ExportStartFolder(QStandardPaths::PicturesLocation);
    }
    QFileDialog dialog(this, caption, QDir(lastFolder_).filePath("Zeigerdiagramm." + suffix),
                       filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that its question before overwriting sees it.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    lastFolder_ = QFileInfo(path).absolutePath();
    (this->*save)(path);
}
