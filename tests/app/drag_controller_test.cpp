// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

#include "app/drag/drag_controller.h"
#include "app/drag/drag_cursors.h"

namespace {

// Begins a drag on every press after the field's own handling, as the window's fields do.
class PressSource : public QLineEdit {
public:
    // The field holds a bare reference, so the controller must exist before any field can be
    // pressed; DragFixture creates it in its initializer list, ahead of the fields.
    PressSource(DragController& controller, QWidget* parent)
        : QLineEdit(parent), controller_(controller) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The line edit handles the press first, so its text cursor is set as usual; a later move
        // would then select text unless the drag takes the moves over, which
        // releaseDropsWhereAccepted checks.
        QLineEdit::mousePressEvent(event);
        // The button is handed on because the drag ends with the release of this same button; see
        // dragEndsOnlyOnReleaseOfTheButtonThatBeganIt.
        controller_.BeginDrag(this, event->button());
    }

private:
    DragController& controller_;
};

// A small window with one control of each role: "input" accepts only itself and has a
// start-of-drag action, "operand" and "memory" accept everything, "plain" answers nothing,
// "result" is an automatic source accepting only itself. Every answer to a question, every
// start and drop, and the end of each drag are written to `events`.
class DragFixture : public QWidget {
public:
    // The controller is a child of the window, which therefore deletes it. It has to exist before
    // the fields, whose constructors bind a reference to it.
    DragFixture() : controller(new DragController(this)) {
        setFixedSize(420, 220);
        // Leaves screen space above and to the left of the window, where PointerAt("outside")
        // points: 40 pixels off the client area's corner in both directions.
        move(200, 150);
        auto* input = Place(new PressSource(*controller, this), "input", {10, 10});
        auto* operand = Place(new PressSource(*controller, this), "operand", {150, 10});
        Place(new PressSource(*controller, this), "plain", {290, 10});
        auto* result = Place(new QLineEdit(this), "result", {10, 60});
        auto* memory = Place(new QListWidget(this), "memory", {10, 110});
        // At (10, 110) with 300 by 80 pixels the list ends at x 310 and y 190, inside the fixed
        // 420 by 220 window and below the row of "result".
        memory->resize(300, 80);

        // A factory for predicates: only(input) yields a function that is true just for the source
        // input. It compares pointers, so a control accepts itself and refuses every other source.
        const auto only = [](QWidget* self) { return [self](QWidget* s) { return s == self; }; };
        const auto every = [](QWidget*) { return true; };
        // "plain" is left out here on purpose of the tests: a control without handlers has to
        // count as refusing, also for a drag of its own.
        AddTarget(input, only(input));
        AddTarget(operand, every);
        AddTarget(result, only(result));
        AddTarget(memory, every);

        // The other sources get no cursor kind, so the tests expect the single-item cursor for
        // them.
        controller->SetCursorKind(input, DragController::CursorKind::MultipleItems);
        // The event is logged before the result is returned, so a failed start still leaves
        // "start" in the log. Tests set startSucceeds to false before the press to provoke that
        // failure.
        controller->SetStartDragHandler(input, [this] {
            events << "start";
            return startSucceeds;
        });
        // "result" is an ordinary QLineEdit that does not call BeginDrag; the controller itself
        // has to react to its presses.
        controller->MakeAutomaticSource(result);
        connect(controller, &DragController::DragEnded, this, [this] { events << "ended"; });
    }

    // Gives null for a name that no child carries. "outside" is such a name, which is why
    // PointerAt handles it before calling this.
    QWidget* Control(const QString& name) { return findChild<QWidget*>(name); }

    // The events without the drag-over questions, which come with every move.
    QStringList Outcome() const {
        // Works on a copy, since removeIf changes the list in place; `events` keeps its questions
        // for tests that compare the full log.
        QStringList outcome = events;
        outcome.removeIf([](const QString& event) { return event.startsWith("ask"); });
        return outcome;
    }

    DragController* controller;
    // One log for all handlers, so its order shows the order of the calls: for example "start",
    // "ask input: yes", "drop input on input", "ended".
    QStringList events;
    bool startSucceeds = true;

private:
    // Returns the concrete type it was given, so the caller can go on with calls of that class.
    // The object name set here is what Control() searches for and what the logged events contain.
    template <typename Control>
    Control* Place(Control* control, const QString& name, QPoint at) {
        control->setObjectName(name);
        // Decided at compile time: QListWidget has no setText, so this branch must not be compiled
        // for the list.
        if constexpr (std::is_base_of_v<QLineEdit, Control>) {
            control->setText("a text long enough to select from");
        }
        control->move(at);
        return control;
    }

    // Registers both handlers of a target. They capture `accepts` and `target` by value because
    // they run long after this call has returned; the drop handler logs without asking again, so a
    // drop on a refusing target would show up in the log.
    void AddTarget(QWidget* target, std::function<bool(QWidget*)> accepts) {
        controller->SetDragOverHandler(target, [this, target, accepts](QWidget* source) {
            const bool accepted = accepts(source);
            events << QString("ask %1: %2").arg(target->objectName(), accepted ? "yes" : "no");
            return accepted;
        });
        controller->SetDropHandler(target, [this, target](QWidget* source) {
            events << QString("drop %1 on %2").arg(source->objectName(), target->objectName());
        });
    }
};

// Names the application's override cursor by comparing its pixels with freshly drawn drag cursors.
// "none" means that no override is set, "other" that one is set but matches no drag cursor.
QString ShownCursor() {
    const QCursor* shown = QGuiApplication::overrideCursor();
    if (!shown) {
        return "none";
    }
    // The comparison is pixel by pixel, so the reference cursors must be drawn at the ratio the
    // application uses; at another ratio the image sizes alone would differ.
    const DragCursors drawn = DrawDragCursors(qApp->devicePixelRatio());
    const QImage image = shown->pixmap().toImage();
    if (image == drawn.SingleItem.pixmap().toImage()) {
        return "single item";
    }
    if (image == drawn.MultipleItems.pixmap().toImage()) {
        return "several items";
    }
    return image == drawn.NoDrop.pixmap().toImage() ? "no drop" : "other";
}

}  // namespace

// Each test function, and each data row, gets its own window from init(). A test presses a source,
// moves and releases through the helpers below, then compares the fixture's log, the controller's
// state and the shown cursor.
class DragControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DragFixture> window_;

    // Set by Press and used by MoveTo and ReleaseAt, so a test must press before it moves or
    // releases. It points into the current window and is stale once cleanup() has destroyed that
    // window.
    QWidget* grabber_ = nullptr;

    // Mouse events go where Qt's implicit grab sends them: to the pressed control, with the
    // pointer's position relative to it.
    void Press(const QString& source, Qt::MouseButton button) {
        grabber_ = window_->Control(source);
        // Without a position QTest presses the centre of the control, the same point that
        // PointerAt gives for its name.
        QTest::mousePress(grabber_, button);
    }
    // The centre of a named control, or a point above and left of the window.
    QPoint PointerAt(const QString& where) {
        // No control of the fixture lies there, so a drag must find no target.
        if (where == "outside") {
            return window_->mapToGlobal(QPoint(-40, -40));
        }
        QWidget* control = window_->Control(where);
        return control->mapToGlobal(control->rect().center());
    }
    void MoveTo(const QString& where) {
        // The position may lie far outside the grabber's own rectangle. Operand's left edge is 140
        // pixels right of input's (150 - 10), so a move from input to operand arrives at input
        // with x about 140 beyond its centre.
        QTest::mouseMove(grabber_, grabber_->mapFromGlobal(PointerAt(where)));
    }
    void ReleaseAt(const QString& where, Qt::MouseButton button) {
        QTest::mouseRelease(grabber_, button, {}, grabber_->mapFromGlobal(PointerAt(where)));
    }

private slots:
    void init() {
        window_ = std::make_unique<DragFixture>();
        window_->show();
        // Controls can be located on the screen only once the window is there; a failure here
        // makes QTest skip the test function.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        // Closed before it is destroyed, as the application does: a drag left over by a
        // failed check then ends while the fixture's members still exist.
        window_->close();
        // Destroyed before the cursor check, so that the check also covers what closing and
        // destroying the window leave behind. The override cursor belongs to the application and
        // would otherwise leak into the next test.
        window_.reset();
        QCOMPARE(ShownCursor(), "none");
    }

    void pressBeginsDragAtOnceAfterTheStartAction() {
        Press("input", Qt::LeftButton);
        QVERIFY(window_->controller->IsDragging());
        QCOMPARE(window_->controller->Source(), window_->Control("input"));
        // Compares the full log: the start action comes first, then the first drag-over question,
        // already at the press and before any move. Thus the cursor is right even if the pointer
        // stays still.
        QCOMPARE(window_->events, QStringList({"start", "ask input: yes"}));
        QCOMPARE(ShownCursor(), "several items");
        ReleaseAt("input", Qt::LeftButton);
        QVERIFY(!window_->controller->IsDragging());
    }

    void failedStartActionBeginsNoDrag() {
        window_->startSucceeds = false;
        Press("input", Qt::LeftButton);
        QVERIFY(!window_->controller->IsDragging());
        MoveTo("operand");
        ReleaseAt("operand", Qt::LeftButton);
        // The full log again, not Outcome(): after a failed start there must be no question, no
        // drop and no "ended" either, as no drag existed.
        QCOMPARE(window_->events, QStringList({"start"}));
    }

    void releaseDropsWhereAccepted_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("outcome");
        // A refused drop still ends the drag, so DragEnded is expected in every row, with or
        // without a drop.
        const QStringList nothing{"ended"};
        QTest::newRow("input on itself without moving")
            << "input"
            << "input" << QStringList({"start", "drop input on input", "ended"});
        QTest::newRow("operand on itself without moving")
            << "operand"
            << "operand" << QStringList({"drop operand on operand", "ended"});
        // The press does begin a drag, since "plain" is a PressSource, but it has no drag-over
        // handler to say yes.
        QTest::newRow("plain refuses itself") << "plain"
                                              << "plain" << nothing;
        QTest::newRow("automatic source on itself")
            << "result"
            << "result" << QStringList({"drop result on result", "ended"});
        QTest::newRow("input on operand")
            << "input"
            << "operand" << QStringList({"start", "drop input on operand", "ended"});
        // The widget directly under the pointer is the list's viewport, a child of the list; the
        // handlers belong to the list, so the target has to be found from the child.
        QTest::newRow("result on the list, over its viewport")
            << "result"
            << "memory" << QStringList({"drop result on memory", "ended"});
        QTest::newRow("operand on input is refused") << "operand"
                                                     << "input" << nothing;
        QTest::newRow("result on plain is refused") << "result"
                                                    << "plain" << nothing;
        QTest::newRow("input outside the window") << "input"
                                                  << "outside" << QStringList({"start", "ended"});
    }
    void releaseDropsWhereAccepted() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QStringList, outcome);
        Press(source, Qt::LeftButton);
        // The rows of a control on itself go straight from press to release, so the drop must work
        // from the press alone, without a move to establish the target.
        if (target != source) {
            MoveTo(target);
        }
        ReleaseAt(target, Qt::LeftButton);
        QVERIFY(!window_->controller->IsDragging());
        QCOMPARE(window_->Outcome(), outcome);
        QCOMPARE(ShownCursor(), "none");
        // The moves were the drag's, not a text selection in the pressed field.
        QVERIFY(!static_cast<QLineEdit*>(grabber_)->hasSelectedText());
    }

    // Another window of the program over the same place, as the diagram may be wherever the
    // platform does not say where windows are: the pointer's events still come to the window
    // where the drag began, and the target is the control there.
    void targetIsFoundInTheWindowThatHearsThePointer() {
        QWidget cover;
        // Lies exactly over the fixture's window as a separate top-level window without a parent.
        cover.setGeometry(window_->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        // Establishes the premise: a plain search of the screen position finds the cover. A
        // controller relying on it would miss operand and drop nothing.
        QCOMPARE(QApplication::widgetAt(PointerAt("operand")), &cover);
        Press("input", Qt::LeftButton);
        MoveTo("operand");
        QCOMPARE(ShownCursor(), "several items");
        ReleaseAt("operand", Qt::LeftButton);
        QCOMPARE(window_->Outcome(), QStringList({"start", "drop input on operand", "ended"}));
    }

    void cursorShowsTheAnswerOfTheControlUnderThePointer_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("cursor");
        // The last column depends on two things: the target's answer decides between "no drop" and
        // a drag cursor, the source's cursor kind decides which drag cursor it is.
        QTest::newRow("input over itself") << "input"
                                           << "input"
                                           << "several items";
        QTest::newRow("input over operand") << "input"
                                            << "operand"
                                            << "several items";
        QTest::newRow("input over plain") << "input"
                                          << "plain"
                                          << "no drop";
        QTest::newRow("input outside") << "input"
                                       << "outside"
                                       << "no drop";
        QTest::newRow("operand over memory") << "operand"
                                             << "memory"
                                             << "single item";
        // Same source as the row before but a refusing target, so the difference comes from the
        // answer and not from the source.
        QTest::newRow("operand over input") << "operand"
                                            << "input"
                                            << "no drop";
        QTest::newRow("result over operand") << "result"
                                             << "operand"
                                             << "single item";
        QTest::newRow("plain over itself") << "plain"
                                           << "plain"
                                           << "no drop";
    }
    void cursorShowsTheAnswerOfTheControlUnderThePointer() {
        QFETCH(QString, source);
        QFETCH(QString, over);
        QFETCH(QString, cursor);
        Press(source, Qt::LeftButton);
        MoveTo(over);
        QCOMPARE(ShownCursor(), cursor);
        // Back over a refusing control and on again: the cursor follows every move.
        MoveTo("plain");
        QCOMPARE(ShownCursor(), "no drop");
        // Accepting again after a refusal must bring back the source's own cursor. In the row over
        // "plain" this move changes nothing and the answer stays "no drop".
        MoveTo(over);
        QCOMPARE(ShownCursor(), cursor);
        ReleaseAt(over, Qt::LeftButton);
        QCOMPARE(ShownCursor(), "none");
    }

    void dragEndsOnlyOnReleaseOfTheButtonThatBeganIt() {
        // Begun with the right button, so the left press and release that follow belong to another
        // button and must neither end this drag nor begin a second one.
        Press("input", Qt::RightButton);
        MoveTo("plain");
        // Events go to the pressed field, so the point over "plain" has to be expressed in that
        // field's coordinates.
        const QPoint overPlain = grabber_->mapFromGlobal(PointerAt("plain"));
        QTest::mousePress(grabber_, Qt::LeftButton, {}, overPlain);
        QTest::mouseRelease(grabber_, Qt::LeftButton, {}, overPlain);
        QVERIFY(window_->controller->IsDragging());
        QCOMPARE(window_->controller->Source(), window_->Control("input"));
        MoveTo("operand");
        ReleaseAt("operand", Qt::RightButton);
        // A single "start" shows that the second press ran no second start action; a single drop
        // shows that the left release did not count.
        QCOMPARE(window_->Outcome(), QStringList({"start", "drop input on operand", "ended"}));
    }

    void cancelDropsNothing_data() {
        QTest::addColumn<int>("cancel");
        // The numbers select the branch in cancelDropsNothing; each way of cancelling has to leave
        // the same outcome.
        QTest::newRow("Escape") << 0;
        QTest::newRow("window deactivated") << 1;
        QTest::newRow("move without the button: its release went elsewhere") << 2;
    }
    void cancelDropsNothing() {
        QFETCH(int, cancel);
        Press("input", Qt::LeftButton);
        // Over a target that accepts, so that the missing drop can be due only to the cancel.
        MoveTo("operand");
        if (cancel == 0) {
            QTest::keyClick(window_->Control("input"), Qt::Key_Escape);
        } else if (cancel == 1) {
            // Sent straight to the window, which makes the case independent of whether the
            // platform really changes the active window.
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(window_.get(), &deactivate);
        } else {
            const QPointF global = PointerAt("operand");
            // Built by hand to state that no button is held. The controller has to conclude from
            // this that the button was released somewhere it could not hear.
            QMouseEvent move(QEvent::MouseMove, grabber_->mapFromGlobal(global), global,
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grabber_, &move);
        }
        QVERIFY(!window_->controller->IsDragging());
        QCOMPARE(ShownCursor(), "none");
        // The late release of the original button must find no drag: no drop, and no second
        // "ended" in the log.
        ReleaseAt("operand", Qt::LeftButton);
        QCOMPARE(window_->Outcome(), QStringList({"start", "ended"}));
    }

    void automaticSourceDragsOnLeftPressOnlyAndTakesNoFocus_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("drags");
        QTest::newRow("left press") << Qt::LeftButton << false << true;
        // The second press of a double click arrives as an event type of its own, so it needs its
        // own row to show that it drags as well.
        QTest::newRow("left double click") << Qt::LeftButton << true << true;
        QTest::newRow("right press") << Qt::RightButton << false << false;
        QTest::newRow("middle press") << Qt::MiddleButton << false << false;
    }
    void automaticSourceDragsOnLeftPressOnlyAndTakesNoFocus() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, doubleClick);
        QFETCH(bool, drags);
        QWidget* result = window_->Control("result");
        if (doubleClick) {
            QTest::mouseDClick(result, button);
        } else {
            QTest::mousePress(result, button);
        }
        QCOMPARE(window_->controller->IsDragging(), drags);
        if (drags) {
            // The press must leave the focus where it was; automaticSourceStaysReachableByTab
            // checks that the keyboard can still give focus to the field.
            QVERIFY(window_->focusWidget() != result);
        }
        // Ends the drag where one began; for the other buttons it shows that the release does not
        // start anything.
        QTest::mouseRelease(result, button);
        QVERIFY(!window_->controller->IsDragging());
    }

    void automaticSourceStaysReachableByTab() {
        window_->Control("plain")->setFocus();
        // Tab follows the order of creation here, in which "result" comes directly after "plain".
        QTest::keyClick(window_->Control("plain"), Qt::Key_Tab);
        QCOMPARE(window_->focusWidget(), window_->Control("result"));
    }

    // The keyboard's drag: the start action and the drop of a press and release, no cursor.
    void dragAtOnceStartsAndDropsWhereAccepted_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("outcome");
        QTest::newRow("input on operand")
            << "input"
            << "operand" << QStringList({"start", "drop input on operand", "ended"});
        QTest::newRow("result on the list")
            << "result"
            << "memory" << QStringList({"drop result on memory", "ended"});
        // The start action runs before the target is asked, so "start" is logged although nothing
        // is dropped.
        QTest::newRow("input on plain is refused after the start")
            << "input"
            << "plain" << QStringList({"start", "ended"});
        // Operand has no start handler, so its drag starts without an entry and leaves just
        // "ended".
        QTest::newRow("operand on input is refused") << "operand"
                                                     << "input" << QStringList({"ended"});
    }
    void dragAtOnceStartsAndDropsWhereAccepted() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QStringList, outcome);
        // The whole drag happens inside this call, so the checks below need no wait and no
        // release.
        window_->controller->DragAtOnce(window_->Control(source), window_->Control(target));
        QVERIFY(!window_->controller->IsDragging());
        QCOMPARE(window_->Outcome(), outcome);
        QCOMPARE(ShownCursor(), "none");
    }

    void dragAtOnceDropsNothingAfterAFailedStartOrDuringADrag() {
        window_->startSucceeds = false;
        window_->controller->DragAtOnce(window_->Control("input"), window_->Control("operand"));
        // As with the mouse, a failed start means that no drag existed: no question, no drop, no
        // "ended".
        QCOMPARE(window_->events, QStringList({"start"}));

        window_->events.clear();
        // Operand has no start action, so startSucceeds being false does not stop this drag.
        Press("operand", Qt::LeftButton);
        // Must be ignored while the mouse drag runs. The log below then shows operand's drop
        // alone, with nothing from "result" or "memory" and one "ended".
        window_->controller->DragAtOnce(window_->Control("result"), window_->Control("memory"));
        ReleaseAt("operand", Qt::LeftButton);
        QCOMPARE(window_->Outcome(), QStringList({"drop operand on operand", "ended"}));
    }

    // A cursor drawn at ratio 1 and enlarged by the platform is blurred at scale 2: each must
    // carry the device pixels of its ratio, keep its logical size and hot spot, and fill the
    // same logical area.
    void cursorsAreDrawnInDevicePixels_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void cursorsAreDrawnInDevicePixels() {
        QFETCH(qreal, ratio);
        const DragCursors plain = DrawDragCursors(1.0);
        const DragCursors scaled = DrawDragCursors(ratio);
        QCOMPARE(scaled.DevicePixelRatio, ratio);
        // The bounding rectangle of the pixels that are not fully transparent, in device pixels.
        // It starts as a null rectangle, which the first union replaces; an empty image yields the
        // null rectangle.
        const auto painted = [](const QImage& image) {
            QRect area;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) != 0) {
                        area |= QRect(x, y, 1, 1);
                    }
                }
            }
            return area;
        };
        // Pointers to members, so the same checks can read each cursor from both `plain` and
        // `scaled`.
        for (const auto cursor :
             {&DragCursors::SingleItem, &DragCursors::MultipleItems, &DragCursors::NoDrop}) {
            const QPixmap pixmap = (scaled.*cursor).pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            // 32 logical pixels across: 48 device pixels at ratio 1.5 and 64 at ratio 2. Dividing
            // by the ratio gives 32 again.
            QCOMPARE(pixmap.width(), qCeil(32 * ratio));
            QCOMPARE(pixmap.deviceIndependentSize(),
                     QSizeF(pixmap.width() / ratio, pixmap.height() / ratio));
            QCOMPARE((scaled.*cursor).hotSpot(), (plain.*cursor).hotSpot());
            // At ratio 1 device and logical pixels coincide, so this area serves as the reference
            // without conversion. As a QRectF its right edge is left plus width, whereas QRect's
            // is one less.
            const QRectF expected = QRectF(painted((plain.*cursor).pixmap().toImage()));
            const QRectF area = QRectF(painted(pixmap.toImage()));
            const QRectF logical(area.topLeft() / ratio, area.size() / ratio);
            // One logical pixel of tolerance per edge, as edges are rounded to device pixels: at
            // ratio 1.5 an edge at device pixel 10 lies at 6.67 logically.
            QVERIFY2(qAbs(logical.left() - expected.left()) <= 1 &&
                         qAbs(logical.right() - expected.right()) <= 1 &&
                         qAbs(logical.top() - expected.top()) <= 1 &&
                         qAbs(logical.bottom() - expected.bottom()) <= 1,
                     qPrintable(QString("painted %1,%2 %3x%4 of %5,%6 %7x%8 at ratio 1")
                                    .arg(logical.x())
                                    .arg(logical.y())
                                    .arg(logical.width())
                                    .arg(logical.height())
                                    .arg(expected.x())
                                    .arg(expected.y())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        }
    }
};

QTEST_MAIN(DragControllerTest)
#include "drag_controller_test.moc"
