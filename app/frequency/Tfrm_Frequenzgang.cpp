// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frequency/Tfrm_Frequenzgang.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/accessibility/screen_reader_announcement.h"
#include "app/diagram/diagram_export.h"
#include "app/diagram/window_placement.h"
#include "app/frequency/curve_table_model.h"
#include "app/persistence/export_path.h"
#include "app/persistence/tape_store.h"
#include "app/tape/tape_dock.h"
#include "app/windowing/own_window.h"
#include "app/windowing/window_action.h"
#include "app/windowing/window_states.h"
#include "calc/expression/tape_sweep.h"
#include "calc/frequency/point_texts.h"
#include "calc/frequency/points_csv.h"
#include "calc/frequency/sweep_range.h"

using phasomat::calc::LineState;
using phasomat::calc::TapeLine;
namespace frequency = phasomat::frequency;

namespace {

constexpr QSize kFirstSize{760, 640};

// The order of the entries is part of the contract: the rest of the class reads only the index, so
// entry 1 of the scale box means linear, entry 1 of the picture box means the locus, and the
// reference box's index is cast straight to an enumerator.
QComboBox* Choice(const QString& objectName, const QStringList& entries) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->addItems(entries);
    return box;
}

// The parameter's unit where its name tells it: f is a frequency.
std::string UnitOf(const QString& name) {
    return name == "f" ? "Hz" : "";
}

// Only an imaginary part of exactly 0 counts as real; a line that failed or has any imaginary
// remainder is not offered as a name to sweep.
bool IsRealValue(const TapeLine& line) {
    return line.State == LineState::Valid && line.Value.Im() == 0;
}

// A solve line's unknowns, each of which can be shown; none for any other line.
std::vector<std::string> SolvedNames(const phasomat::calc::TapeEngine& engine, std::size_t line) {
    const phasomat::calc::ParsedLine* const parsed = engine.Parsed(line);
    if (!parsed || parsed->Solve.empty()) {
        return {};
    }
    return engine.DefinedNames(line);
}

}  // namespace

// Everything the window shows comes out of Recalculate, which each control and each signal of the
// tape document leads to. The controls say what to sweep, the curve and its markers go into view_
// as one content, and the table, the marker list, the exports and SendMarkerToTape work from that
// result. The lists and controls must exist before RestoreChoices fills them, and the document is
// first taken up by Follow, when the window is opened or shown.
Tfrm_Frequenzgang::Tfrm_Frequenzgang(TapeDock& tape, ErrorDisplay& errorDisplay, QWidget* owner)
    : QWidget(owner, Qt::Window),
      tape_(tape),
      errorDisplay_(errorDisplay),
      owner_(owner),
      view_(new FrequencyView),
      status_(new QLabel),
      saveSvg_(NewWindowAction(*this, "Als SVG speichern…", Qt::CTRL | Qt::Key_S)),
      savePng_(NewWindowAction(*this, "Als PNG speichern…", Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
      saveCsv_(NewWindowAction(*this, "Punkte als CSV exportieren…", Qt::CTRL | Qt::Key_E)) {
    setObjectName("frm_Frequenzgang");
    setWindowTitle("Frequenzgang");
    setAccessibleName("Frequenzgang");
    view_->setAccessibleName("Frequenzgang");
    resize(kFirstSize);
    if (!PlatformPlacesWindows()) {
        // windowHandle() is null until the native window exists, so create() has to come before
        // the handle is dereferenced.
        create();
        KeepApartFromOwner(*windowHandle());
    }

    status_->setObjectName("FrequenzgangStatus");
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* splitter = new QSplitter(Qt::Vertical);
    auto* upper = new QWidget;
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(view_, 1);
    upperLayout->addWidget(status_);
    splitter->addWidget(upper);
    splitter->addWidget(MakeLists());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeControls());
    layout->addWidget(splitter, 1);
    RestoreChoices();

    // The tape is made when first shown; the window follows it from then on.
    connect(tape_.ToggleAction(), &QAction::toggled, this, [this] {
        if (isVisible()) {
            Follow(tape_.Document());
        }
    });
    // Pointing only writes the point into the status line; moving the cursor also speaks it and
    // selects its table row, which is what the second argument of ShowPoint decides.
    connect(view_, &FrequencyView::Pointed, this,
            [this](std::optional<std::size_t> point) { ShowPoint(point, false); });
    connect(view_, &FrequencyView::CursorMoved, this,
            [this](std::size_t point) { ShowPoint(point, true); });
    connect(saveSvg_, &QAction::triggered, this, [this] {
        AskAndSave("Als SVG speichern", "SVG-Bild (*.svg)", "svg", &Tfrm_Frequenzgang::SaveSvg);
    });
    connect(savePng_, &QAction::triggered, this, [this] {
        AskAndSave("Als PNG speichern", "PNG-Bild (*.png)", "png", &Tfrm_Frequenzgang::SavePng);
    });
    connect(saveCsv_, &QAction::triggered, this, [this] {
        AskAndSave("Punkte als CSV exportieren", "CSV-Datei (*.csv)", "csv",
                   &Tfrm_Frequenzgang::SaveCsv);
    });
}

QWidget* Tfrm_Frequenzgang::MakeControls() {
    auto* controls = new QWidget;
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(0, 0, 0, 0);
    line_ = Choice("FrequenzgangZeile", {});
    // The width is set by the 24 characters below instead of by the longest entry, so a long tape
    // line cannot stretch the window.
    line_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    line_->setMinimumContentsLength(24);
    name_ = Choice("FrequenzgangName", {});
    from_ = new QLineEdit;
    from_->setObjectName("FrequenzgangVon");
    to_ = new QLineEdit;
    to_->setObjectName("FrequenzgangBis");
    scale_ = Choice("FrequenzgangTeilung", {"logarithmisch", "linear"});
    density_ = new QSpinBox;
    density_->setObjectName("FrequenzgangPunkte");
    density_->setRange(2, frequency::kMaxSweepPoints);
    picture_ = Choice("FrequenzgangAnsicht", {"Bode-Diagramm", "Ortskurve"});
    magnitude_ = Choice("FrequenzgangBetrag", {"in dB", "linear"});
    reference_ = Choice("FrequenzgangBezug", {"Maximum", "Bereichsanfang", "Bereichsende"});
    // The buddy is what makes the label's & shortcut move the focus to its control. The label is
    // handed back because Recalculate rewrites the density label when the scale changes.
    const auto add = [grid](int row, int column, const QString& text, QWidget* control) {
        auto* label = new QLabel(text);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
        return label;
    };
    add(0, 0, "&Zeile", line_);
    add(0, 2, "&Name", name_);
    add(0, 4, "&Ansicht", picture_);
    add(1, 0, "&von", from_);
    add(1, 2, "&bis", to_);
    add(1, 4, "&Teilung", scale_);
    densityLabel_ = add(2, 0, "&Punkte je Dekade", density_);
    add(2, 2, "Betra&g", magnitude_);
    add(2, 4, "−3 dB bezogen auf", reference_);
    grid->setColumnStretch(1, 1);

    // The names on offer depend on the shown line, so they are refilled before the calculation.
    // FillNames keeps filling_ up while it works, so the name box's own signals start no further
    // run and one change of line gives one Recalculate.
    connect(line_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) {
            FillNames();
            Recalculate();
        }
    });
    for (QComboBox* box : {name_, scale_, picture_, magnitude_, reference_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) {
                Recalculate();
            }
        });
    }
    for (QLineEdit* edit : {from_, to_}) {
        connect(edit, &QLineEdit::textChanged, this, &Tfrm_Frequenzgang::Recalculate);
    }
    connect(density_, &QSpinBox::valueChanged, this, &Tfrm_Frequenzgang::Recalculate);
    return controls;
}

QWidget* Tfrm_Frequenzgang::MakeLists() {
    auto* tabs = new QTabWidget;
    auto* markerPage = new QWidget;
    auto* markerLayout = new QVBoxLayout(markerPage);
    markerList_ = new QListWidget;
    markerList_->setObjectName("FrequenzgangMarken");
    markerList_->setAccessibleName("Marken");
    auto* send = new QPushButton("In den &Rechenstreifen");
    send->setObjectName("FrequenzgangMarkeSenden");
    markerLayout->addWidget(markerList_, 1);
    markerLayout->addWidget(send, 0, Qt::AlignLeft);
    // With no row selected currentRow() is -1, which SendMarkerToTape turns away.
    connect(send, &QPushButton::clicked, this,
            [this] { SendMarkerToTape(markerList_->currentRow()); });
    connect(markerList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SendMarkerToTape(markerList_->row(item)); });
    tabs->addTab(markerPage, "&Marken");

    model_ = new CurveTableModel(this);
    table_ = new QTableView;
    table_->setObjectName("FrequenzgangPunkte");
    table_->setAccessibleName("Punkte");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setVisible(false);
    // The selection model belongs to the model just set, so this connection has to come after
    // setModel. Row numbers are point indices. ShowPoint selects the row of the cursor's point and
    // so can lead back here; the comparison with the view's cursor ends that circle.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && view_->Cursor() != std::size_t(current.row())) {
                    view_->SetCursor(static_cast<std::size_t>(current.row()));
                }
            });
    tabs->addTab(table_, "P&unkte");
    return tabs;
}

// Follow comes first so that the line box is filled before Choose looks for the tape's selected
// row in it. The swept name stays as it was if the new line still offers it. Without a tape panel
// or a selected row the earlier choice stands.
void Tfrm_Frequenzgang::Open() {
    Follow(tape_.Document());
    if (document_ && tape_.Panel()) {
        const int row = tape_.Panel()->Lines()->currentIndex().row();
        if (row >= 0) {
            Choose(row, name_->currentText());
        }
    }
    // Where the platform lets it, beside the calculator the first time, as the diagram.
    if (PlatformPlacesWindows() && !placed_) {
        PlaceBesideOwner(*this, *owner_);
        placed_ = true;
    }
    show();
    raise();
}

// Returning early for the same document keeps Open, showEvent and the toggle from connecting the
// same signals twice, which would draw every change twice. A null document is taken up as well:
// the lists are emptied and Recalculate says that there is no tape.
void Tfrm_Frequenzgang::Follow(TapeDocument* document) {
    if (document == document_) {
        return;
    }
    document_ = document;
    if (document_) {
        const auto changed = [this] {
            FillLines();
            Recalculate();
        };
        connect(document_, &TapeDocument::Changed, this, changed);
        connect(document_, &TapeDocument::ResultsChanged, this, changed);
        // While a kept tape is evaluated in slices its later lines have no values yet: the
        // window says so, and draws once the last slice is done.
        // A recalculation's last slice says ResultsChanged too: drawn once, by that.
        connect(document_, &TapeDocument::LinesEvaluated, this, [this, changed] {
            if (document_->Loading()) {
                ShowLoading();
            } else if (std::exchange(waitingForTape_, false)) {
                changed();
            }
        });
    }
    // The lists go first, because Recalculate reads the shown line and the swept name from them.
    FillLines();
    Recalculate();
}

void Tfrm_Frequenzgang::Choose(int line, const QString& name) {
    if (document_ && document_->Loading()) {
        // FillLines lists nothing while the tape loads, so the line may have no entry yet; it is
        // remembered here and taken up by the first FillLines after loading.
        wantedLine_ = line;
    }
    const auto entry = std::find(lineOfEntry_.begin(), lineOfEntry_.end(), line);
    if (entry != lineOfEntry_.end()) {
        line_->setCurrentIndex(static_cast<int>(entry - lineOfEntry_.begin()));
    }
    if (const int index = name_->findText(name); index >= 0) {
        name_->setCurrentIndex(index);
    }
}

// Each text that changes starts its own Recalculate, so the first run still sees the old end of
// the range and the second one settles the picture.
void Tfrm_Frequenzgang::SetRange(const QString& from, const QString& to) {
    from_->setText(from);
    to_->setText(to);
}

void Tfrm_Frequenzgang::SetPicture(FrequencyPicture picture) {
    picture_->setCurrentIndex(picture == FrequencyPicture::Locus ? 1 : 0);
}

// Every line of the tape, a solve line once for each of its unknowns; the one shown before
// kept where it still is, else the last one. A tape still being evaluated is listed once it
// is whole.
void Tfrm_Frequenzgang::FillLines() {
    if (document_ && document_->Loading()) {
        return;
    }
    const int current = line_->currentIndex();
    const bool kept = current >= 0 && current < int(lineOfEntry_.size());
    // The wish is used up here, so later refills go back to keeping the entry then shown. It takes
    // precedence over that entry; -1 stands for neither.
    const int wanted = std::exchange(wantedLine_, -1);
    const int before = wanted >= 0 ? wanted : kept ? lineOfEntry_[std::size_t(current)] : -1;
    const std::size_t unknownBefore = kept ? unknownOfEntry_[std::size_t(current)] : 0;
    // Clearing and filling the box changes its current index again and again; the flag keeps those
    // signals from calculating while the box and the two index lists are out of step.
    filling_ = true;
    line_->clear();
    lineOfEntry_.clear();
    unknownOfEntry_.clear();
    int chosen = -1;
    if (document_) {
        const phasomat::calc::TapeEngine& engine = document_->Tape().Engine();
        for (int i = 0; i < document_->LineCount(); ++i) {
            const QString input = QString::fromStdString(document_->Line(i).Input);
            const std::vector<std::string> unknowns = SolvedNames(engine, std::size_t(i));
            // A line without unknowns still passes once, with k = 0. Each pass adds one item to
            // the box and one to both lists, so an entry's index is valid in all three.
            for (std::size_t k = 0; k < std::max<std::size_t>(unknowns.size(), 1); ++k) {
                // The first entry of the wanted line is taken provisionally and replaced by the
                // one with the same unknown. With unknownBefore = 1 and two unknowns, k = 0 is
                // chosen first and k = 1 takes over; if only one unknown is left, k = 0 stays.
                if (i == before && (k == unknownBefore || chosen < 0)) {
                    chosen = line_->count();
                }
                // The line's input is filled in last, so a percent sign followed by a digit in it
                // is not taken for a placeholder.
                line_->addItem(unknowns.empty() ? QString("%1: %2").arg(i + 1).arg(input)
                                                : QString("%1: %2 aus %3")
                                                      .arg(i + 1)
                                                      .arg(QString::fromStdString(unknowns[k]))
                                                      .arg(input));
                lineOfEntry_.push_back(i);
                unknownOfEntry_.push_back(k);
            }
        }
    }
    // For an empty tape count() - 1 is -1, which selects nothing; Recalculate then reports it
    // instead of indexing the lists.
    line_->setCurrentIndex(chosen >= 0 ? chosen : line_->count() - 1);
    filling_ = false;
    FillNames();
}

// The names the tape gives a real number on the shown line or before it; f where it has one.
void Tfrm_Frequenzgang::FillNames() {
    const QString before = name_->currentText();
    filling_ = true;
    name_->clear();
    const int shown = line_->currentIndex();
    if (document_ && shown >= 0) {
        for (int i = 0; i <= lineOfEntry_[std::size_t(shown)]; ++i) {
            const TapeLine& line = document_->Line(i);
            if (!line.Name.empty() && IsRealValue(line)) {
                // The tape line goes along as item data: Recalculate reads it back as the line
                // whose value is swept, since the box's index says nothing about the tape.
                name_->addItem(QString::fromStdString(line.Name), i);
            }
        }
    }
    // The earlier name wins, then f, then the last name. With R, f, C listed and L chosen before,
    // f at index 1 is taken; without f it would be C. An empty box gives -1.
    const int keep = name_->findText(before.isEmpty() ? "f" : before);
    const int f = name_->findText("f");
    name_->setCurrentIndex(keep >= 0 ? keep : f >= 0 ? f : name_->count() - 1);
    filling_ = false;
}

// Picture, table and markers are emptied together, so no old curve stands beside the message, and
// markerOfRow_ is cleared with the list because it is indexed by the list's rows.
void Tfrm_Frequenzgang::ShowProblem(const QString& problem) {
    status_->setText(problem);
    view_->SetContent({});
    model_->SetCurve({}, name_->currentText(), style_);
    markerList_->clear();
    markerOfRow_.clear();
}

void Tfrm_Frequenzgang::ShowLoading() {
    // Raised on every way into this state, so that the LinesEvaluated handler knows a drawing is
    // still owed once loading ends.
    waitingForTape_ = true;
    ShowProblem(QString("Rechenstreifen wird berechnet … %1 von %2 Zeilen")
                    .arg(document_->LineCount())
                    .arg(document_->Tape().Lines().size()));
}

// The checks run from the outside in: controls being filled, no document, tape loading, tape
// recalculating, no line or name, bounds that are no numbers, an unusable range. Only when all are
// passed is the line swept. Most of them replace the picture by a message; filling and
// recalculating leave it untouched.
void Tfrm_Frequenzgang::Recalculate() {
    if (filling_) {
        return;
    }
    // Kept before any check, so a choice is remembered even while there is no tape or the range is
    // only half typed.
    KeepChoices();
    const bool linear = scale_->currentIndex() == 1;
    densityLabel_->setText(linear ? "&Punkte" : "&Punkte je Dekade");
    if (!document_) {
        return ShowProblem("Der Rechenstreifen ist leer: Strg+T öffnet ihn.");
    }
    if (document_->Loading()) {
        return ShowLoading();
    }
    // Lines after a change keep their old values until their slice: the picture stays as it
    // was and is drawn anew with the last slice's results.
    if (document_->Recalculating()) {
        return;
    }
    // Read anew each time, so a changed number style reaches the markers, the table and the
    // exports with the next drawing, and the bounds are parsed with the same decimal separator.
    style_ = document_->Tape().Context().Style;
    const std::string& separator = style_.DecimalSeparator;
    const int shownEntry = line_->currentIndex();
    if (shownEntry < 0 || name_->currentIndex() < 0) {
        return ShowProblem(
            "Der Rechenstreifen hat keinen Namen mit einer reellen Zahl, der "
            "sich verändern ließe.");
    }
    const std::size_t shown = std::size_t(lineOfEntry_[std::size_t(shownEntry)]);
    const std::size_t unknown = unknownOfEntry_[std::size_t(shownEntry)];
    const std::size_t nameLine = std::size_t(name_->currentData().toInt());
    const std::optional<phasomat::Extended> from =
        frequency::RangeValue(from_->text().toStdString(), separator);
    const std::optional<phasomat::Extended> to =
        frequency::RangeValue(to_->text().toStdString(), separator);
    if (!from || !to) {
        return ShowProblem("Die Grenzen des Bereichs müssen reelle Zahlen sein.");
    }
    // The one density box has two meanings: the number of points in all on a linear scale, the
    // number per decade on a logarithmic one. With 50 entered, two decades get about 100 points,
    // but a linear range about 50 however wide it is.
    const frequency::SweepRange range{
        *from, *to, linear ? frequency::SweepScale::Linear : frequency::SweepScale::Logarithmic,
        density_->value()};
    if (const std::optional<std::string> problem = frequency::RangeProblem(range)) {
        return ShowProblem(QString::fromStdString(*problem));
    }
    const phasomat::calc::TapeSweep sweep(document_->Tape().Engine(), nameLine, shown, unknown);
    const QString name = name_->currentText();
    FrequencyContent content;
    content.Curve = frequency::SweepCurve(sweep, frequency::SweepParameters(range));
    // Markers are sought on the finished curve, so it has to be swept first. The cast relies on
    // the reference box listing its entries in the order of the enumerators.
    content.Markers = frequency::FindMarkers(
        sweep, content.Curve, static_cast<frequency::DecibelReference>(reference_->currentIndex()));
    content.Picture =
        picture_->currentIndex() == 1 ? FrequencyPicture::Locus : FrequencyPicture::Bode;
    content.Bode.Scale = range.Scale;
    content.Bode.Magnitude = magnitude_->currentIndex() == 1 ? frequency::MagnitudeScale::Linear
                                                             : frequency::MagnitudeScale::Decibels;
    content.Bode.Name = name.toStdString();
    content.Bode.Unit = UnitOf(name);
    content.Bode.DecimalSeparator = separator;
    content.Locus.Unit = content.Bode.Unit;
    content.Locus.DecimalSeparator = separator;
    const TapeLine& shownLine = document_->Line(int(shown));
    // The line's present value goes to the locus only if the line is valid; for a solve line it is
    // the value of the unknown chosen in the line box, not that of the line.
    if (shownLine.State == LineState::Valid) {
        content.Locus.Current =
            shownLine.Solved.empty() ? shownLine.Value : shownLine.Solved.at(unknown).Value;
    }
    // Zero tells the view that the points are not spaced by decades.
    content.PointsPerDecade = linear ? 0 : range.Density;

    FillMarkers(content, name);
    // A line that does not depend on the name is still drawn; only the status text differs, giving
    // the line number counted from 1.
    if (!sweep.ReadsName()) {
        status_->setText(QString("Zeile %1 hängt nicht von %2 ab.").arg(shown + 1).arg(name));
    } else {
        status_->setText(QString("%1 Punkte, %2 Marken")
                             .arg(content.Curve.Points.size())
                             .arg(content.Markers.size()));
    }
    model_->SetCurve(content.Curve, name, style_);
    // This must stay last: the content is moved away here, after the marker list, the status text
    // and the table have read it.
    view_->SetContent(std::move(content));
}

// The markers with both forms of their values, then the stretches where the line fails.
void Tfrm_Frequenzgang::FillMarkers(const FrequencyContent& content, const QString& name) {
    markerList_->clear();
    markerOfRow_.clear();
    for (std::size_t i = 0; i < content.Markers.size(); ++i) {
        const frequency::Marker& marker = content.Markers[i];
        markerList_->addItem(
            QString::fromStdString(frequency::MarkerName(marker.Kind) + ": " +
                                   frequency::PointText(style_, name.toStdString(), marker.At)));
        markerOfRow_.push_back(int(i));
    }
    for (const frequency::FailedStretch& failed : frequency::FailedStretches(content.Curve)) {
        const std::string from = phasomat::calc::NumberText(style_, failed.From);
        const std::string to = phasomat::calc::NumberText(style_, failed.To);
        auto* item = new QListWidgetItem(QString::fromStdString(
            "Kein Wert für " + name.toStdString() + " = " + from +
            (failed.From == failed.To ? "" : " … " + to) + ": " + failed.Problem));
        item->setForeground(Qt::red);
        markerList_->addItem(item);
        markerOfRow_.push_back(-1);
    }
}

// No point, or one beyond the curve, leaves the last status text standing. The index is checked
// against the view's present content, which may have become shorter since the point was reported.
void Tfrm_Frequenzgang::ShowPoint(std::optional<std::size_t> point, bool announce) {
    const auto& points = view_->Content().Curve.Points;
    if (!point || *point >= points.size()) {
        return;
    }
    const std::string name = name_->currentText().toStdString();
    status_->setText(QString::fromStdString(frequency::PointText(style_, name, points[*point])));
    if (announce) {
        const QString words =
            QString::fromStdString(frequency::SpokenPoint(style_, name, points[*point]));
        view_->setAccessibleDescription(words);
        AnnounceToScreenReader(words);
        table_->selectRow(int(*point));
    }
}

void Tfrm_Frequenzgang::SendMarkerToTape(int row) {
    // A row of -1 means nothing is selected, and an entry of -1 is a stretch without values;
    // neither has a marker to send.
    if (!document_ || row < 0 || row >= int(markerOfRow_.size()) ||
        markerOfRow_[std::size_t(row)] < 0) {
        return;
    }
    const frequency::Marker marker =
        view_->Content().Markers[std::size_t(markerOfRow_[std::size_t(row)])];
    // The names of all lines go along with the marker, so that the new line's text can be made
    // with the names already in use in view.
    std::vector<std::string> taken;
    for (int i = 0; i < document_->LineCount(); ++i) {
        taken.push_back(document_->Line(i).Name);
    }
    const std::string line = frequency::MarkerLine(marker, name_->currentText().toStdString(),
                                                   taken, style_.DecimalSeparator);
    if (const auto refusal = document_->Append(QString::fromStdString(line))) {
        errorDisplay_.ShowError(QString::fromStdString(refusal->Message));
    }
}

// The bounds are kept as typed, not as numbers, so they come back letter for letter. Without a
// store nothing is kept.
void Tfrm_Frequenzgang::KeepChoices() const {
    TapeStore* const store = tape_.Store();
    if (!store) {
        return;
    }
    ProgramSettings::FrequencyChoices choices;
    choices.From = from_->text();
    choices.To = to_->text();
    choices.Linear = scale_->currentIndex() == 1;
    choices.Density = density_->value();
    choices.Locus = picture_->currentIndex() == 1;
    choices.LinearMagnitude = magnitude_->currentIndex() == 1;
    choices.Reference = reference_->currentIndex();
    store->Settings().SetFrequency(choices);
}

// Without a store the defaults of FrequencyChoices apply. filling_ is up because every setter
// signals a change, and Recalculate would otherwise write a half-restored mix back to the
// settings.
void Tfrm_Frequenzgang::RestoreChoices() {
    TapeStore* const store = tape_.Store();
    const ProgramSettings::FrequencyChoices choices =
        store ? store->Settings().Frequency() : ProgramSettings::FrequencyChoices{};
    filling_ = true;
    from_->setText(choices.From);
    to_->setText(choices.To);
    scale_->setCurrentIndex(choices.Linear ? 1 : 0);
    density_->setValue(choices.Density);
    picture_->setCurrentIndex(choices.Locus ? 1 : 0);
    magnitude_->setCurrentIndex(choices.LinearMagnitude ? 1 : 0);
    // The box has three entries: a stored 7 becomes 2 and a stored -1 becomes 0. An index out of
    // range would select nothing, and -1 would then be cast to a decibel reference.
    reference_->setCurrentIndex(std::clamp(choices.Reference, 0, 2));
    filling_ = false;
}

void Tfrm_Frequenzgang::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Follow(tape_.Document());
    emit Shown(true);
}

void Tfrm_Frequenzgang::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance on minimising; the window
    // still counts as shown then, so only a hide by the program itself is signalled.
    if (!event->spontaneous()) {
        emit Shown(false);
    }
}

// Only plain Escape closes the window; closing hides it, and hideEvent then signals that. Every
// other key goes on to the base class.
void Tfrm_Frequenzgang::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tfrm_Frequenzgang::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The actions belong to the window and only visit this menu, so they outlive it and keep their
    // shortcuts.
    menu.addActions({saveSvg_, savePng_, saveCsv_});
    menu.exec(event->globalPos());
}

// The view paints itself anew into the export at its present size, so resizing the window changes
// the file's proportions. The status text goes along with the picture.
bool Tfrm_Frequenzgang::SaveSvg(const QString& path) {
    const PaintPicture paint = [this](QPainter& painter, QSize size) {
        view_->Paint(painter, size);
    };
    return Write(path, SvgOf(paint, view_->size(), "Frequenzgang", status_->text()), "Das Bild");
}

bool Tfrm_Frequenzgang::SavePng(const QString& path) {
    const PaintPicture paint = [this](QPainter& painter, QSize size) {
        view_->Paint(painter, size);
    };
    return Write(path, PngBytes(TwiceSizedOf(paint, view_->size())), "Das Bild");
}

bool Tfrm_Frequenzgang::SaveCsv(const QString& path) {
    const std::string csv = frequency::PointsCsv(
        view_->Content().Curve, name_->currentText().toStdString(), style_.DecimalSeparator);
    return Write(path, QByteArray::fromStdString(csv), "Die Punkte");
}

// An empty text from WriteWholeFile means success. The failure is shown here, so callers need the
// result only to know how it ended.
bool Tfrm_Frequenzgang::Write(const QString& path, const QByteArray& bytes, const QString& what) {
    const QString failure = WriteWholeFile(path, bytes, what);
    if (!failure.isEmpty()) {
        errorDisplay_.ShowError(failure);
    }
    return failure.isEmpty();
}

void Tfrm_Frequenzgang::AskAndSave(const QString& caption, const QString& filter,
                                   const QString& suffix,
                                   bool (Tfrm_Frequenzgang::*save)(const QString&)) {
    const QString path = AskExportPath(this, caption, "Frequenzgang." + suffix, filter);
    // An empty path means that the dialog was cancelled. The result of the save is dropped because
    // Write has already shown any failure.
    if (!path.isEmpty()) {
        (this->*save)(path);
    }
}
