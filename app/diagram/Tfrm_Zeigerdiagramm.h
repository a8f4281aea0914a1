// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "app/diagram/diagram_view.h"
#include "app/messages/error_display.h"

class Tfrm_KomplexeRechnung;

// The phasor diagram's own window, frm_Zeigerdiagramm: owned by the main window (it stays
// above it and closes with it), following the calculator live while it is open.
class Tfrm_Zeigerdiagramm : public QWidget {
    Q_OBJECT
public:
    Tfrm_Zeigerdiagramm(Tfrm_KomplexeRechnung& form, ErrorDisplay& errorDisplay, QWidget* owner);

    // Shows the window where it was last time in this run, the first time beside its owner.
    void Open();
    // A line of the Rechenstreifen chosen: its content is shown until the calculator changes
    // or none is chosen any more.
    void ShowInstead(const std::optional<phasomat::diagram::DiagramInput>& content);

    DiagramView* View() const { return view_; }
    QAction* CopyAction() const { return copy_; }
    QAction* SaveSvgAction() const { return saveSvg_; }
    QAction* SavePngAction() const { return savePng_; }

    // The exports without their dialogs: true when written, else the failure is shown.
    bool SaveSvg(const QString& path);
    bool SavePng(const QString& path);
    void CopyPicture();

signals:
    // For the menu's check entry: shown or hidden, whoever did it.
    void Shown(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    bool Write(const QString& path, const QByteArray& bytes);
    void AskAndSave(const QString& caption, const QString& filter, const QString& suffix,
                    bool (Tfrm_Zeigerdiagramm::*save)(const QString&));

    Tfrm_KomplexeRechnung& form_;
    ErrorDisplay& errorDisplay_;
    QWidget* const owner_;
    DiagramView* const view_;
    QAction* const copy_;
    QAction* const saveSvg_;
    QAction* const savePng_;
    std::optional<QPoint> lastPosition_;
    std::optional<phasomat::diagram::DiagramInput> instead_;
    QString lastFolder_;
};
