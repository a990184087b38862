/*
 * Shows the pages of a SystemParameterForm and passes keys, clicks, edits and focus changes to it.
 * The form holds the state: an event first copies the field's text and caret to the model with
 * toModel(), then calls the form, and refresh() or fromModel() writes the outcome back to the
 * widgets. fieldOf_ links the line edits to their model fields, and updating_ keeps the dialog's
 * own writes from being taken for input. Once the form is hidden, the handlers pass it no further
 * edits or clicks. The constructor builds all pages at once; later only visibility and contents
 * change.
 */
#include "core/ui/sysparam_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "core/entry_field.h"
#include "core/state.h"
#include "core/ui/money_edit.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/ui/dialog_place.h"

namespace numaris::core::ui {

namespace {

int px(int32_t twips) {
    return platform::twipsToPixels(twips);
}

QRect px(const Rect& r) {
    return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

// Colours are stored with red in the lowest byte.
QColor colorOf(int32_t c) {
    // Unsigned, so that the shifts bring in no sign bits; the top byte is ignored. 0x0080FF gives
    // red 255, green 128 and blue 0.
    const auto u = static_cast<uint32_t>(c);
    return {int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF)};
}

// Both text roles are set because control and style decide which of them a caption is drawn with.
void setFore(QWidget* w, int32_t color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colorOf(color));
    p.setColor(QPalette::ButtonText, colorOf(color));
    w->setPalette(p);
}

// These are twips like the places the form gives; px() turns them into pixels.
constexpr int32_t kTabHeight = 345;
constexpr int32_t kBoxHeight = 255;
constexpr int32_t kNumberFrameWidth = 960, kNumberFrameHeight = 360;
constexpr int32_t kWeeksFrameWidth = 1080;

// The Windows key code the form's key handler knows; -1 for keys it never sees (focus moves,
// Esc, modifiers, accelerators, function keys), 255 for any other key.
int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    const bool pad = (e->modifiers() & Qt::KeypadModifier) != 0;
    // Combinations with Alt, Ctrl or Meta are left to Qt, so shortcuts such as the captions'
    // accelerators keep working. Shift is not tested: a letter gives the same code with or without
    // it.
    if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return -1;
    // The 5 gives Digit0 + 5 in the main row and Pad0 + 5 on the number pad.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return (pad ? keys::Pad0 : keys::Digit0) + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    switch (k) {
        case Qt::Key_Backspace:
            return keys::Backspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Enter;
        case Qt::Key_Left:
            return keys::Left;
        case Qt::Key_Up:
            return keys::Up;
        case Qt::Key_Right:
            return keys::Right;
        case Qt::Key_Down:
            return keys::Down;
        case Qt::Key_Delete:
            return keys::Delete;
        case Qt::Key_Slash:
            return keys::Slash;
        case Qt::Key_Comma:
            // The decimal key of the number pad sends a comma or a period depending on the
            // keyboard layout; both become the same code.
            return pad ? keys::PadDecimal : keys::Comma;
        case Qt::Key_Period:
            return pad ? keys::PadDecimal : keys::Period;
        case Qt::Key_NumLock:
            return keys::NumLock;
        case Qt::Key_Space:
            return keys::Space;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return -1;
        default:
            // Other keys still have to reach the form, so they get 255 and not -1, which
            // keyPress() would pass over.
            return (k >= Qt::Key_F1 && k <= Qt::Key_F35) ? -1 : 255;
    }
}

// The arrows take no focus themselves, and a held button keeps stepping.
QToolButton* spinButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    return b;
}

void setBold(QWidget* w) {
    QFont bold = w->font();
    bold.setBold(true);
    w->setFont(bold);
}

// A caption, its sunken panel and the bold right-aligned field on it, named "<name>Text(i)",
// "<name>Panel(i)" and "<name>Field(i)".
struct RowWidgets {
    QLabel* caption;
    QFrame* panel;
    QLineEdit* field;
};

// The three widgets belong to parent; the returned pointers are only for access. The field is a
// sibling of the panel, created after it and so drawn on top of it. As the caption's buddy the
// field gets the focus through the caption's shortcut.
RowWidgets makeInputRow(QFrame* parent, const QString& name, int i,
                        const SystemParameterForm::RowPlace& place) {
    auto* caption = new QLabel(parent);
    caption->setObjectName(QStringLiteral("%1Text(%2)").arg(name).arg(i));
    caption->setGeometry(px(place.caption));
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("%1Panel(%2)").arg(name).arg(i));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(px(place.panel));
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("%1Field(%2)").arg(name).arg(i));
    field->setGeometry(px(place.field));
    field->setAlignment(Qt::AlignRight);
    setBold(field);
    caption->setBuddy(field);
    return {caption, panel, field};
}

}  // namespace

// The form is kept by reference and is still written to in the destructor, so it has to outlive
// the dialog. The build functions need the page frames, the event filters need the finished
// controls, and refresh() needs all of them, which fixes the order of the steps below.
SystemParameterDialog::SystemParameterDialog(SystemParameterForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form) {
    setObjectName(QString::fromLatin1(SystemParameterForm::kDialogName));
    setModal(true);
    setFixedSize(px(form_.width), px(form_.height));

    tabFrame_ = new QFrame(this);
    tabFrame_->setObjectName(QStringLiteral("SystemParameter"));
    tabFrame_->setFrameShape(QFrame::StyledPanel);
    // The frame takes the tab strip's area below the tabs, moved up by 15 twips so that it meets
    // them: top grows by 330 and height shrinks by 330, so the lower edge stays where it is.
    Rect client = form_.tabStrip;
    client.top += kTabHeight - 15;
    client.height -= kTabHeight - 15;
    tabFrame_->setGeometry(px(client));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("SystemParameterTabs"));
    tabs_->setGeometry(px(Rect{form_.tabStrip.left, form_.tabStrip.top, form_.tabStrip.width, kTabHeight}));
    tabs_->setDrawBase(false);
    // Pages count from 1 and tabs from 0, so page 3 is tab 2. Page 6 has no tab.
    for (int page = 1; page <= 5; ++page) {
        const SysParamPageDef& d = kSysParamPages[static_cast<size_t>(page)];
        const int i = tabs_->addTab(QString::fromUtf8(d.caption));
        tabs_->setTabToolTip(i, QString::fromUtf8(d.toolTip));
    }
    // setCurrentIndex() in refresh() raises this signal too; updating_ keeps that from selecting
    // the page a second time.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (updating_ || form_.hidden) return;
        form_.selectTab(index + 1);
        after();
    });

    // The page frames; pages 3 and 4 share one.
    for (int page = 1; page <= 6; ++page) {
        // Page 3 has been built by the time page 4 is reached, so its frame can be reused. Code
        // that goes through frames_ therefore meets this frame twice.
        if (page == 4) {
            frames_[4] = frames_[3];
            continue;
        }
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromUtf8(kSysParamPages[static_cast<size_t>(page)].frame));
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Sunken);
        const Rect& r = form_.frames[static_cast<size_t>(page)];
        f->setGeometry(px(r));
        f->setVisible(false);
        frames_[static_cast<size_t>(page)] = f;
    }
    buildRows();
    buildOptions();
    buildBlink();
    buildFilter();

    auto button = [this](const char* name, const Rect& r) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(px(r));
        // With no auto-default button, Enter in a field clicks nothing by itself; keyPress()
        // offers the key to the form.
        b->setAutoDefault(false);
        // A click leaves the focus in the field, whose check the mouse-down decides about.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    ok_ = button("OkButton", form_.okButton);
    ok_->setText(QStringLiteral("&Ok"));
    esc_ = button("EscButton", form_.escButton);
    esc_->setText(QStringLiteral("&Abbrechen"));
    standard_ = button("StandardButton", form_.standardButton);
    connect(ok_, &QPushButton::clicked, this, &SystemParameterDialog::onOk);
    connect(esc_, &QPushButton::clicked, this, &SystemParameterDialog::reject);
    connect(standard_, &QPushButton::clicked, this, [this] {
        if (form_.hidden) return;
        form_.standardClick();
        after();
    });

    calcFrame_ = new QFrame(this);
    calcFrame_->setObjectName(QStringLiteral("CalcFrame"));
    calcFrame_->setGeometry(px(form_.keypad.frame));
    for (int i = 0; i < kKeypadKeyCount; ++i) {
        const KeypadKey& k = form_.keypad.keys[static_cast<size_t>(i)];
        auto* b = new QPushButton(k.caption, calcFrame_);
        b->setObjectName(QStringLiteral("Digit(%1)").arg(i));
        // The keys never take the focus: their key goes to the field that has it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(px(k.place));
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (form_.hidden) return;
            // The form knows which field is the current one. Its text and caret are copied to the
            // model before the key is handed on, since the person may have moved the caret without
            // typing.
            if (QLineEdit* target = editOf(input().FocusedField)) {
                toModel(target);
                if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
            }
            form_.keypadKey(i);
        });
        keys_[static_cast<size_t>(i)] = b;
    }
    calcFrame_->setVisible(false);

    // The blink sample follows the page's timer.
    if (form_.blink.timer) {
        blinkTick_ = form_.blink.timer->onTimeout;
        form_.blink.timer->onTimeout = [this] {
            if (blinkTick_) blinkTick_();
            refreshSample();
        };
    }

    // The form sees every key first, and every control explains itself.
    installEventFilter(this);
    // findChildren() returns only the controls that exist by now. One created after this line
    // would send neither keys nor focus changes nor hovers to the form.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    refresh();
}

SystemParameterDialog::~SystemParameterDialog() {
    // Without this the timer would go on calling a handler that points to the destroyed dialog.
    if (form_.blink.timer) form_.blink.timer->onTimeout = blinkTick_;
}

// Creates the input rows of the price page and of the frame shared by pages 3 and 4. fieldOf_
// points straight into the form's rows, so these must not be moved or resized while the dialog
// exists.
void SystemParameterDialog::buildRows() {
    for (int i = 0; i < static_cast<int>(form_.prices.rows.size()); ++i) {
        const RowWidgets row =
            makeInputRow(frames_[2], QStringLiteral("PriceInput"), i, SystemParameterForm::rowPlace(i));
        fieldOf_.insert(row.field, &form_.prices.rows[static_cast<size_t>(i)].field);
        connect(row.field, &QLineEdit::textEdited, this, [this, f = row.field] { edited(f); });
        makeMoneyEdit(row.field);
        priceCaptions_ << row.caption;
        pricePanels_ << row.panel;
        priceFields_ << row.field;
    }
    // The widgets count from 0 and the model rows from 1: field 0 belongs to rows[1] and field 4
    // to rows[5]. The same shift returns in refresh() and focusEvent().
    for (int i = 0; i < 5; ++i) {
        const RowWidgets row =
            makeInputRow(frames_[3], QStringLiteral("RuntimeInput"), i, SystemParameterForm::rowPlace(i));
        fieldOf_.insert(row.field, &form_.rows.rows[static_cast<size_t>(i + 1)].field);
        connect(row.field, &QLineEdit::textEdited, this, [this, f = row.field] { edited(f); });
        rowCaptions_[static_cast<size_t>(i)] = row.caption;
        rowPanels_[static_cast<size_t>(i)] = row.panel;
        rowFields_[static_cast<size_t>(i)] = row.field;
    }
}

void SystemParameterDialog::buildOptions() {
    // The boxes start hidden and without caption or place; refresh() takes these from the model
    // for the boxes that are shown.
    for (int i = 0; i < 20; ++i) {
        auto* box = new QCheckBox(frames_[1]);
        box->setObjectName(QStringLiteral("Sysparamscontrol(%1)").arg(i));
        setBold(box);
        box->setVisible(false);
        // setChecked() in refresh() does not raise clicked(), so this runs for a real click. All
        // boxes are refreshed afterwards, because the form may change more than the one clicked.
        connect(box, &QCheckBox::clicked, this, [this, i](bool value) {
            if (updating_ || form_.hidden) return;
            form_.options.OptionClicked(i, value);
            refresh();
        });
        options_[static_cast<size_t>(i)] = box;
    }
}

void SystemParameterDialog::buildBlink() {
    QFrame* f = frames_[5];
    sample_ = new QLabel(f);
    sample_->setObjectName(QStringLiteral("SampleFeld"));
    sample_->setFrameShape(QFrame::Panel);
    sample_->setFrameShadow(QFrame::Sunken);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setAutoFillBackground(true);
    QFont big = sample_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    sample_->setFont(big);
    sample_->setGeometry(px(Rect{1800, 240, 3600, 600}));
    blinkOption_ = new QCheckBox(QStringLiteral("Anzeige durch '&Blinken' hervorheben"), f);
    blinkOption_->setObjectName(QStringLiteral("BlinkOption"));
    blinkOption_->setGeometry(px(Rect{240, 1020, 6000, 300}));
    slider_ = new QSlider(Qt::Horizontal, f);
    slider_->setObjectName(QStringLiteral("ScrollBar32"));
    // The slider's value is the model's sliderValue as it stands, from 0 to 1000, without
    // conversion.
    slider_->setRange(0, 1000);
    slider_->setTickInterval(101);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setGeometry(px(Rect{240, 1440, 6855, 420}));
    connect(blinkOption_, &QCheckBox::clicked, this, [this](bool value) {
        if (updating_ || form_.hidden) return;
        form_.blink.SetBlinkOption(value);
        refresh();
    });
    // A drag raises sliderMoved and then, with tracking on as by default, valueChanged as well.
    // Arrow keys and clicks beside the handle raise only valueChanged, so both signals are needed
    // to tell a drag from other changes.
    connect(slider_, &QSlider::sliderMoved, this, [this](int v) {
        if (updating_ || form_.hidden) return;
        form_.blink.sliderValue = v;
        form_.blink.ApplyBlinkRate();
        refreshSample();
    });
    // setValue() in refresh() raises this signal too; updating_ keeps it from coming back to the
    // model as input.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        if (updating_ || form_.hidden) return;
        form_.blink.SliderChanged(v);
        form_.blink.ApplyBlinkRate();
        refreshSample();
    });
}

// Builds a number field with an up and a down arrow at its right edge and hands the field back
// through the reference. Index 0 means a single field, named without a number as in "WeeksField";
// 3 gives "NumbersField(3)". The name also chooses the model's spin function, so a new name needs
// its own branch in step.
QFrame* SystemParameterDialog::spinField(QWidget* parent, const QString& name, QLineEdit*& field, int index,
                                         int32_t width) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name + QStringLiteral("Frame") +
                         (index > 0 ? QStringLiteral("(%1)").arg(index) : QString()));
    field = new QLineEdit(frame);
    field->setObjectName(name + QStringLiteral("Field") +
                         (index > 0 ? QStringLiteral("(%1)").arg(index) : QString()));
    field->setAlignment(Qt::AlignRight);
    // The size is fixed here once; the caller only moves the frame. The arrows take 240 twips of
    // the width and the field gets the rest.
    const int w = px(width);
    const int h = px(kNumberFrameHeight);
    frame->resize(w, h);
    field->setGeometry(0, 0, w - px(240), h);
    QToolButton* up = spinButton(frame, Qt::UpArrow);
    QToolButton* down = spinButton(frame, Qt::DownArrow);
    up->setObjectName(name + QStringLiteral("SpinUp"));
    down->setObjectName(name + QStringLiteral("SpinDown"));
    up->setGeometry(w - px(240), 0, px(240), h / 2);
    // The lower arrow takes what the upper one leaves, so an odd height has no gap: 25 pixels are
    // split into 12 and 13.
    down->setGeometry(w - px(240), h / 2, px(240), h - h / 2);
    // field is a reference to the caller's variable, so the handlers capture this copy of the
    // pointer instead.
    QLineEdit* edit = field;
    auto step = [this, name, index, edit](int by) {
        if (form_.hidden) return;
        FilterPage& page = form_.filter;
        if (name == QLatin1String("Numbers"))
            page.NumbersSpin(index, by);
        else if (name == QLatin1String("Weeks"))
            page.WeeksSpin(by);
        else
            page.OptimizeLevelSpin(by);
        if (!edit->hasFocus()) edit->setFocus(Qt::OtherFocusReason);
        fromModel(edit, true);
    };
    connect(up, &QToolButton::clicked, this, [step] { step(+1); });
    connect(down, &QToolButton::clicked, this, [step] { step(-1); });
    connect(field, &QLineEdit::textEdited, this, [this, edit] { edited(edit); });
    return frame;
}

// Creates the filter page: 19 check boxes, five number fields, the weeks field, the choice between
// the most and least frequent numbers, and the optimisation level. Most controls get their place
// and visibility only in refreshFilter(), since both depend on the model.
void SystemParameterDialog::buildFilter() {
    QFrame* f = frames_[6];
    FilterPage& page = form_.filter;
    for (int i = 0; i < 19; ++i) {
        auto* box = new QCheckBox(f);
        box->setObjectName(QStringLiteral("FilterControl(%1)").arg(i));
        box->setVisible(false);
        connect(box, &QCheckBox::clicked, this, [this, i](bool value) {
            if (updating_ || form_.hidden) return;
            FilterPage& p = form_.filter;
            p.ApplyFilterSwitch(i, value);
            refresh();
            // Switching on one of the boxes 1 to 5 leads straight to the number beside it. This
            // comes after refresh(), because the field may become visible only there.
            if (value && i >= 1 && i <= 5 && p.quantitative) {
                if (QLineEdit* e = numberFields_[static_cast<size_t>(i)]) e->setFocus(Qt::OtherFocusReason);
            }
        });
        filterBoxes_[static_cast<size_t>(i)] = box;
    }
    // The number fields carry the index of their check box, so entry 0 is not filled here.
    for (int i = 1; i <= 5; ++i) {
        QLineEdit* field = nullptr;
        numberFrames_[static_cast<size_t>(i)] =
            spinField(f, QStringLiteral("Numbers"), field, i, kNumberFrameWidth);
        numberFields_[static_cast<size_t>(i)] = field;
        fieldOf_.insert(field, &page.numbers[static_cast<size_t>(i)]);
        numberFrames_[static_cast<size_t>(i)]->setVisible(false);
    }
    weeksFrame_ = spinField(f, QStringLiteral("Weeks"), weeksField_, 0, kWeeksFrameWidth);
    fieldOf_.insert(weeksField_, &page.weeks);
    weeksFrame_->setVisible(false);

    numberTypeFrame_ = new QFrame(f);
    numberTypeFrame_->setObjectName(QStringLiteral("NumbersTypeOptionFrame"));
    const char* types[] = {"&Häufigste", "&Seltenste"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(types[i]), numberTypeFrame_);
        r->setObjectName(QStringLiteral("NumbersTypeOption(%1)").arg(i));
        r->setGeometry(px(Rect{i * 1320, 0, 1260, kBoxHeight}));
        connect(r, &QRadioButton::clicked, this, [this, i] {
            if (updating_ || form_.hidden) return;
            form_.filter.NumbersTypeClicked(i);
            refresh();
        });
        numberType_[static_cast<size_t>(i)] = r;
    }
    zusatz_ = new QCheckBox(QStringLiteral("&Zusatzzahl"), numberTypeFrame_);
    zusatz_->setObjectName(QStringLiteral("MinMaxZusatzOption"));
    zusatz_->setGeometry(px(Rect{2700, 0, 1500, kBoxHeight}));
    connect(zusatz_, &QCheckBox::clicked, this, [this](bool value) {
        if (updating_ || form_.hidden) return;
        form_.filter.ZusatzClicked(value);
    });
    numberTypeFrame_->resize(px(4300), px(kBoxHeight));
    numberTypeFrame_->setVisible(false);

    // Label and field sit on the dialog itself and not on the page frame, so they do not appear or
    // vanish with it; refreshFilter() sets their visibility separately.
    optimizeLabel_ = new QLabel(QStringLiteral("&Optimierungstiefe"), this);
    optimizeLabel_->setObjectName(QStringLiteral("OptimizeLevelLabel"));
    optimizeLabel_->setGeometry(px(form_.optimizeLevelLabel));
    optimizeFrame_ =
        spinField(this, QStringLiteral("OptimizeLevel"), optimizeField_, 0, form_.optimizeLevelFrame.width);
    optimizeFrame_->move(px(form_.optimizeLevelFrame.left), px(form_.optimizeLevelFrame.top));
    optimizeLabel_->setBuddy(optimizeField_);
    fieldOf_.insert(optimizeField_, &page.optimizeLevel);
    optimizeLabel_->setVisible(false);
    optimizeFrame_->setVisible(false);
}

// Gives null for a row outside the list, so callers can pass on a row number from the form and
// test the result.
QLineEdit* SystemParameterDialog::priceField(int row) const {
    return row >= 0 && row < priceFields_.size() ? priceFields_[row] : nullptr;
}

// Searches fieldOf_ backwards, from the model field to its line edit. Null, or a field that is not
// in this dialog, gives null.
QLineEdit* SystemParameterDialog::editOf(const EntryField* field) const {
    if (!field) return nullptr;
    for (auto it = fieldOf_.cbegin(); it != fieldOf_.cend(); ++it)
        if (it.value() == field) return it.key();
    return nullptr;
}

// Copies text, caret and selection to the model; a line edit without a model field is left out.
// This has to run before the form handles a key or a focus change, or the form would work on old
// text.
void SystemParameterDialog::toModel(QLineEdit* edit) {
    EntryField* f = fieldOf_.value(edit);
    if (!f) return;
    f->Text = edit->text();
    // With a selection the caret may stand at its end, so the start is asked for separately. In
    // "12,50" with "50" selected, SelStart is 3 and SelLength 2; with only the caret behind the
    // comma they are 3 and 0.
    if (edit->hasSelectedText()) {
        f->SelStart = edit->selectionStart();
        f->SelLength = static_cast<int>(edit->selectedText().size());
    } else {
        f->SelStart = edit->cursorPosition();
        f->SelLength = 0;
    }
}

// Writes a model field to its line edit: text, colours, enabled state and, if caret is set, caret
// or selection. Callers pass false for fields nobody is typing in, so that their caret is not set
// from the model.
void SystemParameterDialog::fromModel(QLineEdit* edit, bool caret) {
    const EntryField* f = fieldOf_.value(edit);
    if (!f) return;
    // refresh() calls this with updating_ already set. Restoring the old value instead of clearing
    // it keeps the guard up for the rest of refresh().
    const bool was = updating_;
    updating_ = true;
    // setText() moves the caret and clears the undo history, so it is called only for a real
    // difference.
    if (edit->text() != f->Text) edit->setText(f->Text);
    if (caret) {
        if (f->SelLength > 0)
            edit->setSelection(f->SelStart, f->SelLength);
        else
            edit->setCursorPosition(f->SelStart);
    }
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, colorOf(f->BackColor));
    p.setColor(QPalette::Text, colorOf(f->ForeColor));
    edit->setPalette(p);
    edit->setEnabled(f->Enabled);
    updating_ = was;
}

// Writes the whole form to the widgets and reads nothing back. While it runs, updating_ is set,
// because changing the tab and the slider raises their signals and showing or hiding controls can
// move the focus. The focus is not set here; after() does that as a second step.
void SystemParameterDialog::refresh() {
    const SystemParameterForm& m = form_;
    updating_ = true;
    setWindowTitle(m.caption);
    tabs_->setVisible(m.tabStripVisible);
    tabFrame_->setVisible(m.tabStripVisible);
    // Page 6 has no tab, so the bar keeps the one it had.
    if (m.currentPage >= 1 && m.currentPage <= 5) tabs_->setCurrentIndex(m.currentPage - 1);
    standard_->setVisible(m.standardVisible);
    standard_->setText(m.standardCaption);
    calcFrame_->setVisible(m.keypadShown && m.keypadVisible);
    for (int i = 0; i < kKeypadKeyCount; ++i)
        keys_[static_cast<size_t>(i)]->setVisible(m.keypad.keys[static_cast<size_t>(i)].visible);
    for (int page = 1; page <= 6; ++page) {
        bool visible = m.frameVisible[static_cast<size_t>(page)];
        // Pages 3 and 4 share a frame that this loop visits twice. With page 3 shown and 4 not,
        // the second visit would hide the frame again if each looked only at its own flag.
        if (page == 3 || page == 4) visible = m.frameVisible[3] || m.frameVisible[4];
        frames_[static_cast<size_t>(page)]->setVisible(visible);
        if (visible) frames_[static_cast<size_t>(page)]->raise();
    }
    for (int i = 0; i < priceFields_.size(); ++i) {
        const InputRow& row = m.prices.rows[static_cast<size_t>(i)];
        priceCaptions_[i]->setText(row.caption);
        priceFields_[i]->setVisible(row.field.Visible);
        fromModel(priceFields_[i], false);
    }
    for (int i = 0; i < 5; ++i) {
        const InputRow& row = m.rows.rows[static_cast<size_t>(i + 1)];
        rowCaptions_[static_cast<size_t>(i)]->setText(row.caption);
        rowCaptions_[static_cast<size_t>(i)]->setVisible(row.visible);
        rowPanels_[static_cast<size_t>(i)]->setVisible(row.visible);
        // A field needs both flags: its row may be shown while the field itself is hidden.
        rowFields_[static_cast<size_t>(i)]->setVisible(row.visible && row.field.Visible);
        fromModel(rowFields_[static_cast<size_t>(i)], false);
    }
    for (int i = 0; i < 20; ++i) {
        const OptionBox& b = m.options.boxes[static_cast<size_t>(i)];
        QCheckBox* box = options_[static_cast<size_t>(i)];
        // Box 19 stays hidden whatever the model says. A box that is not shown keeps its old
        // caption and place, which nobody sees.
        box->setVisible(b.shown && i <= 18);
        if (!b.shown) continue;
        box->setText(b.caption);
        box->setChecked(b.value);
        box->setEnabled(b.enabled);
        // The box leaves the same margin on the right as on the left: in a frame of 7000 twips
        // with left 240 it is 6520 wide.
        box->setGeometry(px(Rect{b.left, b.top, m.frames[1].width - 2 * b.left, kBoxHeight}));
        setFore(box, b.foreColor);
    }
    blinkOption_->setChecked(m.blink.blinkOption);
    slider_->setValue(m.blink.sliderValue);
    slider_->setEnabled(m.blink.sliderEnabled);
    refreshSample();
    refreshFilter();
    updating_ = false;
}

// Stands apart from refresh() because each tick of the blink timer calls it, and only the sample
// has to change then.
void SystemParameterDialog::refreshSample() {
    const BlinkPage& b = form_.blink;
    sample_->setText(b.sampleCaption);
    QPalette p = sample_->palette();
    p.setColor(QPalette::Window, colorOf(b.sampleBackColor));
    p.setColor(QPalette::WindowText, colorOf(b.sampleForeColor));
    sample_->setPalette(p);
}

// Runs as part of refresh(), so updating_ is set throughout. Places are worked out again each
// time, because the tops of the boxes come from the model.
void SystemParameterDialog::refreshFilter() {
    const FilterPage& p = form_.filter;
    for (int i = 0; i < 19; ++i) {
        const FilterBox& b = p.boxes[static_cast<size_t>(i)];
        QCheckBox* box = filterBoxes_[static_cast<size_t>(i)];
        // boxCount is the last index and not a number of boxes: with 6, the boxes 0 to 6 can be
        // visible.
        box->setVisible(b.visible && i <= p.boxCount);
        box->setText(b.caption);
        box->setChecked(b.value);
        box->setEnabled(b.enabled);
        box->setGeometry(px(Rect{FilterPage::kBoxLeft, b.top, FilterPage::kBoxWidth, kBoxHeight}));
        setFore(box, b.foreColor);
    }
    const bool quant = p.quantitative && p.shown;
    const int32_t numberLeft = FilterPage::kBoxLeft + FilterPage::kBoxWidth + 50;
    for (int i = 1; i <= 5; ++i) {
        QFrame* f = numberFrames_[static_cast<size_t>(i)];
        f->setVisible(quant && p.numbers[static_cast<size_t>(i)].Visible);
        // Centres the taller number frame on its box: (360 - 255) / 2 gives 52, so it starts 52
        // twips above the box.
        f->move(px(numberLeft),
                px(p.boxes[static_cast<size_t>(i)].top - (kNumberFrameHeight - kBoxHeight) / 2));
        fromModel(numberFields_[static_cast<size_t>(i)], false);
    }
    weeksFrame_->setVisible(quant);
    // The weeks field stands to the right of the number column, at the height of box 3, the middle
    // one of the five.
    weeksFrame_->move(px(numberLeft + kNumberFrameWidth + 100),
                      px(p.boxes[3].top - (kNumberFrameHeight - kBoxHeight) / 2));
    fromModel(weeksField_, false);
    numberTypeFrame_->setVisible(quant);
    numberTypeFrame_->move(px(FilterPage::kBoxLeft + 300), px(p.numberTypeTop));
    numberTypeFrame_->setEnabled(p.numberTypeEnabled);
    // One of the two calls passes true, and the radio button it checks releases the other. The
    // call with false could not do that alone, since the checked button of an exclusive group
    // cannot be unchecked directly.
    numberType_[0]->setChecked(p.frequentMost);
    numberType_[1]->setChecked(!p.frequentMost);
    zusatz_->setChecked(p.frequentZusatz);
    optimizeLabel_->setVisible(p.optimizeVisible);
    optimizeFrame_->setVisible(p.optimizeVisible);
    fromModel(optimizeField_, false);
}

// Puts the focus on the control the form names for the current page. The form's index is clamped
// to the controls the page has, so an index of 7 on the runtime page means the last field, 4.
void SystemParameterDialog::focusCurrent() {
    QWidget* target = nullptr;
    const int f = form_.focusIndex();
    switch (form_.currentPage) {
        case 1:
            target = options_[static_cast<size_t>(std::clamp(f, 0, 18))];
            // A hidden option cannot take the focus, so the first one stands in for it.
            if (!target->isVisible()) target = options_[0];
            break;
        case 2:
            target = priceField(std::clamp(f, 0, static_cast<int>(priceFields_.size()) - 1));
            break;
        case 3:
        case 4:
            target = rowFields_[static_cast<size_t>(std::clamp(f, 0, 4))];
            break;
        case 5:
            target = slider_;
            break;
        case 6:
            target = filterBoxes_[0];
            break;
        default:
            break;
    }
    // A control that cannot take the focus is left alone.
    if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
}

// To be called when the form may have changed the page or its current field. The refresh comes
// first, because focusCurrent() passes over controls that are hidden or disabled.
void SystemParameterDialog::after() {
    refresh();
    focusCurrent();
}

// The form is activated only on the first show. A later show event must not start it again and
// move the focus while someone is typing.
void SystemParameterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    form_.activate();
    after();
}

// The form decides whether the values are accepted. If it is hidden after ok(), the dialog closes
// as accepted; otherwise it stays open, shows the form's state and puts the focus where the form
// wants it.
void SystemParameterDialog::onOk() {
    if (form_.hidden) return;
    form_.ok();
    if (form_.hidden)
        accept();
    else
        after();
}

// Reached by the cancel button and the Escape key. The form hears of it only if it is still open;
// the dialog closes in either case.
void SystemParameterDialog::reject() {
    if (!form_.hidden) form_.esc();
    QDialog::reject();
}

// Runs after each change typed into a line edit. The text goes to the model, the handler for that
// kind of field reacts to it, and the result is written back with the caret, because the handler
// may have changed either.
void SystemParameterDialog::edited(QLineEdit* edit) {
    if (updating_ || form_.hidden) return;
    toModel(edit);
    FilterPage& filter = form_.filter;
    if (const int row = static_cast<int>(priceFields_.indexOf(edit)); row >= 0) {
        form_.prices.PriceFieldChanged(row);
    } else if (const auto r = std::find(rowFields_.begin(), rowFields_.end(), edit); r != rowFields_.end()) {
        form_.rowFieldChanged(static_cast<int>(r - rowFields_.begin()));
    } else if (const auto n = std::find(numberFields_.begin(), numberFields_.end(), edit);
               n != numberFields_.end()) {
        filter.NumberFieldChanged(static_cast<int>(n - numberFields_.begin()));
    } else if (edit == weeksField_) {
        filter.WeeksFieldChanged();
    } else if (edit == optimizeField_) {
        // The model uses number 0 for the optimisation level, which does not collide with the
        // number fields 1 to 5.
        filter.NumberFieldChanged(0);
    }
    fromModel(edit, true);
}

// Offers a key to the form before the control sees it. True swallows the key, false lets the
// control handle it. The steps go from the money rules of the price fields to the form's own key
// handler and then to the arrows between rows; a key taken by one step does not reach the next.
bool SystemParameterDialog::keyPress(QObject* watched, QKeyEvent* key) {
    // A key a child leaves goes on to its parents: the form sees it once, at the focused control.
    QWidget* focus = QApplication::focusWidget();
    if (watched != focus && !(watched == this && !focus)) return false;
    const int code = keyCodeOf(key);
    if (code < 0 || form_.hidden) return false;
    // Kept from before the call, since keyDown() may change the page.
    const int page = form_.currentPage;
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) toModel(edit);
    // A price takes the decimal keys as every money field does.
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && priceFields_.contains(edit)) {
        EntryField* f = fieldOf_.value(edit);
        // When the key has been taken, the model already holds the new text and caret. They are
        // written back and the line edit does not get the key, or it would enter the character a
        // second time.
        if (f && MoneyFieldKey(*f, static_cast<int16_t>(code), 0)) {
            fromModel(edit, true);
            return true;
        }
    }
    // False means the form has used up the key. If it went to another page, the focus has to
    // follow; on the same page refresh() leaves it where it is.
    if (!form_.keyDown(static_cast<int16_t>(code))) {
        // A page key: its character is dropped.
        if (form_.currentPage != page)
            after();
        else
            refresh();
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // row stays -1 for controls that are in neither list, and price remembers which list it counts
    // in.
    int row = edit ? static_cast<int>(priceFields_.indexOf(edit)) : -1;
    bool price = row >= 0;
    if (!price && edit) {
        const auto r = std::find(rowFields_.begin(), rowFields_.end(), edit);
        if (r != rowFields_.end()) row = static_cast<int>(r - rowFields_.begin());
    }
    // The arrow is swallowed even when the form names no next row, so at the end of the list the
    // focus stays in the field.
    if (row >= 0 && (code == keys::Up || code == keys::Down)) {
        const int next = form_.arrowInRow(row, static_cast<int16_t>(code));
        QLineEdit* to =
            next < 0 ? nullptr : (price ? priceField(next) : rowFields_[static_cast<size_t>(next)]);
        // With the tab reason a line edit selects its text on entry, so a typed value replaces the
        // old one.
        if (to) to->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The form is told of the slash, but its answer is not used here and the key still goes on to
    // the field.
    if (row >= 0 && code == keys::Slash) form_.arrowInRow(row, static_cast<int16_t>(code));
    return false;
}

// Tells the form that a control was entered or left. The field's text goes to the model first,
// because the checks on leaving work on it, and the model is written back at the end, as these
// checks can change text and colours. Nothing happens while refresh() runs, when the focus may
// move only because a control is being hidden.
void SystemParameterDialog::focusEvent(QObject* watched, bool in, Qt::FocusReason reason) {
    if (form_.hidden || updating_) return;
    // A message or another window taking the focus is no leaving of the field.
    if (!in && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) return;
    // EnterField tells the fields of the filter page apart by number: 1 to 5 for the numbers, 0
    // for the optimisation level and -1 for the weeks.
    FilterPage& filter = form_.filter;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit) toModel(edit);
    if (const int row = edit ? static_cast<int>(priceFields_.indexOf(edit)) : -1; row >= 0) {
        in ? form_.enterPriceField(row) : form_.leavePriceField(row);
    } else if (const auto r = std::find(rowFields_.begin(), rowFields_.end(), edit);
               edit && r != rowFields_.end()) {
        const int i = static_cast<int>(r - rowFields_.begin());
        EntryField& f = form_.rows.rows[static_cast<size_t>(i + 1)].field;
        // Cleared before the call so that a value of true afterwards can only come from the form.
        // On leaving, that is its sign that the value was refused.
        f.HasFocus = false;
        in ? form_.enterRowField(i) : form_.leaveRowField(i);
        // A value refused when the field was left: the focus goes back to it.
        if (!in && f.HasFocus)
            QMetaObject::invokeMethod(
                edit, [edit] { edit->setFocus(); }, Qt::QueuedConnection);
    } else if (const auto n = std::find(numberFields_.begin(), numberFields_.end(), edit);
               edit && n != numberFields_.end()) {
        const int i = static_cast<int>(n - numberFields_.begin());
        in ? filter.EnterField(i) : filter.LeaveNumbersField(i);
    } else if (edit && edit == weeksField_) {
        in ? filter.EnterField(-1) : filter.LeaveWeeksField();
    } else if (edit && edit == optimizeField_) {
        in ? filter.EnterField(0) : filter.LeaveOptimizeLevelField();
    } else if (const auto o = std::find(options_.begin(), options_.end(), watched); o != options_.end()) {
        const int i = static_cast<int>(o - options_.begin());
        in ? form_.enterOptionBox(i) : form_.leaveOptionBox(i);
        // Entering or leaving an option can change its text colour, and nothing else about it
        // needs to be drawn again. It has no text to write back, hence the return.
        setFore(*o, form_.options.boxes[static_cast<size_t>(i)].foreColor);
        return;
    } else {
        return;
    }
    // The caret is set only on entering; a field being left keeps its own.
    fromModel(edit, in);
}

// Sees the events of the dialog and its controls before they do. Only a key can be swallowed here;
// hovers, focus changes and mouse presses are reported to the form and then go on as usual.
bool SystemParameterDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (keyPress(watched, static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            focusEvent(watched, event->type() == QEvent::FocusIn, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::Enter: {
            const QString name = watched->objectName();
            if (name.startsWith(QLatin1String("Digit("))) {
                // "Digit(12)" has 9 characters: the index starts behind the 6 of "Digit(" and is 9
                // - 7 = 2 long, which gives 12.
                form_.hover(QStringLiteral("Digit"), name.mid(6, name.size() - 7).toInt());
            } else {
                form_.hover(name);
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            if (form_.hidden) break;
            if (watched == ok_) {
                form_.okMouseDown();
            } else if (watched == esc_) {
                form_.escMouseDown();
            } else if (watched == standard_) {
                form_.standardMouseDown();
            } else if (std::find(filterBoxes_.begin(), filterBoxes_.end(), watched) != filterBoxes_.end()) {
                form_.filter.PressFilterBox();
            } else if (const auto n = std::find(numberFields_.begin(), numberFields_.end(), watched);
                       n != numberFields_.end()) {
                form_.filter.PressNumbersField(static_cast<int>(n - numberFields_.begin()));
            } else if (watched == weeksField_) {
                form_.filter.PressWeeksField();
            } else {
                // A row's caption or value panel puts the focus into its field.
                int row = -1;
                // Price rows and runtime rows are both counted from 0. Their frames are not the
                // same page, so the current page tells further down which list the row number
                // belongs to.
                for (int i = 0; i < priceCaptions_.size(); ++i)
                    if (watched == priceCaptions_[i] || watched == pricePanels_[i]) row = i;
                for (int i = 0; i < 5; ++i)
                    if (watched == rowCaptions_[static_cast<size_t>(i)] ||
                        watched == rowPanels_[static_cast<size_t>(i)])
                        row = i;
                // The form can refuse the click; then the focus stays where it is.
                if (row >= 0 && form_.rowClicked(row)) {
                    QLineEdit* to =
                        form_.currentPage == 2 ? priceField(row) : rowFields_[static_cast<size_t>(row)];
                    if (to) to->setFocus(Qt::MouseFocusReason);
                }
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// Runs the dialog for a prompt whose context holds a SystemParameterForm pointer. With another
// type or a null pointer no window opens and the default reply goes back. Otherwise the call
// returns when the dialog is closed.
platform::Reply presentSystemParameterDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* form = std::any_cast<SystemParameterForm*>(&prompt.context);
    if (!form || !*form) return reply;
    SystemParameterDialog dialog(**form);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    // Button 0 is Ok and 1 is cancel, as the two are ordered in the dialog.
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

// Ties the dialog to its name, so that a prompt with this name is answered by
// presentSystemParameterDialog. This has to happen before the first such prompt.
void registerSystemParameterDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(SystemParameterForm::kDialogName),
                               presentSystemParameterDialog);
}

}  // namespace numaris::core::ui
