// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include "app/application_setup.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"
#include "tests/app/x_pointer.h"

// The window on a screen of twice the pixel density (run with QT_SCALE_FACTOR=2 under Xvfb):
// it keeps its layout in logical pixels, renders every device pixel, and clips no text.
class WindowHidpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsItsLayoutAndRendersAtTwiceTheDensity();
    void noTextIsClipped();

private:
    std::unique_ptr<RecordingErrorDisplay> errors_;
    std::unique_ptr<PhasomatWindow> mainWindow_;
    Tfrm_KomplexeRechnung* window_ = nullptr;
};

namespace {

// Generous: the X server and the test share a noisy machine; this is no speed check.
constexpr int kEventsArrive = 30000;

// The width a control leaves for its text, by the style's own measures.
int RoomForText(const QWidget& control) {
    const QStyle& style = *control.style();
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    if (qobject_cast<const QRadioButton*>(&control)) {
        return control.width() -
               style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) -
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    }
    if (qobject_cast<const QLineEdit*>(&control)) {
        // QLineEdit keeps two pixels between frame and text on either side.
        return control.contentsRect().width() - 2 * frame - 4;
    }
    if (qobject_cast<const QGroupBox*>(&control)) {
        // The caption sits indented into the frame's top line.
        return control.width() - 4 * frame - 8;
    }
    return control.contentsRect().width() - 2 * frame;
}

QString TextOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->title();
    }
    return static_cast<const QLineEdit&>(control).text();
}

}  // namespace

void WindowHidpiTest::initTestCase() {
    SetUpApplication();
    errors_ = std::make_unique<RecordingErrorDisplay>();
    mainWindow_ = std::make_unique<PhasomatWindow>(*errors_, GermanRegionalSettings());
    window_ = &mainWindow_->Form();
    mainWindow_->show();
    mainWindow_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow_.get()));
    // Values in every kind of field, brought there by the keyboard path with the X server's
    // own key events.
    const auto press = [](QWidget* focus, const char* keys) {
        focus->setFocus();
        QVERIFY(Xdotool({"key", keys}));
    };
    press(FormControl<EditField>(*window_, "Edit_Real"), "ctrl+1");
    QTRY_COMPARE_WITH_TIMEOUT(FormControl<EditField>(*window_, "RealImag_txt1")->text(),
                              "10,0 +j 30,0", kEventsArrive);
    press(FormControl<EditField>(*window_, "Edit_Real"), "ctrl+m");
    QTRY_COMPARE_WITH_TIMEOUT(FormControl<MemoryListBox>(*window_, "ListBox1")->LineCount(), 1,
                              kEventsArrive);
    press(FormControl<EditField>(*window_, "Edit_ZBetrag"), "ctrl+2");
    QTRY_COMPARE_WITH_TIMEOUT(FormControl<EditField>(*window_, "RealImag_txt2")->text(),
                              "4,330127 +j 2,5", kEventsArrive);
    FormControl<QPushButton>(*window_, "Berechnen")->click();
    QCOMPARE(FormControl<EditField>(*window_, "RealImag_AusTxt")->text(), "14,330127 +j 32,5");
}

void WindowHidpiTest::keepsItsLayoutAndRendersAtTwiceTheDensity() {
    QCOMPARE(window_->devicePixelRatio(), 2.0);
    QCOMPARE(window_->size(), QSize(650, 382));
    QCOMPARE(FormControl<EditField>(*window_, "RealImag_txt1")->geometry(), QRect(16, 24, 161, 21));
    QCOMPARE(FormControl<MemoryListBox>(*window_, "ListBox1")->geometry(), QRect(8, 16, 457, 81));

    // What the X server shows, once the result's lime text has reached it.
    QImage shot;
    const auto colourAt = [&](const QWidget* control, QPoint local) {
        return QColor(shot.pixel(control->mapTo(window_, local) * 2));
    };
    const auto showsResultText = [&] {
        // The form only, without the menu bar above it.
        const QRect form(window_->mapTo(mainWindow_.get(), QPoint()), window_->size());
        shot =
            mainWindow_->screen()
                ->grabWindow(mainWindow_->winId(), form.x(), form.y(), form.width(), form.height())
                .toImage();
        for (int x = 2; x < 60; ++x) {
            if (colourAt(FormControl<EditField>(*window_, "RealImag_AusTxt"), {x, 10}) ==
                QColor(0, 255, 0)) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(showsResultText(), kEventsArrive);
    shot.save("window_hidpi_test.png");
    QCOMPARE(shot.size(), QSize(1300, 764));
    // Each colour where the layout puts it, in device pixels.
    QCOMPARE(colourAt(window_, {2, 380}), QColor(192, 192, 192));
    QCOMPARE(colourAt(FormControl<MemoryListBox>(*window_, "ListBox1"), {440, 70}),
             QColor(128, 255, 255));
    QCOMPARE(colourAt(FormControl<EditField>(*window_, "Expotential_AusTxt1"), {160, 10}),
             QColor(0, 0, 0));
    QCOMPARE(colourAt(FormControl<EditField>(*window_, "Edit_Merker"), {130, 10}),
             QColor(255, 255, 255));
}

void WindowHidpiTest::noTextIsClipped() {
    QList<QWidget*> controls;
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
            qobject_cast<QGroupBox*>(control) || qobject_cast<QLineEdit*>(control)) {
            controls.append(control);
        }
    }
    QVERIFY(controls.size() >= 35);
    for (const QWidget* control : controls) {
        const QString text = TextOf(*control);
        const QString name = control->objectName().isEmpty()
                                 ? control->parentWidget()->objectName() + " " + text
                                 : control->objectName();
        QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= RoomForText(*control),
                 qPrintable(name + " clips \"" + text + "\""));
        QVERIFY2(control->fontMetrics().height() <= control->height(),
                 qPrintable(name + " is lower than its text"));
    }
}

QTEST_MAIN(WindowHidpiTest)
#include "window_hidpi_test.moc"
