/*
 * Couples a Qt window to a FormControls model that holds positions in twips and colours as BGR
 * numbers. The constructor creates the child widgets, gives the model the surfaces it draws on and
 * the callbacks it uses to reach the window, and then runs the load handler. From there the model
 * reports changes through form.changed, and followModel copies its state into the widgets. In the
 * other direction, Qt events and signals are converted to VB-style key codes, shift bits and twips
 * and passed to the free handler functions, under the error guard. The flag following_ keeps the
 * two directions from feeding each other.
 */
#include "shell/ui/output_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <algorithm>

#include "core/slots.h"
#include "core/state.h"
#include "platform/font_map.h"
#include "platform/platform.h"
#include "platform/qt/screen_surface.h"
#include "platform/surface_metrics.h"
#include "runtime/format.h"
#include "shell/error_guard.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/output_window_events.h"
#include "shell/state.h"

namespace numaris::shell::ui {

namespace {

int px(double twips) {
    return platform::twipsToPixels(twips);
}
// Whole pixels become twips without loss, but a twip length from the model need not be a whole
// number of pixels, so converting it to pixels and back may not give the same number.
int twips(int pixels) {
    return pixels * platform::TwipsPerPixel;
}

// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB notation: 0xFF8000
// gives red 0x00, green 0x80 and blue 0xFF. The top byte is ignored.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Qt leaves a child widget's background unpainted by default, so the palette colour would not show
// without autoFillBackground.
void fillWith(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

// Applies the model's geometry, visibility and stacking to one widget. A control that is not
// present is hidden and keeps its last geometry. The coordinates are used as they are, so they
// must be relative to the widget's Qt parent or be corrected by the caller.
void place(QWidget* w, const Control& c) {
    if (!c.present) {
        w->hide();
        return;
    }
    // An empty size is raised to one pixel, so a width of 0 in the model still gives valid
    // geometry.
    w->setGeometry(px(c.left), px(c.top), std::max(px(c.width), 1), std::max(px(c.height), 1));
    w->setVisible(c.visible);
    if (c.inFront) w->raise();
}

// VB key code of a Qt key (the keys the output window's handlers tell apart; letters and digits are
// their upper-case character).
int16_t vbKeyCode(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Help:
            return 47;
        case Qt::Key_NumLock:
            return 144;
        default:
            break;
    }
    // The F keys are consecutive in both numberings: F1 gives 112 and F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<int16_t>(112 + key - Qt::Key_F1);
    // Qt gives letters and digits their upper-case ASCII value, so A is 0x41 = 65 with or without
    // Shift. Qt's special keys lie far above this range and need the switch; one that it does not
    // list ends as 0.
    if (key >= 0x20 && key <= 0x5A) return static_cast<int16_t>(key);
    return 0;
}

// Adds up the bits Shift = 1, Ctrl = 2 and Alt = 4, so Shift with Ctrl gives 3.
int16_t shiftValue(Qt::KeyboardModifiers m) {
    return static_cast<int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                (m & Qt::AltModifier ? 4 : 0));
}

}  // namespace

// The surface is held by a shared pointer because the model keeps a reference to it as well and
// draws on it directly; the widget only displays the result.
BoxView::BoxView(QWidget* parent, int widthPx, int heightPx)
    : QWidget(parent), surface_(std::make_shared<platform::qt::ScreenSurface>(widthPx, heightPx)) {
    surface_->setView(this);
    // Without tracking, Qt reports mouse moves only while a button is held, and the hover handlers
    // would not run.
    setMouseTracking(true);
}

void BoxView::follow(const PictureBox& b) {
    setGeometry(px(b.left), px(b.top), std::max(px(b.width), 1), std::max(px(b.height), 1));
    surface_->resize(std::max(px(b.width), 1), std::max(px(b.height), 1));
    // A new back colour clears the box, as it does a picture box.
    const QColor back = fromBgr(b.backColor);
    // shownBack_ starts as an invalid colour, which differs from any real one, so the first call
    // clears the surface too. After that an unchanged colour leaves the picture alone.
    if (shownBack_ != back) {
        shownBack_ = back;
        surface_->setBackColor(back);
        surface_->cls();
    }
    setVisible(b.visible);
    if (b.inFront) raise();
    update();
}

// The surface is flushed before its image is read. The image is drawn unscaled from the top left
// corner, which fits because follow gives widget and surface the same size.
void BoxView::paintEvent(QPaintEvent*) {
    surface_->flush();
    QPainter p(this);
    p.drawImage(0, 0, surface_->image());
}

// The order matters here. The child widgets must exist before form.changed is set, since
// followModel uses them without null checks, and surfaces and callbacks must be in the model
// before OutputWindow_Load runs. The window keeps a plain reference to the form, so the form must
// stay at its address for as long as the window lives.
OutputWindow::OutputWindow(FormControls& form) : QWidget(nullptr, Qt::Window), form_(form) {
    setObjectName(form.name);
    setWindowTitle(form.caption);
    // Fixed single border, no minimise, maximise or control box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(platform::windowsFont(QStringLiteral("Courier New"), 9, true));
    fillWith(this, fromBgr(form.backColor));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // Head line with the ticket panels.
    headLine_ = new BoxView(this, px(form.HeadLine.width), std::max(px(form.HeadLine.height), 1));
    headLine_->setObjectName(QStringLiteral("HeadLine"));
    headLine_->surface()->setFontName(QStringLiteral("Courier New"));
    headLine_->surface()->setFontSize(9);
    headLine_->surface()->setFontBold(true);
    headLine_->surface()->setBackColor(fromBgr(form.HeadLine.backColor));
    headLine_->surface()->setForeColor(fromBgr(form.HeadLine.foreColor));
    headLine_->surface()->cls();
    // From here on, what the model draws on its head line lands in this widget's image.
    form.HeadLine.surface = headLine_->surface();
    auto panel = [this](const QString& name) {
        auto* l = new QLabel(headLine_);
        l->setObjectName(name);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        fillWith(l, QColor(0xC0, 0xC0, 0xC0));
        l->setIndent(3);
        l->setTextFormat(Qt::PlainText);
        l->setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        return l;
    };
    scheinText_ = panel(QStringLiteral("ScheinText"));
    scheinNummer_ = panel(QStringLiteral("ScheinNummer"));
    scheinName_ = panel(QStringLiteral("ScheinName"));

    // The boxes the model has: box 0 from the design.
    for (size_t i = 0; i < form.OutputBox.size(); ++i) {
        PictureBox& b = form.OutputBox[i];
        // A box without a surface is not loaded in the model. It gets no widget now; createBox
        // makes one when it is asked for.
        if (!b.surface) continue;
        BoxView* v = addBox(static_cast<int>(i), b.width, b.height);
        v->surface()->setBackColor(fromBgr(b.backColor));
        v->surface()->cls();
        // Replaces the surface the model came with. followModel later compares this pointer to
        // decide whether the view still belongs to the box.
        b.surface = v->surface();
    }
    // Called with a box index and a size in twips. For an index that already had a view, the same
    // surface comes back, cleared.
    form.createBox = [this](int index, int32_t width, int32_t height) {
        BoxView* v = addBox(index, width, height);
        return std::static_pointer_cast<platform::Surface>(v->surface());
    };

    // Status bar: three panels, the status text over panel 1.
    statusBar_ = new QWidget(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    fillWith(statusBar_, QColor(0xC0, 0xC0, 0xC0));
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(statusBar_);
        l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        l->setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, false));
        panels_[static_cast<size_t>(i)] = l;
    }
    // A child of the window and not of the status bar, so its place is in form coordinates and it
    // can be raised above the bar.
    statusText_ = new QLabel(this);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusText_->setTextFormat(Qt::PlainText);
    statusText_->setMouseTracking(true);

    // Arrow box: five small buttons, "&Beenden" and "&Weiter".
    arrowBox_ = new QWidget(this);
    arrowBox_->setObjectName(QStringLiteral("ArrowBox"));
    fillWith(arrowBox_, QColor(0xC0, 0xC0, 0xC0));
    arrowBox_->setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSeekBackward, QStyle::SP_ArrowUp,
                                            QStyle::SP_DialogApplyButton, QStyle::SP_ArrowDown,
                                            QStyle::SP_MediaSeekForward};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(arrowBox_);
        b->setObjectName(QStringLiteral("Arrow%1").arg(i));
        // Buttons 0 to 4 carry icons; 5 and 6 get their text from the model in followModel.
        if (i < 5) b->setIcon(style()->standardIcon(icons[i]));
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // The click handler captures a copy of the index, so each button keeps its own number
        // after the loop has moved on.
        const int16_t index = static_cast<int16_t>(i);
        connect(b, &QPushButton::clicked, this,
                Guarded(QStringLiteral("Arrow"), [this, index] { Arrow_Click(form_, index); }));
        arrows_[static_cast<size_t>(i)] = b;
    }

    slider_ = new QSlider(Qt::Vertical, this);
    slider_->setObjectName(QStringLiteral("ScrollBar32"));
    // Top is the first position, as the list runs.
    slider_->setInvertedAppearance(true);
    // Keys and wheel are turned along with the appearance: Page Up now moves towards the minimum,
    // which is at the top.
    slider_->setInvertedControls(true);
    const QString bar = QStringLiteral("ScrollBar32");
    // The handler receives only the form, so the new position is put in the shared state first.
    // While the thumb is dragged Qt emits sliderMoved and, as tracking is on by default,
    // valueChanged as well, so both handlers run for one movement.
    connect(slider_, &QSlider::valueChanged, this, Guarded(bar, [this](int value) {
                state().ScrollValue = value;
                ScrollBar_Change(form_);
            }));
    connect(slider_, &QSlider::sliderMoved, this, Guarded(bar, [this](int value) {
                state().ScrollValue = value;
                ScrollBar_Scroll(form_);
            }));
    // A click in the track pages the listing by one screen page, in a list of any length: the
    // slider's own step (a page of its scaled positions) is not taken, the thumb follows the page.
    connect(
        slider_, &QSlider::actionTriggered, this, Guarded(bar, [this](int action) {
            if (action != QAbstractSlider::SliderPageStepAdd && action != QAbstractSlider::SliderPageStepSub)
                return;
            // Qt emits actionTriggered when the slider position has moved but the value has not.
            // With value 40 and page step 10 the position is already 50; setting it back to 40
            // cancels the step. A value that followModel sets during HandleOutputKey stays,
            // because Qt afterwards adopts the position it finds.
            slider_->setSliderPosition(slider_->value());
            HandleOutputKey(
                action == QAbstractSlider::SliderPageStepAdd ? nav_key::PageDown : nav_key::PageUp, 0);
        }));
    connect(slider_, &QSlider::sliderPressed, this, Guarded(bar, [this] { ScrollBar32_Click(form_); }));
    connect(slider_, &QSlider::sliderReleased, this, Guarded(bar, [this] { ScrollBar32_MouseUp(form_); }));

    progressBox_ = new QLabel(this);
    progressBox_->setObjectName(QStringLiteral("ScheinNummerBox"));
    progressBox_->setFont(platform::windowsFont(QStringLiteral("Courier New"), 10, true));
    progressBox_->hide();

    xplain_ = new BoxView(this, px(form.XPlain.width), px(form.XPlain.height));
    xplain_->setObjectName(QStringLiteral("XPlain"));
    xplain_->surface()->setFontName(QStringLiteral("MS Sans Serif"));
    xplain_->surface()->setFontSize(8.25);
    xplain_->surface()->setFontBold(true);
    xplain_->surface()->setBackColor(fromBgr(form.XPlain.backColor));
    xplain_->surface()->cls();
    xplain_->installEventFilter(this);
    form.XPlain.surface = xplain_->surface();

    // Finds the box whose surface is the current output device by comparing addresses. If none
    // matches, the focus stays where it is.
    form.focusOutputDevice = [this] {
        for (size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i] && boxes_[i]->surface().get() == state().OutputDevice) boxes_[i]->setFocus();
    };
    form.changed = [this] { followModel(); };
    OutputWindow_Load(form_);
    followModel();
}

// The three callbacks capture this, so they are removed before the window goes; otherwise the
// model could still call into a destroyed object.
OutputWindow::~OutputWindow() {
    form_.changed = nullptr;
    form_.createBox = nullptr;
    form_.focusOutputDevice = nullptr;
}

// Returns the view for a box index, creating it on first use. The list grows with null entries for
// indexes not used yet: index 3 on a list of one makes it four long, with 1 and 2 empty. Code that
// walks boxes_ must therefore expect null. The size matters only for a new view; an existing one
// is resized by follow.
BoxView* OutputWindow::addBox(int index, int32_t width, int32_t height) {
    if (boxes_.size() <= static_cast<size_t>(index)) boxes_.resize(static_cast<size_t>(index) + 1, nullptr);
    // The reference is taken after the resize, which may move the elements and would leave an
    // earlier reference dangling.
    BoxView*& v = boxes_[static_cast<size_t>(index)];
    if (!v) {
        v = new BoxView(this, std::max(px(width), 1), std::max(px(height), 1));
        v->setObjectName(QStringLiteral("OutputBox%1").arg(index));
        v->installEventFilter(this);
        v->setFocusPolicy(Qt::ClickFocus);
        v->hide();
    } else {
        // Loaded again after an unload: as blank as a new box, not holding the listing before.
        v->surface()->cls();
    }
    // Set again on reuse too, so a reloaded box does not keep the font its last listing left
    // behind.
    v->surface()->setFontName(QStringLiteral("Courier New"));
    v->surface()->setFontSize(9);
    v->surface()->setFontBold(true);
    return v;
}

// Gives nullptr for an index out of range and also for a gap in the list.
BoxView* OutputWindow::box(int index) const {
    return index >= 0 && static_cast<size_t>(index) < boxes_.size() ? boxes_[static_cast<size_t>(index)]
                                                                    : nullptr;
}

QWidget* OutputWindow::headLine() const {
    return headLine_;
}

// Copies the whole model state into the widgets. Resizing and focusing below can raise events
// whose handlers report a change again; such a nested call returns at once and is not queued.
void OutputWindow::followModel() {
    if (following_) return;
    following_ = true;
    const FormControls& f = form_;
    setWindowTitle(f.caption);
    // The window's own colours (the colour settings change them while it is open).
    if (palette().color(QPalette::Window) != fromBgr(f.backColor)) fillWith(this, fromBgr(f.backColor));
    if (f.loaded) {
        // The window's size is the model's (its client area); the place is the model's too.
        // A fixed size: the window offers no resizing or maximising of its own.
        const QSize size(std::max(px(f.width), 1), std::max(px(f.height), 1));
        // The second test catches a window that already has the right size but is not fixed yet,
        // since setFixedSize is what makes minimum and maximum equal.
        if (this->size() != size || minimumSize() != maximumSize()) setFixedSize(size);
        move(px(f.left), px(f.top));
    }

    headLine_->follow(f.HeadLine);
    // The head line has to be placed before its panels. place() puts each panel at its form
    // coordinates, although it is a child of the head line, and the loop below subtracts the head
    // line's position: a panel at y 14 under a head line at y 10 ends at y 4.
    place(scheinText_, f.ScheinText);
    place(scheinNummer_, f.ScheinNummer);
    place(scheinName_, f.ScheinName);
    // Panels inside the head line: the model places them on the form.
    for (QLabel* l : {scheinText_, scheinNummer_, scheinName_})
        l->move(l->x() - headLine_->x(), l->y() - headLine_->y());
    scheinText_->setText(f.ScheinText.caption);
    scheinNummer_->setText(f.ScheinNummer.caption);
    // The caption doubles "&" so that none is an access key; a plain label shows it once.
    QString name = f.ScheinName.caption;
    // A caption "A && B" is shown as "A & B".
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    scheinName_->setText(name);

    for (size_t i = 0; i < boxes_.size(); ++i) {
        BoxView* v = boxes_[i];
        if (!v) continue;
        // A view is shown only while the model's box still holds this view's surface. If the box
        // is gone or holds another surface the view is hidden but kept, so that addBox can use it
        // again.
        const PictureBox* b = f.boxAt(static_cast<int>(i));
        if (b && b->surface == v->surface())
            v->follow(*b);
        else
            v->hide();
    }

    place(statusBar_, f.StatusBar);
    int left = 0;
    const int barHeight = statusBar_->height();
    for (int i = 0; i < 3; ++i) {
        const int w = px(f.StatusPanelWidths[static_cast<size_t>(i)]);
        // Each panel is 2 pixels narrower than its share, which leaves a gap: widths of 100 and 50
        // give panels at 0 with width 98 and at 100 with width 48.
        panels_[static_cast<size_t>(i)]->setGeometry(left, 2, std::max(w - 2, 1), std::max(barHeight - 4, 1));
        left += w;
    }
    panels_[1]->setText(f.StatusPanelTexts[1]);
    // Panel 3 has the time style: the control shows the clock itself.
    if (platform::installed() && platform::get().clock)
        panels_[2]->setText(rt::FormatDateTime(platform::get().clock->now(), QStringLiteral("hh:mm")));
    place(statusText_, f.StatusText);
    statusText_->setText(f.StatusText.caption);
    fillWith(statusText_, fromBgr(f.StatusText.backColor));
    // A size of 0 or less keeps the label's present font, and anything between 0 and 8.25 is
    // raised to 8.25.
    if (f.StatusText.fontSize > 0)
        statusText_->setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"),
                                                   std::max(f.StatusText.fontSize, 8.25), false));
    if (f.StatusText.visible) statusText_->raise();

    place(arrowBox_, f.ArrowBox);
    for (int i = 0; i < 7; ++i) {
        const Control& c = f.Arrow[static_cast<size_t>(i)];
        QPushButton* b = arrows_[static_cast<size_t>(i)];
        // The buttons are children of the arrow box, and their model coordinates are used relative
        // to it without correction.
        place(b, c);
        b->setEnabled(c.enabled);
        if (i >= 5) b->setText(c.caption);
    }
    // A value outside 0 to 6 leaves the focus alone. The focus change reaches Arrow_GotFocus
    // through the event filter, but not with the mouse reason, so ArrowMouseDown is not set by it.
    if (f.ArrowBox.visible && f.FocusedControl >= 0 && f.FocusedControl < 7)
        arrows_[static_cast<size_t>(f.FocusedControl)]->setFocus();

    place(slider_, f.ScrollBar32);
    if (f.ScrollBar32.visible) {
        // Without the blocker, setRange and setValue would emit valueChanged, and the model's own
        // update would come back to ScrollBar_Change as if the user had scrolled.
        const QSignalBlocker quiet(slider_);
        const State& s = state();
        // The range must be set before the value, which Qt clamps to it: with an old range of 0 to
        // 10, a value of 50 would end as 10. A maximum below the minimum gives a range of one
        // position.
        slider_->setRange(s.ScrollBarMin, std::max(s.ScrollBarMin, s.ScrollBarMax));
        slider_->setPageStep(s.ScrollLargeChange);
        slider_->setValue(s.ScrollValue);
    }
    place(progressBox_, f.ScheinNummerBox);
    progressBox_->setText(f.ScheinNummerBox.caption);
    if (f.ScheinNummerBox.visible) progressBox_->raise();

    xplain_->follow(f.XPlain);
    following_ = false;
    // Last: showing the window may run its activation, which asks for this again.
    setVisible(f.loaded && f.visible);
}

void OutputWindow::paintEvent(QPaintEvent* event) {
    // The whole window is painted when it is shown or uncovered; the boxes keep their pictures, so
    // smaller paints change nothing for the listing.
    if (event->rect() == rect()) OutputWindow_Paint(form_);
    QWidget::paintEvent(event);
}

void OutputWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize made by followModel comes from the model and must not be reported back to it.
    if (following_) return;
    const int w = twips(width()), h = twips(height());
    // Compared in pixels because a model size that is not a whole number of pixels would never
    // equal the converted twips, and an unchanged window would count as resized.
    if (px(form_.width) == width() && px(form_.height) == height()) return;
    OutputWindow_Resize(form_, w, h);
}

// A box with the focus does not consume keys itself, so Qt passes a press on to this window after
// the filter has given it to OutputBox_KeyDown.
void OutputWindow::keyPressEvent(QKeyEvent* event) {
    OutputWindow_KeyDown(form_, vbKeyCode(event->key()), shiftValue(event->modifiers()));
}

void OutputWindow::keyReleaseEvent(QKeyEvent* event) {
    OutputWindow_KeyUp(form_, vbKeyCode(event->key()));
}

void OutputWindow::mouseMoveEvent(QMouseEvent*) {
    OutputWindow_MouseMove(form_);
}

void OutputWindow::closeEvent(QCloseEvent* event) {
    // The window belongs to its level; closing it is ending the listing.
    core::state().BreakFlag = -1;
    core::state().PendingKeyCode = key_code::Escape;
    // During a page wait it is "Beenden".
    if (core::state().WaitActive) HandleOutputKey(27, 0);
    // Ignoring the event keeps the window open. It is destroyed when the model releases its view.
    event->ignore();
}

void OutputWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first level covers the main window, which is hidden beneath it; a dialog that the command
    // opens at once may take the activation that would hide it.
    RunGuarded(QStringLiteral("MainWindow"), [] {
        if (core::state().OutputWindowDepth == 1) HideMainWindowOnFirstLevel();
    });
}

bool OutputWindow::event(QEvent* event) {
    // Every handler of the window (paint, keys, mouse, close) runs from here, under the guard.
    bool result = true;
    // If the guard ends the lambda before result is assigned, the event counts as handled.
    RunGuarded(QStringLiteral("MainWindow"), [&] {
        if (event->type() == QEvent::WindowActivate) OutputWindow_Activate(form_);
        result = QWidget::event(event);
    });
    return result;
}

// Here the preset true means more than in event(): when the guard cuts the handler short, the
// watched widget does not receive the event at all.
bool OutputWindow::eventFilter(QObject* watched, QEvent* event) {
    bool result = true;
    RunGuarded(QStringLiteral("MainWindow"), [&] { result = filterEvent(watched, event); });
    return result;
}

// Passes events of the pop-up box, the arrow buttons and the output boxes to their handlers. It
// returns false for them, so the widgets still process the event themselves; a button, for
// instance, needs its press to emit clicked.
bool OutputWindow::filterEvent(QObject* watched, QEvent* event) {
    if (watched == xplain_ && event->type() == QEvent::MouseMove) {
        XPlain_MouseMove(form_);
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        if (watched != arrows_[static_cast<size_t>(i)]) continue;
        const int16_t index = static_cast<int16_t>(i);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                Arrow_MouseDown(form_, index, shiftValue(static_cast<QMouseEvent*>(event)->modifiers()));
                break;
            case QEvent::MouseMove:
                Arrow_MouseMove(form_, index,
                                twips(static_cast<int>(static_cast<QMouseEvent*>(event)->position().x())));
                break;
            case QEvent::FocusIn:
                // A click gives the focus before the button sees its press: the focus is the
                // click's, no move between the arrows, so one click on "Beenden" ends the listing.
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                    form_.ArrowMouseDown = true;
                Arrow_GotFocus(form_, index);
                break;
            case QEvent::KeyPress:
                Arrow_KeyDown(form_, index, vbKeyCode(static_cast<QKeyEvent*>(event)->key()));
                break;
            case QEvent::KeyRelease:
                Arrow_KeyUp(form_, index, vbKeyCode(static_cast<QKeyEvent*>(event)->key()));
                break;
            default:
                break;
        }
        return false;
    }
    // A box keeps its picture (as with AutoRedraw), so its own paints are no loss to repaint.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        // Empty entries in boxes_ are null and never match, because the watched object is not
        // null.
        if (watched != boxes_[i]) continue;
        const int16_t index = static_cast<int16_t>(i);
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                // The position is cut to whole pixels before the conversion, so 12.7 counts as
                // pixel 12.
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                OutputBox_MouseDown(form_, index, twips(static_cast<int>(at.x())),
                                    twips(static_cast<int>(at.y())));
                break;
            }
            // A plain widget has no click signal, so the release stands for the click: first
            // MouseUp, then Click.
            case QEvent::MouseButtonRelease:
                OutputBox_MouseUp(form_, index);
                OutputBox_Click(form_, index);
                break;
            case QEvent::MouseButtonDblClick:
                OutputBox_DblClick(form_, index);
                break;
            case QEvent::MouseMove:
                OutputBox_MouseMove(form_, index);
                break;
            case QEvent::KeyPress:
                OutputBox_KeyDown(form_, index, vbKeyCode(static_cast<QKeyEvent*>(event)->key()));
                break;
            default:
                break;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// The model owns its window: view is a shared pointer to void whose deleter restores the type, so
// the model needs no knowledge of Qt. The window has no Qt parent that would delete it as well.
// The depth is not used.
std::shared_ptr<FormControls> createOutputWindow(int16_t) {
    std::shared_ptr<FormControls> form = makeOutputWindowControls();
    auto* window = new OutputWindow(*form);
    form->view = std::shared_ptr<void>(window, [](void* w) { delete static_cast<OutputWindow*>(w); });
    return form;
}

void installOutputWindows() {
    outputWindowHooks().CreateOutputWindow = [](int16_t depth) { return createOutputWindow(depth); };
}

}  // namespace numaris::shell::ui
