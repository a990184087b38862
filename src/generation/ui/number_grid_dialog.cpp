/*
 * Shows a NumberGridController as a window: number fields or preferred-number boxes, the grid of
 * cells, and the stake, weeks and extra-lottery entries. The constructor creates the widgets under
 * the names of the controller's control table, and refresh() then copies the controller's state
 * into them. Input goes to a controller method inside guard(); afterEvent() follows where the
 * display or the focus may have changed, and the window closes once the controller is hidden or
 * answers with a closing move. updating_ stops refresh() from being taken for input, and closing_
 * stops a second close. Long runs report through a progress bar or through a box shared in
 * serviceState().
 */
#include "generation/ui/number_grid_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "core/state.h"
#include "generation/state.h"
#include "generation/tip_check.h"
#include "platform/font_map.h"
#include "platform/qt/qt_interaction.h"
#include "platform/qt/screen_surface.h"
#include "platform/surface_metrics.h"
#include "shell/error_guard.h"
#include "shell/ui/dialog_place.h"
#include "shell/ui/output_window.h"
#include "systems/state.h"

namespace numaris::generation::ui {

namespace {

using core::ControlProp;
using core::indexed;
using shell::ui::fromBgr;

// Callers read locals such as `done`, `move` and `consumed` afterwards. They are preset to
// "nothing happened", so a handler that does not get as far as its assignment neither closes the
// window nor swallows a key.
void guard(const std::function<void()>& handler) {
    shell::RunGuarded(QStringLiteral("VorzugsStandardZahlen"), handler);
}

int px(int twips) {
    return platform::twipsToPixels(twips);
}

// The form's key as the key table names it (Windows key codes).
int16_t keyCode(const QKeyEvent* e) {
    // Plus and minus have different Windows codes on the numeric pad (107, 109) and on the main
    // keys (187, 189), but Qt reports one key for both, so the modifier has to tell them apart.
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return core::keys::Enter;
        case Qt::Key_Up:
            return core::keys::Up;
        case Qt::Key_Down:
            return core::keys::Down;
        case Qt::Key_PageUp:
            return core::keys::PageUp;
        case Qt::Key_PageDown:
            return core::keys::PageDown;
        case Qt::Key_Escape:
            return core::keys::Esc;
        case Qt::Key_Plus:
            return pad ? 107 : 187;
        case Qt::Key_Minus:
            return pad ? 109 : 189;
        default:
            // 0 marks a key the controller is not asked about; eventFilter() then leaves it to the
            // widget as ordinary typing.
            return 0;
    }
}

// An index "Name(i)" back from the control's name.
int indexOf(const QString& name) {
    // For "ZahlFeld(12)" section() gives "12)", chopped(1) removes the bracket and the result is
    // 12. The name must contain an index in brackets; eventFilter() checks the prefix before it
    // calls this.
    return name.section(QLatin1Char('('), 1).chopped(1).toInt();
}

// A control without a ForeColor in the table keeps the colour it has. The caller picks the palette
// role, since different widgets draw their text with different ones.
void foreColour(QWidget* w, const core::ControlTable& t, const QString& name, QPalette::ColorRole role) {
    const QVariant f = t.get(name, ControlProp::ForeColor);
    if (!f.isValid()) return;
    QPalette pal = w->palette();
    pal.setColor(role, fromBgr(f.toInt()));
    w->setPalette(pal);
}

// A grid cell: its number, and over it the cross of a chosen number (the diagonals of a square of
// half the cell, centred).
class GridCell : public QPushButton {
  public:
    using QPushButton::QPushButton;
    void setCross(bool on, const QColor& colour) {
        // refresh() calls this for each cell after every event, so an unchanged cell must not ask
        // for a repaint.
        if (on == cross_ && colour == colour_) return;
        cross_ = on;
        colour_ = colour;
        update();
    }
    // The highlight of the number being edited; invalid: the normal colour.
    void setBack(const QColor& colour) {
        if (colour == back_) return;
        back_ = colour;
        update();
    }
    QColor back() const { return back_; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The painter is a temporary that ends with this statement: the base class opens its own
        // painter next, and two cannot be active on one widget. The fill comes first so that the
        // number is drawn over it; the cells are made flat, so the button does not cover it with a
        // face of its own.
        if (back_.isValid()) QPainter(this).fillRect(rect(), back_);
        QPushButton::paintEvent(event);
        if (!cross_) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour_, kCrossPenWidth));
        // In a cell of 40 x 30 pixels the side is 15 and the square starts at (12.5, 7.5), so the
        // cross stays square and centred in an oblong cell.
        const double side = std::min(width(), height()) / 2.0;
        const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        p.drawLine(square.topLeft(), square.bottomRight());
        p.drawLine(square.topRight(), square.bottomLeft());
    }

  private:
    bool cross_ = false;
    QColor colour_, back_;
};

}  // namespace

// The controller is held by reference and must outlive the window. The order of construction
// matters: frames are looked up by name as parents for later controls, siblings made later lie in
// front, and refresh() needs the single fields to exist.
NumberGridDialog::NumberGridDialog(NumberGridController& controller, QWidget* parent)
    : ControlTableDialog("VorzugsStandardZahlen", parent), controller_(controller) {
    setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const core::ControlTable& t = controller_.controls();
    const auto frame = [&](const QString& name, QWidget* in) {
        auto* g = new QGroupBox(t.caption(name), in);
        keep(g, name, false);
        return g;
    };
    // Frames first, so that the controls placed over them lie in front.
    for (const char* f :
         {"VorzugFrameGraphic", "VorzugFrameNumeric(0)", "VorzugFrameNumeric(1)", "SpielFrame",
          "EinsatzfaktorFrame", "DurationFrame", "RangeFrame", "SuperFrame", "Spiel77Frame"})
        frame(QString::fromLatin1(f), this);
    const int positions = controller_.positionCount();
    const bool preferred = controller_.mode() == GridMode::PreferredNumbers;
    if (preferred) {
        QWidget* box = control(indexed(QStringLiteral("VorzugFrameNumeric"), 0));
        // Numbers count from 1 and control names from 0, so number 49 is "Vorzugzahl(48)". The
        // grid has at most 49 numbers, even if HighestNumber is greater.
        for (int n = 1; n <= core::state().HighestNumber && n <= 49; ++n) {
            const QString name = indexed(QStringLiteral("Vorzugzahl"), n - 1);
            auto* c = new QCheckBox(t.caption(name), box);
            keep(c, name, false);
            // Unlike clicked, toggled also fires when refresh() calls setChecked(); without the
            // updating_ test each refresh would report its own changes as choices of the person.
            connect(c, &QCheckBox::toggled, this, [this, n](bool on) {
                if (updating_) return;
                guard([&] { controller_.preferredToggled(n, on); });
            });
        }
    } else {
        // Fields are appended in order, so fields_[i] belongs to position i. With preferred
        // numbers this loop does not run and fields_ stays empty.
        for (int i = 0; i < positions; ++i) {
            auto* label = new QLabel(t.caption(indexed(QStringLiteral("ZahlText"), i)), this);
            keep(label, indexed(QStringLiteral("ZahlText"), i), false);
            auto* panel = new QFrame(this);
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            keep(panel, indexed(QStringLiteral("ZahlPanel"), i), false);
            auto* field = new QLineEdit(this);
            field->setFrame(false);
            field->setAlignment(Qt::AlignCenter);
            field->setMaxLength(64);
            keep(field, indexed(QStringLiteral("ZahlFeld"), i));
            label->setBuddy(field);
            fields_.push_back(field);
            connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                if (updating_) return;
                guard([&] { controller_.fieldChanged(i, text); });
                afterEvent();
            });
        }
    }
    // The cells exist in both modes. cells_[n - 1] shows number n, which refresh() relies on when
    // it reads the controller's rows.
    for (int n = 1; n <= core::state().HighestNumber && n <= 49; ++n) {
        const QString name = indexed(QStringLiteral("Vzahl"), n - 1);
        auto* cell = new GridCell(t.caption(name), this);
        cells_.push_back(cell);
        // A click on a cell must leave the focus in the field being edited.
        cell->setFocusPolicy(Qt::NoFocus);
        cell->setFlat(true);
        keep(cell, name, false);
        connect(cell, &QPushButton::clicked, this, [this, n] {
            guard([&] { controller_.cellClicked(n); });
            afterEvent();
        });
    }
    // The game number, the stake factor and the run weeks, each inside its frame.
    const auto single = [&](const char* frameName, const char* labelName, const char* fieldName, bool spin,
                            QLineEdit*& out) {
        QWidget* in = control(QString::fromLatin1(frameName));
        QLabel* label = nullptr;
        if (labelName) {
            label = new QLabel(t.caption(QString::fromLatin1(labelName)), in);
            keep(label, QString::fromLatin1(labelName), false);
        }
        out = new QLineEdit(in);
        out->setAlignment(Qt::AlignCenter);
        keep(out, QString::fromLatin1(fieldName));
        // The label's access key ("&Wochen") goes to its field instead of showing its "&".
        if (label) label->setBuddy(out);
        if (!spin) return;
        for (int step : {1, -1}) {
            auto* b = new QToolButton(in);
            b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
            b->setFocusPolicy(Qt::NoFocus);
            // The arrows are not registered with keep(); refresh() finds them again by the field's
            // name plus "Up" or "Down" and places them itself.
            b->setObjectName(QString::fromLatin1(fieldName) +
                             (step > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
            // The handler keeps the bare pointer fieldName, not a copy of the text, so the name
            // passed in must outlast the window, as a string literal does.
            connect(b, &QToolButton::clicked, this, [this, fieldName, step] {
                guard([&] {
                    if (QLatin1String(fieldName) == QLatin1String("EinsatzfaktorFeld"))
                        controller_.stakeSpin(step);
                    else
                        controller_.weeksSpin(step);
                });
                afterEvent();
            });
        }
    };
    single("SpielFrame", "SpielText(0)", "SpielFeld", false, game_);
    keep(new QLabel(t.caption(QStringLiteral("SpielText(1)")), control(QStringLiteral("SpielFrame"))),
         QStringLiteral("SpielText(1)"), false);
    single("EinsatzfaktorFrame", "EinsatzfaktorLabel", "EinsatzfaktorFeld", true, stake_);
    single("DurationFrame", "DurationLabel", "DurationFeld", true, weeks_);
    // These connections can only follow the calls of single(), which set stake_, weeks_ and game_.
    connect(stake_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (updating_) return;
        guard([&] { controller_.stakeChanged(text); });
        afterEvent();
    });
    connect(weeks_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (updating_) return;
        guard([&] { controller_.weeksChanged(text); });
        afterEvent();
    });
    // The game number is merely stored while it is typed; the controller hears of the finished
    // entry when the field loses the focus.
    connect(game_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!updating_) controller_.gameField().Text = text;
    });
    // The scope and sort options, the extra lotteries, the Superzahl fields.
    QWidget* range = control(QStringLiteral("RangeFrame"));
    for (int i = 0; i < 2; ++i) {
        const QString name = indexed(QStringLiteral("RangeOption"), i);
        auto* r = new QRadioButton(t.caption(name), range);
        keep(r, name, false);
        connect(r, &QRadioButton::clicked, this, [this, i] {
            if (updating_) return;
            guard([&] { controller_.rangeOptionClicked(i); });
            afterEvent();
        });
    }
    keep(new QCheckBox(t.caption(QStringLiteral("SortOption")), range), QStringLiteral("SortOption"), false);
    QWidget* extra = control(QStringLiteral("Spiel77Frame"));
    QWidget* superFrame = control(QStringLiteral("SuperFrame"));
    // Each pass builds one extra lottery's option, label and field and, beside them in the other
    // frame, the Superzahl label and field with the same index.
    for (int i = 0; i < 2; ++i) {
        const QString option = indexed(QStringLiteral("Spiel77Option"), i);
        auto* o = new QCheckBox(t.caption(option), extra);
        keep(o, option, false);
        connect(o, &QCheckBox::toggled, this, [this, option](bool on) {
            if (!updating_) controller_.controls().setChecked(option, on);
        });
        auto* e = new QLineEdit(controller_.extraField(i).Text, extra);
        auto* extraLabel = new QLabel(t.caption(indexed(QStringLiteral("Spiel77Text"), i)), extra);
        extraLabel->setBuddy(e);
        keep(extraLabel, indexed(QStringLiteral("Spiel77Text"), i), false);
        keep(e, indexed(QStringLiteral("Spiel77Feld"), i));
        // The typed text goes straight into the model without a refresh, so that a later refresh()
        // finds both texts equal and leaves the cursor alone.
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!updating_) controller_.extraField(i).Text = text;
        });
        auto* s = new QLineEdit(controller_.superField(i).Text, superFrame);
        auto* superLabel = new QLabel(t.caption(indexed(QStringLiteral("SuperText"), i)), superFrame);
        superLabel->setBuddy(s);
        keep(superLabel, indexed(QStringLiteral("SuperText"), i), false);
        s->setMaxLength(1);
        s->setAlignment(Qt::AlignCenter);
        keep(s, indexed(QStringLiteral("SuperFeld"), i));
        connect(s, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!updating_) controller_.superField(i).Text = text;
        });
    }
    auto* lock = new QCheckBox(t.caption(QStringLiteral("StandardIgnoreOption")), this);
    keep(lock, QStringLiteral("StandardIgnoreOption"), false);
    connect(lock, &QCheckBox::toggled, this, [this](bool on) {
        if (!updating_) controller_.controls().setChecked(QStringLiteral("StandardIgnoreOption"), on);
    });
    keep(new QCheckBox(t.caption(QStringLiteral("FilterOption")), this), QStringLiteral("FilterOption"),
         false);
    // The button column.
    auto* ok = new QPushButton(t.caption(QStringLiteral("OkButton")), this);
    keep(ok, QStringLiteral("OkButton"));
    // With default and auto-default off, Enter does not press Ok by itself. It reaches the
    // controller through keyCode() and keyDown(), which decides what it means in the current
    // field.
    ok->setDefault(false);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        bool done = false;
        // `done` closes the window at once. Otherwise it stays open unless the controller has
        // hidden itself meanwhile, which closeIfHidden() turns into a close.
        guard([&] { done = controller_.okClicked(); });
        afterEvent();
        if (done)
            accept();
        else
            closeIfHidden();  // a listing on the screen hides the editor for its caller
    });
    for (const char* b : kGridButtons) {
        const QString name = QString::fromLatin1(b);
        auto* button = new QPushButton(t.caption(name), this);
        button->setAutoDefault(false);
        keep(button, name, false);
        // Esc is wired apart from the other buttons because reject() already tells the controller;
        // sending it through buttonClicked() as well would report it twice.
        if (name == QLatin1String("EscButton"))
            connect(button, &QPushButton::clicked, this, [this] { reject(); });
        else if (name == QLatin1String("DeleteButton"))
            connect(button, &QPushButton::pressed, this, [this] {
                // The Ctrl key is read at the press, which Qt signals before the click, so the
                // value is in the store when buttonClicked() runs, even if Ctrl is released in
                // between.
                controller_.store.DeleteCtrlDown = QApplication::keyboardModifiers() & Qt::ControlModifier;
            });
        else if (name == QLatin1String("DoubleButton"))
            connect(button, &QPushButton::pressed, this, [this] {
                controller_.store.DoubleCtrlDown = QApplication::keyboardModifiers() & Qt::ControlModifier;
            });
        if (name != QLatin1String("EscButton"))
            connect(button, &QPushButton::clicked, this, [this, name] {
                guard([&] { controller_.buttonClicked(name); });
                afterEvent();
                closeIfHidden();
            });
    }
    // The keypad: its keys never take the focus from the field they type into.
    if (controller_.flags().KeypadUsed) {
        const core::Keypad& pad = controller_.keypad();
        auto* calc = new QFrame(this);
        calc->setFrameShape(QFrame::Box);
        calc->setObjectName(QStringLiteral("CalcFrame"));
        calc->setGeometry(px(pad.frame.left), px(pad.frame.top), px(pad.frame.width), px(pad.frame.height));
        for (int k = 0; k < core::kKeypadKeyCount; ++k) {
            const core::KeypadKey& key = pad.keys[size_t(k)];
            if (!key.visible) continue;
            auto* b = new QPushButton(key.caption, calc);
            b->setObjectName(indexed(QStringLiteral("Digit"), k));
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            b->setGeometry(px(key.place.left), px(key.place.top), px(key.place.width), px(key.place.height));
            keys_.insert(k, b);
            // pressed comes before clicked, so keypadDown(k) precedes keypadClick(k); the display
            // follows only after the click.
            connect(b, &QPushButton::pressed, this, [this, k] { controller_.keypadDown(k); });
            connect(b, &QPushButton::clicked, this, [this, k] {
                guard([&] { controller_.keypadClick(k); });
                afterEvent();
            });
        }
    }
    // The output options of an own system's listing, in front of the controls they cover.
    auto* options = new QGroupBox(t.caption(QStringLiteral("OptionFrame")), this);
    keep(options, QStringLiteral("OptionFrame"), false);
    options->setAutoFillBackground(true);  // it covers the fields and cells behind it
    for (int i = 0; i < 2; ++i) {
        const QString name = indexed(QStringLiteral("OutputOption"), i);
        auto* box = new QCheckBox(t.caption(name), options);
        keep(box, name);
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.controls().setChecked(name, on);
        });
    }
    auto* explain = new QLabel(t.caption(QStringLiteral("OptionExplain")), options);
    explain->setWordWrap(true);
    keep(explain, QStringLiteral("OptionExplain"), false);
    // The tip check's output box: the table is drawn again on the window's own surface.
    if (controller_.XPlainBox) {
        const QString name = QStringLiteral("XPlain");
        shell::PictureBox place;
        place.left = t.get(name, ControlProp::Left).toInt();
        place.top = t.get(name, ControlProp::Top).toInt();
        place.width = t.get(name, ControlProp::Width).toInt();
        place.height = t.get(name, ControlProp::Height).toInt();
        // A place of zero size would give the box an empty surface, so each side is at least one
        // pixel.
        auto* box = new shell::ui::BoxView(this, std::max(px(place.width), 1), std::max(px(place.height), 1));
        box->setObjectName(name);
        box->follow(place);
        // The controller's box is exchanged for this window's surface before AttachTipCheckBox()
        // is called, because that call receives nothing but the controller and has to find the new
        // surface there.
        controller_.XPlainBox = box->surface();
        guard([&] { AttachTipCheckBox(controller_); });
        auto* bar = new QProgressBar(this);
        // The range matches the clamp used wherever the bar is set: a progress value of 130 shows
        // as 100, a negative one as 0.
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        keep(bar, QStringLiteral("StatusBar95"), false);
        progress_ = bar;
        // The test runs inside the click: the bar is painted at once.
        controller_.progressShown = [this] {
            progress_->setValue(std::clamp(systems::state().ProgressBarValue, 0, 100));
            progress_->repaint();
        };
    }
    if (!controller_.XPlainBox) {
        // A system generation run from this window writes its progress into a box centred on it;
        // the run holds the event loop, so the box follows the model by a timer.
        core::ProgressBox& p = serviceState().GridProgressBox;
        p.box = shell::PictureBox{};
        p.box.visible = false;
        // The run sets the width by its text and draws before the box follows: room enough first.
        p.box.width = 8000;
        p.box.height = 1300;
        p.formWidth = t.get(QString(), ControlProp::Width).toInt();
        p.formHeight = t.get(QString(), ControlProp::Height).toInt();
        p.hasButton = true;
        progressBox_ = new shell::ui::BoxView(this, px(8000), px(p.box.height));
        progressBox_->setObjectName(QStringLiteral("XPlain"));
        progressBox_->surface()->setFontName(QStringLiteral("MS Sans Serif"));
        progressBox_->surface()->setFontSize(8.25);
        progressBox_->surface()->setFontBold(true);
        // Its colours now, so that following the model later does not clear what the run drew.
        progressBox_->follow(p.box);
        // From here on a run draws directly on this window's surface, so the pointer must not
        // outlast the window; the destructor resets the box.
        p.box.surface = progressBox_->surface();
        progressEsc_ = new QPushButton(QStringLiteral("&Abbrechen"), progressBox_);
        progressEsc_->setObjectName(QStringLiteral("XPlainEscButton"));
        progressEsc_->setAutoDefault(false);
        // The click only raises a flag; the run stops when it looks at it.
        connect(progressEsc_, &QPushButton::clicked, this, [] { core::state().AbortRequested = -1; });
        progressTimer_ = new QTimer(this);
        progressTimer_->setInterval(30);
        connect(progressTimer_, &QTimer::timeout, this, [this] { followProgressBox(); });
        progressTimer_->start();
    }
    // Lets the controller ask for a redraw outside the handlers. A call during refresh() is
    // dropped, because a nested refresh() would clear updating_ while the outer one is still
    // writing.
    controller_.changed = [this] {
        if (!updating_ && !closing_) refresh();
    };
    refresh();
    // Comes after the first refresh(), when the widgets already agree with the controller's state.
    controller_.markShownState();
}

// Runs on each timer tick, every 30 ms. Place and button are copied only while the model is
// visible; the visibility itself is copied each time, so the box disappears at the first tick
// after the run hides it.
void NumberGridDialog::followProgressBox() {
    if (!progressBox_) return;
    const core::ProgressBox& p = serviceState().GridProgressBox;
    if (p.box.visible) {
        progressBox_->follow(p.box);
        // A run that sets no caption leaves the button with its standard text instead of a blank
        // one.
        progressEsc_->setText(p.button.caption.isEmpty() ? QStringLiteral("&Abbrechen") : p.button.caption);
        progressEsc_->setGeometry(px(p.button.left), px(p.button.top), px(p.button.width),
                                  px(p.button.height));
        progressEsc_->setVisible(p.hasButton);
        progressBox_->raise();
    }
    progressBox_->setVisible(p.box.visible);
}

// The controller lives on after the window, and both callbacks capture `this`; a call after this
// point would reach a destroyed window.
NumberGridDialog::~NumberGridDialog() {
    controller_.changed = nullptr;
    controller_.progressShown = nullptr;
    // The box's surface goes with the window.
    if (progressBox_) serviceState().GridProgressBox.box = shell::PictureBox{};
}

// Gives null for a position out of range, and for any position when the window shows preferred
// numbers, since fields_ is empty then.
QLineEdit* NumberGridDialog::numberField(int i) const {
    return i >= 0 && i < int(fields_.size()) ? fields_[size_t(i)] : nullptr;
}

// Copies the controller's state to the widgets in one pass and does not move the focus; that is
// left to syncFocus(). updating_ is simply cleared at the end, not counted, so calls must not be
// nested.
void NumberGridDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = controller_.controls();
    // Places come first, because the spin arrows at the end are set beside the new geometry of
    // their fields.
    shell::ui::applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        const QVariant enabled = t.get(name, ControlProp::Enabled);
        // A control without an Enabled entry in the table keeps its present state.
        if (enabled.isValid()) w->setEnabled(enabled.toBool());
        const QString caption = t.caption(name);
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(caption);
            foreColour(g, t, name, QPalette::WindowText);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(caption);
            foreColour(l, t, name, QPalette::WindowText);
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setText(caption);
            c->setChecked(t.checked(name));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            r->setText(caption);
            r->setChecked(t.checked(name));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(caption);
        }
    }
    for (int i = 0; i < int(fields_.size()); ++i) {
        const core::EntryField& m = controller_.numberField(i);
        shell::ui::showEntryField(fields_[size_t(i)], m, control(indexed(QStringLiteral("ZahlPanel"), i)), m);
    }
    for (size_t k = 0; k < cells_.size(); ++k) {
        // The controller's rows are indexed by the number itself, from 1, while cells_ starts at
        // 0: cells_[0] shows CrossedNumbers[1].
        const size_t n = k + 1;
        // GridCell has no Q_OBJECT macro, so qobject_cast could not identify it.
        if (auto* cell = dynamic_cast<GridCell*>(cells_[k])) {
            cell->setCross(controller_.Rows.CrossedNumbers[n], fromBgr(controller_.Rows.CrossColor[n]));
            // 0 stands for "no highlight" and becomes an invalid colour, which paintEvent() skips.
            // Pure black, also 0, can therefore not serve as a highlight.
            const int32_t back = controller_.Rows.CellBackColor[n];
            cell->setBack(back != 0 ? fromBgr(back) : QColor());
        }
    }
    const auto showSingle = [&](QLineEdit* w, const core::EntryField& m) {
        // Rewriting an equal text would throw the cursor to the end while the person types. The
        // selection is touched only if the model asks for one.
        if (w->text() != m.Text) w->setText(m.Text);
        if (m.SelLength > 0) w->setSelection(m.SelStart, m.SelLength);
    };
    showSingle(stake_, controller_.stakeField());
    showSingle(weeks_, controller_.weeksField());
    showSingle(game_, controller_.gameField());
    for (int i = 0; i < 2; ++i) {
        if (auto* e = qobject_cast<QLineEdit*>(control(indexed(QStringLiteral("Spiel77Feld"), i))))
            showSingle(e, controller_.extraField(i));
        if (auto* s = qobject_cast<QLineEdit*>(control(indexed(QStringLiteral("SuperFeld"), i))))
            showSingle(s, controller_.superField(i));
    }
    if (progress_) progress_->setValue(std::clamp(systems::state().ProgressBarValue, 0, 100));
    // The keypad frame is not among the registered controls, so its visibility is set here. There
    // is none to find if the keypad was not in use at construction.
    if (auto* calc = findChild<QFrame*>(QStringLiteral("CalcFrame"), Qt::FindDirectChildrenOnly))
        calc->setVisible(t.visible(QStringLiteral("CalcFrame")));
    if (QWidget* options = control(QStringLiteral("OptionFrame")); options && options->isVisible())
        options->raise();
    // The spin arrows beside their fields.
    for (QLineEdit* f : {stake_, weeks_}) {
        // QRect::right() is the last pixel inside the field, hence the + 1. For a field at top 10
        // with height 21 the upper arrow takes 10 pixels from 10 and the lower one 11 from 20, so
        // an odd height leaves no gap.
        const QRect g = f->geometry();
        if (auto* up = f->parentWidget()->findChild<QToolButton*>(f->objectName() + QStringLiteral("Up")))
            up->setGeometry(g.right() + 1, g.top(), 16, g.height() / 2);
        if (auto* down = f->parentWidget()->findChild<QToolButton*>(f->objectName() + QStringLiteral("Down")))
            down->setGeometry(g.right() + 1, g.top() + g.height() / 2, 16, g.height() - g.height() / 2);
    }
    updating_ = false;
}

// Moves the focus to the control the controller names. updating_ is set during the move so that
// eventFilter() does not report it back as a change by the person. If the target already has the
// focus nothing happens, which spares the selection and the cursor.
void NumberGridDialog::syncFocus() {
    QWidget* target = control(controller_.focusControl());
    if (!target || !target->isVisible() || QApplication::focusWidget() == target) return;
    updating_ = true;
    target->setFocus(Qt::OtherFocusReason);
    updating_ = false;
    if (auto* e = qobject_cast<QLineEdit*>(target)) e->selectAll();
}

void NumberGridDialog::afterEvent() {
    // The refresh must come first: it can make the target visible, and syncFocus() passes over an
    // invisible one.
    refresh();
    syncFocus();
}

// Turns the controller's hidden state into the end of the dialog, with okPressed() choosing the
// result. QDialog::reject() is used because the override would send escClicked() to a controller
// that has already finished.
void NumberGridDialog::closeIfHidden() {
    if (!controller_.hidden() || closing_) return;
    closing_ = true;
    if (controller_.okPressed())
        accept();
    else
        QDialog::reject();
}

void NumberGridDialog::showEvent(QShowEvent* event) {
    ControlTableDialog::showEvent(event);
    guard([&] {
        // The index is ignored, since syncFocus() asks the controller for its focus control by
        // name. The callback is set only here because syncFocus() does nothing until the controls
        // are visible.
        controller_.focusField = [this](int) { syncFocus(); };
        if (controller_.myTimerArmed()) controller_.startMyTimer();
    });
    afterEvent();
}

// The controller decides: the window closes only if it is hidden after escClicked(). With closing_
// set the call returns at once, so the controller does not get a second Esc.
void NumberGridDialog::reject() {
    if (closing_) return;
    guard([&] { controller_.escClicked(); });
    // Esc over the output options only hides them.
    if (!controller_.hidden()) {
        afterEvent();
        return;
    }
    closing_ = true;
    QDialog::reject();
}

// The close box: accept() and reject() close without a close event, so this is the person's.
void NumberGridDialog::closeEvent(QCloseEvent* event) {
    // Qt must not close the window by itself; it ends below through accept() or reject(), or stays
    // open when the controller answers None.
    event->ignore();
    if (closing_) return;
    GridMove move = GridMove::None;
    guard([&] { move = controller_.closeBoxClicked(); });
    if (move == GridMove::None) {
        afterEvent();
        return;
    }
    closing_ = true;
    if (move == GridMove::Ok)
        accept();
    else
        QDialog::reject();
}

// Reports focus changes and special keys of the watched controls to the controller. Events still
// go on to the base class afterwards, unless the controller has consumed a key.
bool NumberGridDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return ControlTableDialog::eventFilter(watched, event);
    const QString name = w->objectName();
    const bool number = name.startsWith(QLatin1String("ZahlFeld("));
    // Focus moves made by syncFocus() or caused by refresh() run with updating_ set and are not
    // reported.
    if (event->type() == QEvent::FocusIn && !updating_) {
        guard([&] {
            if (number)
                controller_.fieldFocus(indexOf(name));
            else
                controller_.focusByName(name);
        });
        // Only refresh(), not afterEvent(): moving the focus while Qt is still changing it could
        // send it back and forth.
        refresh();
    } else if (event->type() == QEvent::FocusOut && !updating_) {
        guard([&] {
            if (number)
                controller_.fieldLostFocus(indexOf(name));
            else if (w == stake_ || w == weeks_ || w == game_)
                controller_.singleFieldLostFocus();
            else if (name.startsWith(QLatin1String("Spiel77Feld(")) ||
                     name.startsWith(QLatin1String("SuperFeld(")))
                controller_.extraFieldLostFocus();
        });
        refresh();
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int16_t code = keyCode(key);
        if (code != 0) {
            bool consumed = false;
            GridMove move = GridMove::None;
            guard([&] { move = controller_.keyDown(code, consumed); });
            afterEvent();
            // Ok closes only if the controller is also hidden. An Ok that leaves it visible falls
            // to closeIfHidden(), which then does nothing, so the window stays open.
            if (move == GridMove::Ok && controller_.hidden()) {
                closing_ = true;
                accept();
            } else if (move == GridMove::Esc) {
                closing_ = true;
                // The controller has answered Esc itself, so the override with its escClicked() is
                // bypassed.
                QDialog::reject();
            } else {
                closeIfHidden();
            }
            // A key the controller did not use still reaches the widget, so that Up or Enter can
            // have its normal effect there.
            if (consumed) return true;
        }
    }
    return ControlTableDialog::eventFilter(watched, event);
}

platform::Reply presentNumberGridDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    NumberGridController* grid = numberGridOf(prompt);
    // Without a controller in the prompt the default reply goes back and no window is opened.
    if (!grid) return reply;
    NumberGridDialog dialog(*grid);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    // The prompt's value is returned unchanged; what the person entered stays in the controller,
    // where the caller finds it.
    reply.value = prompt.value;
    return reply;
}

// Prompts with this dialog name are answered by presentNumberGridDialog(); the name must stay the
// same as the one the callers ask for.
void registerNumberGridDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QStringLiteral("VorzugsStandardZahlen"), presentNumberGridDialog);
}

}  // namespace numaris::generation::ui
