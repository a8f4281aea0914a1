// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual's pictures of the window Frequenzgang: both views of its two worked
// examples, each saved by the window's own SVG export. Run by scripts/manual-pictures on the
// offscreen platform, so the pictures depend on no desktop.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "app/application_setup.h"
#include "app/frequency/Tfrm_Frequenzgang.h"
#include "app/main_window.h"
#include "app/messages/error_display.h"
#include "app/tape/tape_dock.h"
#include "app/tape/tape_document.h"

namespace {

// What the manual's pictures show; the picture itself comes out at about this size less the
// window's controls and lists.
constexpr QSize kWindowSize{760, 720};

// Failures go to the terminal: nobody is there to close a box.
class PrintedErrors : public ErrorDisplay {
public:
    void ShowError(const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        failed = true;
    }
    bool Ask(const QString&) override { return false; }
    bool Choose(const QString&, const QString&, const QString&) override { return false; }
    bool failed = false;
};

// One picture: a view over a range, logarithmic with points per decade or linear with points.
struct Picture {
    FrequencyPicture view;
    QString file;
    QString from;
    QString to;
    bool linear;
    int points;
};

struct Example {
    QStringList lines;
    std::vector<Picture> pictures;
};

const Example kExamples[] = {
    {{"R = 1k", "C = 100n", "f = 1k", "H = 1/(1 + j*2*pi*f*R*C)"},
     {{FrequencyPicture::Bode, "frequenzgang_tiefpass_bode.svg", "10", "100k", false, 50},
      {FrequencyPicture::Locus, "frequenzgang_tiefpass_ortskurve.svg", "10", "100k", false, 50}}},
    {{"U = 10", "R = 10", "L = 10m", "C = 100n", "f = 50", "I = U / (R + XL(f; L) + XC(f; C))"},
     // The resonance is narrow: its circle drawn round from points close around it.
     {{FrequencyPicture::Bode, "frequenzgang_schwingkreis_bode.svg", "100", "100k", false, 100},
      {FrequencyPicture::Locus, "frequenzgang_schwingkreis_ortskurve.svg", "4k", "6,5k", false,
       2400}}},
};

bool WritePictures(PhasomatWindow& window, PrintedErrors& errors, const Example& example,
                   const QDir& folder) {
    TapeDocument& document = *window.Tape().Document();
    while (document.LineCount() > 0) {
        document.Remove(document.LineCount() - 1);
    }
    for (const QString& line : example.lines) {
        if (document.Append(line)) {
            std::fprintf(stderr, "the tape refused %s\n", qPrintable(line));
            return false;
        }
    }
    auto* frequency = window.findChild<Tfrm_Frequenzgang*>();
    frequency->Choose(int(example.lines.size()) - 1, "f");
    for (const Picture& picture : example.pictures) {
        frequency->SetPicture(picture.view);
        frequency->findChild<QComboBox*>("FrequenzgangTeilung")->setCurrentIndex(picture.linear);
        frequency->findChild<QSpinBox*>("FrequenzgangPunkte")->setValue(picture.points);
        frequency->SetRange(picture.from, picture.to);
        QApplication::processEvents();
        if (!frequency->SaveSvg(folder.filePath(picture.file))) {
            return false;
        }
        std::printf("%s\n", qPrintable(folder.filePath(picture.file)));
    }
    return !errors.failed;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    SetUpApplication();
    PrintedErrors errors;
    // The interface is German, so are its numbers.
    PhasomatWindow window(errors, QLocale(QLocale::German, QLocale::Germany));
    window.show();
    window.Tape().ToggleAction()->setChecked(true);
    window.findChild<QAction*>("actionFrequenzgang")->setChecked(true);
    auto* frequency = window.findChild<Tfrm_Frequenzgang*>();
    frequency->resize(kWindowSize);
    QApplication::processEvents();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Example& example : kExamples) {
        if (!WritePictures(window, errors, example, folder)) {
            std::fprintf(stderr, "%s: the pictures of %s could not be written\n", argv[0],
                         qPrintable(example.lines.back()));
            return 1;
        }
    }
    return 0;
}
