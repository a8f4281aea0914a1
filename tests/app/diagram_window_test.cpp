// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/application_setup.h"
#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/diagram/diagram_painter.h"
#include "app/diagram/window_placement.h"
#include "app/widgets/colours.h"
#include "tests/app/window_driver.h"

using phasomat::diagram::Arrow;
using phasomat::diagram::Item;
using phasomat::diagram::Point;
using phasomat::diagram::ResultState;
using phasomat::diagram::Scene;
using phasomat::diagram::Tone;

// The diagram window beside the real calculator window, on the offscreen platform.
class DiagramWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    // Builds a new pair of windows for each test and data row, so operands, results and window
    // positions do not carry over.
    void init();
    void cleanup();

    void paintsTheWorkedExampleWhereTheLayoutPutIt();
    void followsDragsComputationsAndChoicesLive();
    void showsAMenuOperationsResultWithoutTheGroupsConstruction();
    void exportsSvgAndPngThatReadBack();
    void aFailedWriteSaysSoInGerman();
    void copiesThePictureAtTwiceItsSize();
    void rendersSharpAtTwiceThePixelDensity();
    void placesItselfBesideTheMainWindow_data();
    void placesItselfBesideTheMainWindow();
    void opensBesideTheMainWindowAndWhereItWasLast();
    void escapeAndTheMainWindowCloseIt();

private:
    void WorkTheExample();
    // The view as painted, for checks on pixels. It matches the coordinates of ShownScene() as
    // long as one logical pixel is one device pixel.
    QImage Shown() const { return diagram_->View()->grab().toImage(); }
    // Lays the scene out anew for the current size, so a Scene fetched before a drag or a resize
    // does not follow the change.
    Scene ShownScene() const { return diagram_->View()->SceneAt(diagram_->View()->size()); }

    std::unique_ptr<WindowDriver> driver_;
    // The diagram is given a reference to this and reports through it later, so it has to outlive
    // the diagram.
    std::unique_ptr<RecordingErrorDisplay> diagramErrors_;
    // Not owned here: the main window is its parent and deletes it. The pointer is valid from
    // init() to cleanup().
    Tfrm_Zeigerdiagramm* diagram_ = nullptr;
};

namespace {

// Gives the pixel that contains the point. Rounding down keeps (12.9, 7.2) in pixel (12, 7), where
// rounding to nearest would pick its neighbour.
QPoint PixelAt(Point p) {
    return {static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y))};
}

QColor ColourAt(const QImage& image, Point p) {
    return image.pixelColor(PixelAt(p));
}

}  // namespace

void DiagramWindowTest::init() {
    driver_ = std::make_unique<WindowDriver>();
    diagramErrors_ = std::make_unique<RecordingErrorDisplay>();
    diagram_ = new Tfrm_Zeigerdiagramm(driver_->Window(), *diagramErrors_, &driver_->MainWindow());
    diagram_->Open();
    // Painting and placement are tested on a window that is really up, so each test waits here for
    // its exposure.
    QVERIFY(QTest::qWaitForWindowExposed(diagram_));
}

void DiagramWindowTest::cleanup() {
    // Destroys the main window and the diagram with it while diagramErrors_ still exists; the
    // display is replaced only by the next init().
    driver_.reset();  // the diagram goes with its owner
    diagram_ = nullptr;
}

// Adds 10 +j 30 and 5∠30°. The text check at the end ties the pictures drawn afterwards to a known
// result, 14,330127 +j 32,5.
void DiagramWindowTest::WorkTheExample() {
    driver_->Drag("Edit_Real", "RealImag_txt1");
    driver_->Drag("Edit_ZBetrag", "RealImag_txt2");
    driver_->Click("Berechnen");
    QCOMPARE(driver_->Text("Expotential_AusTxt1"), "35,519045 *e^j 66,206023");
}

// The layout's numbers and the painted pixels agree: each arrowhead in its colour, and the
// plane empty where the layout put nothing.
void DiagramWindowTest::paintsTheWorkedExampleWhereTheLayoutPutIt() {
    WorkTheExample();
    const Scene scene = ShownScene();
    const QImage image = Shown();
    // Equal sizes mean one image pixel for each logical pixel, so scene coordinates can be used on
    // the image directly.
    QCOMPARE(image.size(), diagram_->View()->size());

    // The construction is the second operand moved to the tip of the first, hence the operand
    // colour. The result is lime while it is valid.
    const struct {
        Item item;
        QColor colour;
    } heads[] = {{Item::Operand1, ToneColour(Tone::Operand)},
                 {Item::Operand2, ToneColour(Tone::Operand)},
                 {Item::Construction, ToneColour(Tone::Operand)},
                 {Item::Result, clLime}};
    for (const auto& head : heads) {
        const Arrow* arrow = scene.ArrowOf(head.item);
        // A value drawn as a dot has no head to sample, so this check comes before HeadCentre() is
        // used.
        QVERIFY(arrow && !arrow->Dot);
        QCOMPARE(ColourAt(image, arrow->HeadCentre()), head.colour);
    }
    // The construction ends where the result does.
    QVERIFY(std::hypot(
                scene.ArrowOf(Item::Construction)->Tip.X - scene.ArrowOf(Item::Result)->Tip.X,
                scene.ArrowOf(Item::Construction)->Tip.Y - scene.ArrowOf(Item::Result)->Tip.Y) < 1);

    // Halfway between the first two grid circles, between two rays, away from every label:
    // nothing but the background. All arrows of the example lie in the first quadrant.
    const double between = (scene.GridRadii[0] + scene.GridRadii[1]) / 2;
    // Counts the places really compared, since places under a label are skipped.
    int checked = 0;
    // These directions all lie outside the first quadrant, so neither an arrow nor its head can
    // cross the sampled places.
    for (double degrees : {105.0, 165.0, 195.0, 255.0, 285.0, 345.0}) {
        const double radians = degrees * M_PI / 180;
        // Angles count counter-clockwise, but Y grows downwards in the image, so the sine is
        // subtracted. At 105° the point lies above the origin and slightly to its left.
        const Point empty{scene.Origin.X + between * std::cos(radians),
                          scene.Origin.Y - between * std::sin(radians)};
        const bool underLabel = std::any_of(scene.Labels.begin(), scene.Labels.end(),
                                            [&](const auto& l) { return l.Frame.Contains(empty); });
        if (!underLabel) {
            QCOMPARE(ColourAt(image, empty), kDiagramBackground);
            ++checked;
        }
    }
    // Without a minimum the loop could pass with each place hidden under a label and nothing
    // compared; two of the six may be hidden.
    QVERIFY(checked >= 4);
}

void DiagramWindowTest::followsDragsComputationsAndChoicesLive() {
    // Fetches the content anew at each call, so the checks see what the latest action in the main
    // window left behind.
    const auto content = [&] { return diagram_->View()->Content(); };
    QCOMPARE(content().Status, ResultState::None);
    // Before the first drag the operand has no length to draw, so it appears as a dot. The drag
    // below turns it into an arrow.
    QVERIFY(ShownScene().ArrowOf(Item::Operand1)->Dot);

    driver_->Drag("Edit_Real", "RealImag_txt1");
    QCOMPARE(QString::fromStdString(content().Operand1.Text), "31,622777 *e^j 71,565051");
    QVERIFY(!ShownScene().ArrowOf(Item::Operand1)->Dot);
    QCOMPARE(ColourAt(Shown(), ShownScene().ArrowOf(Item::Operand1)->HeadCentre()),
             ToneColour(Tone::Operand));

    driver_->Drag("Edit_ZBetrag", "RealImag_txt2");
    driver_->Click("Berechnen");
    QCOMPARE(content().Status, ResultState::Valid);
    QCOMPARE(QString::fromStdString(content().Result.Text), "35,519045 *e^j 66,206023");
    QCOMPARE(ColourAt(Shown(), ShownScene().ArrowOf(Item::Result)->HeadCentre()), clLime);
    // The description carries in words what the picture shows: both operands, the state and value
    // of the result, the construction and the spacing of the grid circles.
    QCOMPARE(diagram_->accessibleDescription(),
             "Operand 1: 31,622777 *e^j 71,565051; Operand 2: 5,0 *e^j 30,0; "
             "Ergebnis gültig: 35,519045 *e^j 66,206023; "
             "Operand 2 an der Spitze von Operand 1 angetragen; Kreisabstand 10");
    QCOMPARE(diagram_->accessibleName(), "Zeigerdiagramm");

    // A new operation makes the result stale and brings its own construction.
    driver_->Choose("Operator", "*");
    QCOMPARE(content().Status, ResultState::Stale);
    QCOMPARE(content().Construct, phasomat::diagram::Construction::Product);
    // A stale result keeps its arrow but changes from lime to the darker green.
    QCOMPARE(ColourAt(Shown(), ShownScene().ArrowOf(Item::Result)->HeadCentre()), clGreen);
    QVERIFY(diagram_->accessibleDescription().contains("Ergebnis veraltet"));

    // The labels quote the fields, in the display kind they were written in.
    // "=" by its key, through the menu bar's entry.
    driver_->Choose("ZahlenDarstellungsArt", "Wissenschaftlich");
    // The diagram was opened last and may hold the activation. A menu shortcut works only in the
    // active window, so the main window must be activated first; QTRY waits because activation
    // arrives through the event loop.
    driver_->MainWindow().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &driver_->MainWindow());
    driver_->Control("Edit_Real")->setFocus();
    QTest::keyClick(driver_->Control("Edit_Real"), Qt::Key_Return);
    // The product multiplies magnitudes and adds angles: 31,622777 · 5 = 158,11 and 71,565051 + 30
    // = 101,565, shown in scientific form.
    QCOMPARE(QString::fromStdString(content().Result.Text), "1,5811E+02 *e^j 1,0157E+02");
    QCOMPARE(QString::fromStdString(content().Result.AngleText), "1,0157E+02");

    // A failed division: no result arrow, "Fehler!" in red.
    driver_->DoubleClick("RealImag_txt2");
    driver_->Choose("Operator", "/");
    driver_->Click("Berechnen");
    QCOMPARE(content().Status, ResultState::Failed);
    const Scene failed = ShownScene();
    // A failure leaves no arrow to sample, so the label is looked up by its item instead.
    QVERIFY(!failed.ArrowOf(Item::Result));
    const auto failure = std::find_if(failed.Labels.begin(), failed.Labels.end(),
                                      [](const auto& l) { return l.Of == Item::Failure; });
    QVERIFY(failure != failed.Labels.end());
    // Red text on the result fields' black.
    const QImage shown = Shown();
    // Two pixels inside the left edge at half height the sample falls on the label's ground,
    // beside the lettering.
    QCOMPARE(ColourAt(shown, {failure->Frame.Left + 2, failure->Frame.Centre().Y}), clBlack);
    bool red = false;
    for (int x = int(failure->Frame.Left); x < int(failure->Frame.Right()); ++x) {
        const QColor pixel = shown.pixelColor(x, int(failure->Frame.Centre().Y));
        // Edges of letters are blended with the ground, so a range of red is accepted instead of
        // one exact colour. One such pixel on the middle row is enough.
        red = red || (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60);
    }
    QVERIFY(red);
}

// The parallel connection is no "+": its result is drawn without the sum's construction.
void DiagramWindowTest::showsAMenuOperationsResultWithoutTheGroupsConstruction() {
    driver_->Drag("Edit_Real", "RealImag_txt1");
    driver_->Drag("Edit_ZBetrag", "RealImag_txt2");
    // Run directly on the window and not through the operator group, whose choice stays at "+".
    driver_->Window().RunOperation(phasomat::calc::Operation::Parallel);
    const auto content = diagram_->View()->Content();
    QCOMPARE(content.Status, ResultState::Valid);
    // Product over sum: 158,113883 / 35,519045 = 4,451524, and the angles give 101,565051 -
    // 66,206023 = 35,359028.
    QCOMPARE(QString::fromStdString(content.Result.Text), "4,451524 *e^j 35,359028");
    QCOMPARE(content.Construct, phasomat::diagram::Construction::None);
    // Calculating with the group's own operator again brings the sum's construction back, so the
    // earlier None was tied to the menu operation.
    driver_->Click("Berechnen");
    QCOMPARE(diagram_->View()->Content().Construct, phasomat::diagram::Construction::Sum);
}

void DiagramWindowTest::exportsSvgAndPngThatReadBack() {
    WorkTheExample();
    // A size with unequal sides shows up swapped width and height in the checks below.
    diagram_->resize(500, 460);
    QTRY_COMPARE(diagram_->View()->size(), QSize(500, 460));
    QTemporaryDir folder;
    const QString svg = folder.filePath("Zeigerdiagramm.svg");
    QVERIFY(diagram_->SaveSvg(svg));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The view box is in logical pixels and equals the view's size, unlike the PNG, which has
    // twice as many pixels each way.
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 500, 460));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QCOMPARE(document.documentElement().tagName(), "svg");
    QCOMPARE(document.documentElement().elementsByTagName("title").item(0).toElement().text(),
             "Zeigerdiagramm");
    // The labels must arrive as text elements, not as outlines, to be found here. Trimming removes
    // white space around them before the exact comparison.
    QStringList texts;
    const QDomNodeList textNodes = document.elementsByTagName("text");
    for (int i = 0; i < textNodes.size(); ++i) {
        texts.append(textNodes.item(i).toElement().text().trimmed());
    }
    for (const char* text : {"Re", "j·Im", "Kreisabstand 10", "1  31,622777 *e^j 71,565051",
                             "2  5,0 *e^j 30,0", "=  35,519045 *e^j 66,206023"}) {
        QVERIFY2(texts.contains(text), text);
    }
    // Arrows, grid circles, rays and axes are drawn shapes.
    QVERIFY(document.elementsByTagName("path").size() +
                document.elementsByTagName("polyline").size() +
                document.elementsByTagName("line").size() >=
            10);

    // A reader other than Qt's: the renderer of the desktop's icons.
    const QString rendered = folder.filePath("elsewhere.png");
    // Needs rsvg-convert on the search path. If the program cannot be started, execute() returns a
    // negative number and the test fails here.
    QCOMPARE(QProcess::execute("rsvg-convert", {svg, "-o", rendered}), 0);
    // At the window's size: the file gives it in millimetres to three places.
    const QSize elsewhere = QImage(rendered).size();
    // Rounding the millimetres can move the converted size by a pixel, so a difference of one is
    // allowed each way.
    QVERIFY2(qAbs(elsewhere.width() - 500) <= 1 && qAbs(elsewhere.height() - 460) <= 1,
             qPrintable(QString("%1 x %2").arg(elsewhere.width()).arg(elsewhere.height())));

    const QString png = folder.filePath("Zeigerdiagramm.png");
    QVERIFY(diagram_->SavePng(png));
    const QImage picture(png);
    QCOMPARE(picture.size(), QSize(1000, 920));
    const Point head = ShownScene().ArrowOf(Item::Result)->HeadCentre();
    // The picture has twice the pixels, so scene coordinates are doubled before the pixel is
    // chosen: a head at (200, 100) is sampled at (400, 200).
    QCOMPARE(picture.pixelColor(PixelAt({2 * head.X, 2 * head.Y})), clLime);
    QCOMPARE(diagramErrors_->Shown, QStringList());
}

void DiagramWindowTest::aFailedWriteSaysSoInGerman() {
    QTemporaryDir folder;
    // The folder "fehlt" is not created, so neither file can be opened for writing.
    const QString nowhere = folder.filePath("fehlt/Zeigerdiagramm.svg");
    QVERIFY(!diagram_->SaveSvg(nowhere));
    QVERIFY(!diagram_->SavePng(folder.filePath("fehlt/Zeigerdiagramm.png")));
    // Each of the two attempts reports once. The first message is the SVG's, and its path is
    // looked for in native notation.
    QCOMPARE(diagramErrors_->Shown.size(), 2);
    QVERIFY2(diagramErrors_->Shown[0].startsWith("Das Bild konnte nicht als „"),
             qPrintable(diagramErrors_->Shown[0]));
    QVERIFY(diagramErrors_->Shown[0].contains(QDir::toNativeSeparators(nowhere)));
    QVERIFY(!QFile::exists(nowhere));
}

void DiagramWindowTest::copiesThePictureAtTwiceItsSize() {
    WorkTheExample();
    diagram_->activateWindow();
    // The shortcut reaches the diagram only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(diagram_));
    // Emptied first, so that an image found afterwards can only come from this keystroke.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(diagram_->View(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), diagram_->View()->size() * 2);
    const Point head = ShownScene().ArrowOf(Item::Operand1)->HeadCentre();
    QCOMPARE(copied.pixelColor(PixelAt({2 * head.X, 2 * head.Y})), ToneColour(Tone::Operand));
    QCOMPARE(diagram_->CopyAction()->text(), "Bild kopieren");
    QCOMPARE(diagram_->SaveSvgAction()->text(), "Als SVG speichern…");
    QCOMPARE(diagram_->SavePngAction()->text(), "Als PNG speichern…");
}

// One logical pixel of line is exactly two device pixels of it: no blur into a third.
void DiagramWindowTest::rendersSharpAtTwiceThePixelDensity() {
    WorkTheExample();
    const Scene scene = ShownScene();
    QImage picture(diagram_->View()->size() * 2, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created: the painter then works in logical coordinates, and
    // Paint() gets the plain size while it fills twice as many pixels.
    picture.setDevicePixelRatio(2);
    QPainter painter(&picture);
    diagram_->View()->Paint(painter, diagram_->View()->size());
    // Painting must be finished before the image's pixels are read.
    painter.end();

    // On the real axis left of the origin, between the first two grid circles.
    const int x =
        static_cast<int>(2 * (scene.Origin.X - (scene.GridRadii[0] + scene.GridRadii[1]) / 2));
    // With the origin at Y = 210, say, the line runs from 209.5 to 210.5, which is device rows 419
    // and 420. Rows 418 and 421 must then be pure background.
    const int row = static_cast<int>(2 * scene.Origin.Y);  // the axis covers rows row-1 and row
    const QColor axis = picture.pixelColor(x, row);
    QVERIFY(axis != kDiagramBackground);
    QCOMPARE(picture.pixelColor(x, row - 1), axis);
    QCOMPARE(picture.pixelColor(x, row - 2), kDiagramBackground);
    QCOMPARE(picture.pixelColor(x, row + 1), kDiagramBackground);
}

void DiagramWindowTest::placesItselfBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("place");
    // A 1024 x 768 screen, a diagram frame of 424 x 444.
    QTest::newRow("room on the right") << QRect(10, 20, 580, 410) << QPoint(598, 20);
    // On the right the frame would start at 1008 and leave the screen. On the left it fits: 500 -
    // 8 - 424 = 68, with a gap of 8 and the upper edges level.
    QTest::newRow("room on the left only") << QRect(500, 20, 500, 410) << QPoint(68, 20);
    // Neither side has 424 + 8 pixels free. Below, 10 + 300 + 8 = 318, and 318 + 444 = 762 still
    // fits into 768.
    QTest::newRow("room below only") << QRect(200, 10, 654, 300) << QPoint(200, 318);
    // Below would start at 618 and run past the lower edge, so the frame is moved up to 768 - 444
    // = 324 and overlaps the main window.
    QTest::newRow("no room: kept on the screen") << QRect(200, 200, 654, 410) << QPoint(200, 324);
}

void DiagramWindowTest::placesItselfBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceBeside(main, QSize(424, 444), QRect(0, 0, 1024, 768)), place);
}

void DiagramWindowTest::opensBesideTheMainWindowAndWhereItWasLast() {
    QCOMPARE(diagram_->objectName(), "frm_Zeigerdiagramm");
    QCOMPARE(diagram_->windowTitle(), "Zeigerdiagramm");
    QCOMPARE(diagram_->size(), QSize(420, 420));
    QCOMPARE(diagram_->minimumSize(), QSize(240, 240));
    QCOMPARE(diagram_->parentWidget(), &driver_->MainWindow());
    QVERIFY(diagram_->isWindow());
    const QWidget& main = driver_->MainWindow();
    // Uses the frame geometry of both windows, because title bars and borders take up room on the
    // screen too.
    QCOMPARE(diagram_->pos(), PlaceBeside(main.frameGeometry(), diagram_->frameGeometry().size(),
                                          main.screen()->availableGeometry()));

    diagram_->move(40, 30);
    diagram_->close();
    QVERIFY(!diagram_->isVisible());
    // A second Open() must not place the window beside the main window again; the position chosen
    // by moving it wins.
    diagram_->Open();
    QCOMPARE(diagram_->pos(), QPoint(40, 30));
}

void DiagramWindowTest::escapeAndTheMainWindowCloseIt() {
    // Created after init() has opened the diagram, so that first signal is not recorded and the
    // list starts empty.
    QSignalSpy shown(diagram_, &Tfrm_Zeigerdiagramm::Shown);
    QTest::keyClick(diagram_->View(), Qt::Key_Escape);
    QVERIFY(!diagram_->isVisible());
    // takeFirst() removes the signal it checks, so each later check sees the one that follows.
    QCOMPARE(shown.takeFirst(), QVariantList{false});

    diagram_->Open();
    QCOMPARE(shown.takeFirst(), QVariantList{true});
    // The diagram is a window of its own, yet closing the main window must close it and report
    // that it is no longer shown.
    driver_->MainWindow().close();
    QVERIFY(!diagram_->isVisible());
    QCOMPARE(shown.takeFirst(), QVariantList{false});
}

QTEST_MAIN(DiagramWindowTest)
#include "diagram_window_test.moc"
