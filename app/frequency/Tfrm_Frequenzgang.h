// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/frequency/frequency_view.h"
#include "app/messages/error_display.h"
#include "calc/phasor/number_style.h"

class CurveTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableView;
class TapeDock;
class TapeDocument;

// "Ansicht" → "Frequenzgang": a line of the Rechenstreifen as a function of one of its names,
// swept over a range, as a Bode diagram or a locus curve, with the markers found on it and its
// points as a table. Owned by the main window like the phasor diagram, and redrawn at once
// when the tape or the range changes.
class Tfrm_Frequenzgang : public QWidget {
    Q_OBJECT
public:
    Tfrm_Frequenzgang(TapeDock& tape, ErrorDisplay& errorDisplay, QWidget* owner);

    // Shows the window on the tape's selected line.
    void Open();

    FrequencyView* View() const { return view_; }
    // The shown line and the swept name as chosen; the range's ends as typed.
    void Choose(int line, const QString& name);
    void SetRange(const QString& from, const QString& to);
    void SetPicture(FrequencyPicture picture);
    // The markers as listed, and the status line under the picture.
    QListWidget* Markers() const { return markerList_; }
    QLabel* Status() const { return status_; }

    // The exports without their dialogs: true when written, else the failure is shown.
    bool SaveSvg(const QString& path);
    bool SavePng(const QString& path);
    bool SaveCsv(const QString& path);
    // The marker in row `row` of the list as a new line of the tape.
    void SendMarkerToTape(int row);

signals:
    void Shown(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* MakeControls();
    QWidget* MakeLists();
    void Follow(TapeDocument* document);
    void FillLines();
    void FillNames();
    void Recalculate();
    void FillMarkers(const FrequencyContent& content, const QString& name);
    void ShowProblem(const QString& problem);
    void ShowLoading();
    void ShowPoint(std::optional<std::size_t> point, bool announce);
    void KeepChoices() const;
    void RestoreChoices();
    bool Write(const QString& path, const QByteArray& bytes, const QString& what);
    void AskAndSave(const QString& caption, const QString& filter, const QString& suffix,
                    bool (Tfrm_Frequenzgang::*save)(const QString&));

    TapeDock& tape_;
    ErrorDisplay& errorDisplay_;
    QWidget* const owner_;
    QPointer<TapeDocument> document_;
    QComboBox* line_ = nullptr;
    QComboBox* name_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QComboBox* scale_ = nullptr;
    QSpinBox* density_ = nullptr;
    QLabel* densityLabel_ = nullptr;
    QComboBox* picture_ = nullptr;
    QComboBox* magnitude_ = nullptr;
    QComboBox* reference_ = nullptr;
    FrequencyView* const view_;
    QLabel* const status_;
    QListWidget* markerList_ = nullptr;
    QTableView* table_ = nullptr;
    CurveTableModel* model_ = nullptr;
    QAction* const saveSvg_;
    QAction* const savePng_;
    QAction* const saveCsv_;
    // What the lists hold: the tape line of each line entry and which of a solve line's
    // unknowns it shows, the markers of the list's rows.
    std::vector<int> lineOfEntry_;
    std::vector<std::size_t> unknownOfEntry_;
    std::vector<int> markerOfRow_;
    phasomat::calc::NumberStyle style_;
    bool filling_ = false;
    // The line chosen while the tape was still being evaluated, shown once it is whole.
    int wantedLine_ = -1;
    // A kept tape was still being evaluated: the window draws once it is whole.
    bool waitingForTape_ = false;
    bool placed_ = false;
};
