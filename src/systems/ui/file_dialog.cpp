/*
 * Builds the file dialog's widgets once and then keeps them in step with its controller. refresh()
 * copies places, texts, colours, lists and focus out of the controller's control table, and user
 * actions go back as calls to the controller, most of them through run(). The map widgets_ ties
 * both directions together: its keys are the names the table uses, and the event filter tells the
 * controls apart by the same names. build() must therefore come before refresh(), and the
 * controller must already count as visible when the dialog is constructed, or refresh() places
 * nothing.
 */
#include "systems/ui/file_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/state.h"
#include "core/ui/legible_colors.h"
#include "platform/font_map.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::systems::ui {

namespace {

using core::ControlProp;

// The control table measures in twips, 1440 to the inch, which is 15 to a pixel at 96 dpi: a width
// of 1200 becomes 80 pixels. The division drops the remainder.
constexpr int kTwips = 15;

// A VB colour holds red in its lowest byte, then green, then blue, the reverse of the usual
// RRGGBB: 255 is pure red, and 65535 (0x00FFFF) is red plus green, so yellow. The top byte is
// ignored. The cast to unsigned keeps the shifts well defined for negative values.
QColor vbColor(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

// VB key codes of the keys the dialog looks at.
int16_t vbKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Help:
            return 47;
        case Qt::Key_NumLock:
            return 144;
        default:
            // Letters and digits have the same code in Qt and VB, so Key_A passes as 65. The mask
            // keeps the result within a positive int16_t.
            return int16_t(qtKey & 0x7FFF);
    }
}

// The table's texts may break lines with a carriage return, while QLabel breaks at a line feed.
// The text is taken by value because replace() changes it in place.
QString shownText(QString t) {
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The control a label names: its mnemonic moves the focus there.
QString buddyOf(const QString& label) {
    static const QHash<QString, QString> buddies = {
        {"FileLabel", "FileList"},          {"DirLabel", "DirList"},
        {"DriveLabel", "DriveList"},        {"AuswahlLabel", "AuswahlList"},
        {"WarrantyLabel", "WarrantyCombo"}, {"BankzahlenLabel", "BankzahlenCombo"},
        {"SpieleLabel", "SpieleList"},      {"RowsLabel", "RowsList"},
        {"CritLabel", "CritList"}};
    // A label not listed here yields an empty name, for which widgets_ holds nothing; refresh()
    // then sets no buddy and strips the access keys instead.
    return buddies.value(label);
}

// A caption without its access keys ("&&" stays one "&"), for a label that has no control to name.
QString withoutAccessKeys(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and copies the character after it unseen, so the second "&" of a pair
        // survives: "R&&D &Neu" becomes "R&D Neu". A single "&" at the very end has nothing to
        // mark and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

}  // namespace

// The window hints leave a title bar without a close button. The font is set before build() and
// refresh() because the children inherit it and fitLabelTexts() measures with it.
FileDialog::FileDialog(FileDialogController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), c_(controller) {
    setObjectName(QString::fromLatin1(FileDialogController::kDialogName));
    setModal(true);
    setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    build();
    refresh();
}

// Returns nullptr as long as build() has not entered the list; qobject_cast accepts a null
// pointer.
QListWidget* FileDialog::fileList() const {
    return qobject_cast<QListWidget*>(widgets_.value(QStringLiteral("FileList")));
}

// Creates each control once, without its final place or text; those come from the control table in
// refresh(). The order of creation matters, since a later sibling lies above an earlier one.
void FileDialog::build() {
    // Both frames have to exist before the first add(), because parentOf hands them out as
    // parents.
    auto* frame = new QGroupBox(this);
    auto* range = new QGroupBox(this);
    // refresh() raises the frames over the lists, so they need a filled background or the lists
    // would show through.
    frame->setAutoFillBackground(true);
    range->setAutoFillBackground(true);
    // The controls of the two frames live in them.
    auto parentOf = [&](const QString& name) -> QWidget* {
        static const QStringList inFrame = {"RowsLabel",    "RowsPanel",   "RowsList",
                                            "CritLabel",    "CritPanel",   "CritList",
                                            "BinaryOption", "AsciiOption", "OptionExplain"};
        if (inFrame.contains(name)) return frame;
        // Matches "RangeOption(0)" and "RangeOption(1)". Sharing one parent also makes the radio
        // buttons exclude each other, separately from the pair in the other frame.
        if (name.startsWith(QLatin1String("RangeOption"))) return range;
        return this;
    };
    auto add = [&](const QString& name, QWidget* w) {
        // Changing the parent hides a widget and makes its coordinates count from the new parent.
        // refresh() sets visibility and place afterwards, so the table's places for these controls
        // must be relative to their frame.
        if (QWidget* p = parentOf(name); p != w->parentWidget()) w->setParent(p);
        w->setObjectName(name);
        w->installEventFilter(this);
        // The name must be spelled as in the control table; refresh() leaves a widget whose name
        // the table lacks as it was built.
        widgets_.insert(name, w);
        return w;
    };
    // The panels are made before the labels and lists so that they lie beneath them.
    for (const char* n :
         {"FilePanel", "DirPanel", "DrivePanel", "AuswahlPanel", "SpielePanel", "RowsPanel", "CritPanel"}) {
        auto* f = new QLabel(this);
        f->setFrameShape(QFrame::StyledPanel);
        f->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        add(QString::fromLatin1(n), f);
    }
    add(QStringLiteral("TypeOptionFrame"), frame);
    add(QStringLiteral("RangeFrame"), range);
    for (const char* n :
         {"FileLabel", "DirLabel", "DriveLabel", "AuswahlLabel", "WarrantyLabel", "BankzahlenLabel",
          "SpieleLabel", "SpieleText", "RowsLabel", "CritLabel", "OptionExplain", "FileXplain"})
        add(QString::fromLatin1(n), new QLabel(this));
    auto* files = new QListWidget(this);
    add(QStringLiteral("FileList"), files);
    auto* dirs = new QListWidget(this);
    add(QStringLiteral("DirList"), dirs);
    auto* drives = new QComboBox(this);
    add(QStringLiteral("DriveList"), drives);
    auto* auswahl = new QLineEdit(this);
    add(QStringLiteral("AuswahlList"), auswahl);
    auto* spin = new QWidget(this);
    add(QStringLiteral("AuswahlSpin"), spin);
    // The two arrows fill 20 by 28 pixels inside the spin widget and are not entered in widgets_,
    // so refresh() moves and hides them only together with their parent.
    auto* up = new QToolButton(spin);
    up->setArrowType(Qt::UpArrow);
    up->setGeometry(0, 0, 20, 14);
    auto* down = new QToolButton(spin);
    down->setArrowType(Qt::DownArrow);
    down->setGeometry(0, 14, 20, 14);
    auto* warranty = new QComboBox(this);
    add(QStringLiteral("WarrantyCombo"), warranty);
    auto* bank = new QComboBox(this);
    add(QStringLiteral("BankzahlenCombo"), bank);
    auto* spiele = new QLineEdit(this);
    add(QStringLiteral("SpieleList"), spiele);
    add(QStringLiteral("RowsList"), new QLineEdit(this));
    add(QStringLiteral("CritList"), new QLineEdit(this));
    add(QStringLiteral("BinaryOption"), new QRadioButton(this));
    add(QStringLiteral("AsciiOption"), new QRadioButton(this));
    auto* local = new QRadioButton(this);
    add(QStringLiteral("RangeOption(0)"), local);
    auto* wide = new QRadioButton(this);
    add(QStringLiteral("RangeOption(1)"), wide);
    add(QStringLiteral("FilterOption"), new QCheckBox(this));
    auto* xplain = new QLabel(this);
    xplain->setAutoFillBackground(true);
    xplain->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #808080; padding: 2px;"));
    xplain->setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    add(QStringLiteral("XPlain"), xplain);
    auto* calc = new QFrame(this);
    calc->setFrameShape(QFrame::StyledPanel);
    add(QStringLiteral("CalcFrame"), calc);
    for (int i = 0; i < core::kKeypadKeyCount; ++i) {
        auto* key = new QPushButton(calc);
        // The keys are children of the keypad frame and do not go through add(); refresh() finds
        // them again by this object name.
        key->setObjectName(core::indexed(QStringLiteral("Digit"), i));
        // A key that took the focus would take it from the field the digits are meant for.
        key->setFocusPolicy(Qt::NoFocus);
        key->installEventFilter(this);
        connect(key, &QPushButton::clicked, this, [this, i] {
            run([&] {
                // The press goes to the control the controller holds as focused; if there is none,
                // the click does nothing. The event is sent to that widget, so it passes the event
                // filter just like a key typed on the keyboard. sendEvent() delivers it at once,
                // which is why it may live on the stack.
                if (QWidget* target = widgets_.value(c_.focused)) {
                    target->setFocus();
                    const core::KeypadPress press = core::KeypadKeyPress(i);
                    QKeyEvent ev(QEvent::KeyPress, press.qtKey,
                                 press.shift ? Qt::ShiftModifier : Qt::NoModifier, press.text);
                    QCoreApplication::sendEvent(target, &ev);
                }
            });
        });
    }
    for (const char* n : {"OkButton", "EscButton", "OrigButton", "DeleteButton", "NewButton", "TabellButton"})
        add(QString::fromLatin1(n), new QPushButton(this));
    // The explanation label was created before the keypad and the buttons and would otherwise lie
    // under them.
    xplain->raise();

    // This signal follows the keyboard as well as the mouse, and also fires when the program moves
    // the row, as refresh() does with setCurrentRow().
    connect(files, &QListWidget::currentRowChanged, this,
            [this](int row) { run([&] { c_.fileListSelect(row); }); });
    connect(files, &QListWidget::itemDoubleClicked, this,
            [this, files](QListWidgetItem* item) { run([&] { c_.fileListDoubleClick(files->row(item)); }); });
    connect(dirs, &QListWidget::itemClicked, this,
            [this, dirs](QListWidgetItem* item) { run([&] { c_.dirListClick(dirs->row(item)); }); });
    connect(dirs, &QListWidget::itemDoubleClicked, this,
            [this, dirs](QListWidgetItem* item) { run([&] { c_.dirListOpen(dirs->row(item)); }); });
    // activated() comes only from a choice by the user, so the setCurrentIndex() calls in
    // refresh() do not report back to the controller.
    connect(drives, &QComboBox::activated, this, [this](int i) { run([&] { c_.driveChange(i); }); });
    connect(warranty, &QComboBox::activated, this, [this](int i) { run([&] { c_.warrantyClick(i); }); });
    connect(bank, &QComboBox::activated, this, [this](int i) { run([&] { c_.bankClick(i); }); });
    // textEdited(), unlike textChanged(), stays silent when refresh() calls setText().
    connect(auswahl, &QLineEdit::textEdited, this,
            [this](const QString& t) { run([&] { c_.auswahlChange(t); }); });
    connect(spiele, &QLineEdit::textEdited, this,
            [this](const QString& t) { run([&] { c_.spieleChange(t); }); });
    connect(up, &QToolButton::clicked, this, [this] { run([&] { c_.spinUp(); }); });
    connect(down, &QToolButton::clicked, this, [this] { run([&] { c_.spinDown(); }); });
    connect(local, &QRadioButton::clicked, this, [this] { run([&] { c_.rangeOptionClick(0); }); });
    connect(wide, &QRadioButton::clicked, this, [this] { run([&] { c_.rangeOptionClick(1); }); });
    // Each handler is a lambda of its own, not a member pointer: GCC 12's vptr check (the sanitizer
    // build) calls a member pointer reached through a captured `this` on the wrong object.
    auto button = [&](const char* name, auto slot) {
        // The button must have been added under this name before, because the pointer is used
        // without a check.
        auto* b = qobject_cast<QPushButton*>(widgets_.value(QString::fromLatin1(name)));
        // Buttons take no focus from a click: the field keeps it (and its check) until a button ran.
        b->setFocusPolicy(Qt::TabFocus);
        // pressed comes before clicked, so the controller hears of the button going down before
        // the button's own action runs.
        connect(b, &QPushButton::pressed, this, [this] { c_.buttonDown(); });
        connect(b, &QPushButton::clicked, this, [this, slot] { run(slot); });
    };
    button("OkButton", [this] { c_.okClick(); });
    button("EscButton", [this] { c_.escClick(); });
    button("OrigButton", [this] { c_.origClick(); });
    button("DeleteButton", [this] { c_.DeleteButton_Click(); });
    button("NewButton", [this] { c_.newClick(); });
    button("TabellButton", [this] { c_.tabellClick(); });
    // Slots run in the order they were connected: a press on this button calls buttonDown() first
    // and escDown() second, and escClick() follows on release.
    connect(qobject_cast<QPushButton*>(widgets_.value(QStringLiteral("EscButton"))), &QPushButton::pressed,
            this, [this] { c_.escDown(); });
}

// Brings the whole window to the controller's state. It can be called at any time after build();
// when the controller is no longer visible, it ends the dialog instead of updating it.
void FileDialog::refresh() {
    if (!c_.visible) {
        // This is how the controller closes the window: a ContinueFlag of -1 ends exec() with
        // Accepted, any other value with Rejected. Before the window is shown there is nothing to
        // end.
        if (isVisible()) done(core::state().ContinueFlag == -1 ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    // Marks the time in which changes to the widgets come from the program; it stays set until the
    // labels are fitted, so every return added below would have to clear it.
    refreshing_ = true;
    const core::ControlTable& t = c_.controls;
    setWindowTitle(t.caption(QString()));
    setFixedSize(t.get(QString(), ControlProp::Width).toInt() / kTwips,
                 t.get(QString(), ControlProp::Height).toInt() / kTwips);
    for (auto it = widgets_.begin(); it != widgets_.end(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        w->setGeometry(t.get(name, ControlProp::Left).toInt() / kTwips,
                       t.get(name, ControlProp::Top).toInt() / kTwips,
                       t.get(name, ControlProp::Width).toInt() / kTwips,
                       t.get(name, ControlProp::Height).toInt() / kTwips);
        w->setVisible(t.get(name, ControlProp::Visible).toBool());
        w->setEnabled(t.get(name, ControlProp::Enabled).toBool());
        const QString caption = t.caption(name);
        const QVariant fore = t.get(name, ControlProp::ForeColor);
        // Only a colour explicitly set in the table is applied; otherwise the widget keeps the
        // palette it has.
        if (fore.isValid() && t.isSet(name, ControlProp::ForeColor)) {
            QPalette p = w->palette();
            const QColor colour = vbColor(fore.toInt());
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::ButtonText, colour);
            // A caption in the focus colours (yellow, red) keeps them; where the dialog's grey
            // would make it hard to read, it is written on a band that it reads on.
            if (qobject_cast<QLabel*>(w)) {
                const QColor grey = palette().color(QPalette::Window);
                const QColor back = core::ui::legibleBackground(colour, grey);
                p.setColor(QPalette::Window, back);
                // The band is painted only if the legible background differs from the dialog's
                // grey, so ordinary labels stay transparent.
                w->setAutoFillBackground(back != grey);
            }
            w->setPalette(p);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label shows its access key underlined and gives the focus to its control; the
            // other labels show the text as it reads.
            QWidget* buddy = widgets_.value(buddyOf(name));
            l->setBuddy(buddy);
            QString text = shownText(buddy ? caption : withoutAccessKeys(caption));
            if (name == QLatin1String("DirPanel")) {
                // A long folder path keeps its start and its end; the whole path is the tool tip.
                l->setToolTip(text);
                // Two pixels are kept in reserve: contents 200 wide with no margin leave 198 for
                // the path. The width is already the new one, since the geometry was set above.
                // Without any room the text stays whole.
                const int room = l->contentsRect().width() - 2 * l->margin() - 2;
                if (room > 0) text = l->fontMetrics().elidedText(text, Qt::ElideMiddle, room);
            }
            l->setText(text);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(caption);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(caption);
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            r->setText(caption);
            // setChecked() does not emit clicked, so no option handler runs. Within a group the
            // button that is set clears its neighbour; the checked one cannot be cleared alone, so
            // if all values are 0 the last choice stays marked.
            r->setChecked(t.get(name, ControlProp::Value).toInt() != 0);
        } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            cb->setText(caption);
            cb->setChecked(t.get(name, ControlProp::Value).toInt() != 0);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString v = t.get(name, ControlProp::Value).toString();
            // setText() moves the cursor to the end and drops the undo history, so an unchanged
            // text is left alone; otherwise a refresh while someone edits in the middle would
            // throw the cursor out of place.
            if (e->text() != v) e->setText(v);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QStringList items = t.items(name);
            QStringList now;
            for (int i = 0; i < list->count(); ++i) now << list->item(i)->text();
            // Refilling loses the scroll position and the current row, so it happens only when the
            // lines really differ.
            if (now != items) {
                list->clear();
                list->addItems(items);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const QStringList items = t.items(name);
            QStringList now;
            for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
            if (now != items) {
                combo->clear();
                combo->addItems(items);
            }
        }
    }
    // The current rows are set after the loop because refilling a list or combo box loses them. An
    // index of -1 means that nothing is chosen.
    if (auto* files = fileList()) files->setCurrentRow(c_.fileListIndex);
    if (auto* dirs = qobject_cast<QListWidget*>(widgets_.value(QStringLiteral("DirList"))))
        dirs->setCurrentRow(c_.dirListIndex);
    if (auto* d = qobject_cast<QComboBox*>(widgets_.value(QStringLiteral("DriveList"))))
        d->setCurrentIndex(c_.driveIndex);
    if (auto* w = qobject_cast<QComboBox*>(widgets_.value(QStringLiteral("WarrantyCombo"))))
        w->setCurrentIndex(c_.warrantyIndex);
    if (auto* b = qobject_cast<QComboBox*>(widgets_.value(QStringLiteral("BankzahlenCombo"))))
        b->setCurrentIndex(c_.bankIndex);
    if (auto* calc = widgets_.value(QStringLiteral("CalcFrame"))) {
        for (int i = 0; i < core::kKeypadKeyCount; ++i) {
            auto* key = calc->findChild<QPushButton*>(core::indexed(QStringLiteral("Digit"), i));
            // The keypad must hold at least kKeypadKeyCount keys. Their places are in twips and
            // count from the keypad frame, not from the dialog.
            const core::KeypadKey& k = c_.keypad.keys[size_t(i)];
            key->setText(k.caption);
            key->setVisible(k.visible);
            key->setGeometry(k.place.left / kTwips, k.place.top / kTwips, k.place.width / kTwips,
                             k.place.height / kTwips);
        }
    }
    // The focus moves only if the target can take it and does not have it yet, which avoids
    // needless focus events: each real move sends FocusOut and FocusIn through the event filter to
    // the controller.
    if (QWidget* f = widgets_.value(c_.focused);
        f && f->isVisible() && f->isEnabled() && !f->hasFocus() && isVisible())
        f->setFocus();
    // The frames of a new system and the keypad are brought to the front over the lists.
    for (const char* n : {"TypeOptionFrame", "RangeFrame", "CalcFrame", "XPlain"})
        if (QWidget* w = widgets_.value(QString::fromLatin1(n)); w && w->isVisible()) w->raise();
    // Has to come after the loop, as it measures the final texts, widths and visibility.
    fitLabelTexts();
    refreshing_ = false;
}

void FileDialog::fitLabelTexts() {
    // The places are those of the original's narrower font: a caption, hint or legend that does
    // not fit its label is set a little smaller, then wrapped, and the dialog grows to show it.
    int bottom = height();
    for (auto it = widgets_.begin(); it != widgets_.end(); ++it) {
        auto* l = qobject_cast<QLabel*>(it.value());
        const QString& name = it.key();
        if (!l || name.endsWith(QLatin1String("Panel")) || name == QLatin1String("XPlain")) continue;
        // An earlier refresh may have shrunk or wrapped this label; starting again from the full
        // font lets a shorter text return to normal size.
        l->setFont(font());  // the dialog's font, as the table places it
        l->setWordWrap(false);
        // isHidden() is true only for a label hidden itself. isVisible() would be false for all of
        // them until the dialog is shown, and the first fitting happens in the constructor.
        if (l->isHidden() || l->text().isEmpty()) continue;
        QFont f = l->font();
        // Goes down in half points and tests before each step, so a font of 8.25 can pass through
        // 7.75 and 7.25 and end at 6.75.
        while (l->sizeHint().width() > l->width() && f.pointSizeF() > 7.0) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            l->setFont(f);
        }
        QRect g = l->geometry();
        if (l->sizeHint().width() > g.width()) {
            l->setWordWrap(true);
            // The width stays as the table gives it; only the height grows, and never falls below
            // the table's height.
            g.setHeight(std::max(g.height(), l->heightForWidth(g.width())));
        } else {
            g.setHeight(std::max(g.height(), l->sizeHint().height()));
        }
        l->setGeometry(g);
        // A label inside a frame has coordinates relative to that frame and cannot be compared
        // with the dialog's height. For a label at top 400 with height 20, bottom() is 419, so the
        // dialog needs at least 423 pixels.
        if (l->parentWidget() == this) bottom = std::max(bottom, g.bottom() + 4);
    }
    // refresh() has just set the table's size again, so the growth does not add up from one
    // refresh to the next.
    if (bottom > height()) setFixedSize(width(), bottom);
}

// Sees the events of the named controls and keypad keys before the widgets do. Returning true
// withholds the event from the widget; only a key press the controller refuses does so here.
bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    switch (event->type()) {
        case QEvent::Enter:
            c_.hover(name);
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            const int16_t code = vbKey(k->key());
            bool pass = true;
            run([&] {
                // The form looks at the key first. If it refuses, the control's own handler is
                // skipped and the key goes no further; otherwise the two text fields may still
                // refuse it.
                pass = c_.formKeyDown(code);
                if (!pass) return;
                if (name == QLatin1String("AuswahlList") || name == QLatin1String("SpieleList")) {
                    pass = c_.auswahlKeyDown(code);
                } else if (code == 17 && name == QLatin1String("FileList")) {
                    c_.fileListCtrl(true);
                } else if (code == 17 && name == QLatin1String("WarrantyCombo")) {
                    c_.warrantyCtrl(true);
                } else if (code == 17 && name == QLatin1String("DirList")) {
                    c_.dirListCtrl(true);
                }
            });
            if (!pass) return true;
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            // Counterpart of the Ctrl press above: the three lists that were told of Ctrl going
            // down are told that it is up again.
            if (k->key() == Qt::Key_Control) {
                if (name == QLatin1String("FileList")) run([&] { c_.fileListCtrl(false); });
                if (name == QLatin1String("WarrantyCombo")) run([&] { c_.warrantyCtrl(false); });
                if (name == QLatin1String("DirList")) run([&] { c_.dirListCtrl(false); });
            }
            break;
        }
        case QEvent::FocusIn:
            if (name == QLatin1String("AuswahlList")) run([&] { c_.auswahlGotFocus(); });
            if (name == QLatin1String("SpieleList")) run([&] { c_.spieleGotFocus(); });
            if (name == QLatin1String("FileList")) run([&] { c_.fileListGotFocus(); });
            if (name == QLatin1String("RowsList")) run([&] { c_.rowsGotFocus(); });
            if (name == QLatin1String("CritList")) run([&] { c_.critGotFocus(); });
            break;
        case QEvent::FocusOut:
            // Since buttons take focus only by Tab, clicking one does not trigger these handlers;
            // moving to another field does.
            if (name == QLatin1String("AuswahlList")) run([&] { c_.auswahlLostFocus(); });
            if (name == QLatin1String("SpieleList")) run([&] { c_.spieleLostFocus(); });
            if (name == QLatin1String("FileList")) run([&] { c_.fileListLostFocus(); });
            if (name == QLatin1String("RowsList")) run([&] { c_.rowsLostFocus(); });
            if (name == QLatin1String("CritList")) run([&] { c_.critLostFocus(); });
            break;
        case QEvent::MouseButtonDblClick:
            if (name == QLatin1String("SpieleList")) run([&] { c_.spieleApply(); });
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// Qt comes here for the Escape key and for closing the window. The controller is told only while
// it still counts as visible, so one that has already ended is not cancelled a second time.
// done(), called from refresh(), does not pass through here.
void FileDialog::reject() {
    if (c_.visible) c_.escClick();
    QDialog::reject();
}

platform::Reply presentFileDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The pointer form of any_cast gives nullptr instead of throwing when the context holds
    // another type. A wrong type and a null controller both return the default reply without
    // showing a window.
    auto* const* controller = std::any_cast<FileDialogController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    FileDialog dialog(**controller);
    // Placed after construction, when refresh() has already given the dialog its size.
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    // Button 0 stands for acceptance, 1 for every other way out.
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerFileDialog(platform::qt::QtInteraction& interaction) {
    // Prompts reach this dialog by the name given here, which is the controller's own constant, so
    // both sides stay in step if it changes.
    interaction.registerDialog(QString::fromLatin1(FileDialogController::kDialogName), presentFileDialog);
}

}  // namespace numaris::systems::ui
