/*
 * Shows a list of systems with action buttons and, laid over the list, a function list, its hint
 * panel and an info label. Nearly all user actions pass through run(), which copies the list
 * selection to the SystemsEnableController, calls one of its handlers and then redraws everything
 * with refresh(). The controller holds the state: refresh() also closes the window once the
 * controller is no longer visible. While refresh() fills the widgets, updating_ stops their
 * selection signals from writing back into the controller.
 */
#include "systems/ui/systems_enable_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::systems::ui {

namespace {

// Packs the modifier keys into bits: Shift 1, Ctrl 2, Alt 4, so Shift with Ctrl gives 3.
int16_t shiftValue(Qt::KeyboardModifiers m) {
    int16_t v = 0;
    if (m & Qt::ShiftModifier) v |= 1;
    if (m & Qt::ControlModifier) v |= 2;
    if (m & Qt::AltModifier) v |= 4;
    return v;
}

}  // namespace

SystemsEnableDialog::SystemsEnableDialog(SystemsEnableController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(SystemsEnableController::kDialogName));
    setModal(true);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("SystemsLabel"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SystemsList"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    list_->setMinimumSize(620, 24 * 16);
    // An item view receives its mouse presses on the viewport, while the Leave event is watched on
    // the list itself, so both need the filter.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);

    // The function list and its panel lie over the system list while open.
    functions_ = new QListWidget(list_);
    functions_->setObjectName(QStringLiteral("FunctionList"));
    functions_->setSelectionMode(QAbstractItemView::MultiSelection);
    functions_->hide();
    panel_ = new QLabel(
        QStringLiteral("Nach Auswahl der ge- wünschten Funktion (mehrfache Auswahl ist möglich!) die \"Ok\"- "
                       "Schaltfläche aktivieren oder auf Funktion dop- pelklicken oder hier klicken."),
        list_);
    panel_->setObjectName(QStringLiteral("XplainPanel"));
    panel_->setWordWrap(true);
    panel_->setFrameShape(QFrame::Panel);
    panel_->setAutoFillBackground(true);
    panel_->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    panel_->hide();
    // A label has no click signal; eventFilter() turns a press on the panel into the same call as
    // a double click on a function.
    panel_->installEventFilter(this);
    info_ = new QLabel(list_);
    info_->setObjectName(QStringLiteral("XPlain"));
    info_->setFrameShape(QFrame::Box);
    info_->setAutoFillBackground(true);
    info_->hide();

    auto add = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    auto* ok = add(QStringLiteral("OkButton"), QStringLiteral("&Ok"));
    ok->setDefault(true);
    auto* esc = add(QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"));
    auto* show = add(QStringLiteral("ListButton"), QStringLiteral("An&zeigen"));
    // The caption stays empty here because refresh() takes it from the controller.
    scope_ = add(QStringLiteral("AllCurrentScheine"), QString());
    auto* choose = add(QStringLiteral("SelectButton"), QStringLiteral("Scheinaus&wahl"));
    auto* remove = add(QStringLiteral("SystemDeleteButton"), QStringLiteral("System &löschen"));
    auto* change = add(QStringLiteral("SystemChangeButton"), QStringLiteral("System &ändern"));
    auto* status = add(QStringLiteral("StatusModifyButton"), QStringLiteral("Status &ändern"));
    // These five follow the controller's buttonsEnabled; Ok, Abbrechen and the scope button are
    // left out and stay usable.
    actions_ = {show, choose, remove, change, status};
    country_ = new QCheckBox(QStringLiteral("&Länderzuordnung ignorieren"), this);
    country_->setObjectName(QStringLiteral("CheckCountryOption"));

    auto* buttons = new QGridLayout;
    buttons->addWidget(change, 0, 0);
    buttons->addWidget(status, 0, 1);
    buttons->addWidget(remove, 0, 2);
    buttons->addWidget(show, 0, 3);
    buttons->addWidget(scope_, 1, 0);
    buttons->addWidget(choose, 1, 1);
    buttons->addWidget(ok, 1, 2);
    buttons->addWidget(esc, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_);
    layout->addWidget(country_);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { run([this] { controller_.okClick(); }); });
    connect(esc, &QPushButton::clicked, this, [this] { run([this] { controller_.escClick(); }); });
    connect(show, &QPushButton::clicked, this, [this] { run([this] { controller_.listClick(); }); });
    connect(scope_, &QPushButton::clicked, this, [this] { run([this] { controller_.scopeClick(); }); });
    connect(choose, &QPushButton::clicked, this, [this] { run([this] { controller_.selectClick(false); }); });
    connect(remove, &QPushButton::clicked, this, [this] { run([this] { controller_.deleteClick(); }); });
    connect(change, &QPushButton::clicked, this, [this] { run([this] { controller_.changeClick(); }); });
    connect(status, &QPushButton::clicked, this, [this] { run([this] { controller_.statusClick(); }); });
    // clicked, unlike toggled, is not emitted by setChecked(), so refresh() cannot set off
    // countryClick().
    connect(country_, &QCheckBox::clicked, this,
            [this](bool on) { run([this, on] { controller_.countryClick(on); }); });
    // Clearing the list or setting selections in refresh() emits this signal too. Without the
    // guard, half-filled widget states would overwrite the flags that refresh() is still reading.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!updating_) takeSelection();
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int16_t shift = shiftValue(QApplication::keyboardModifiers());
        const int row = list_->row(item);
        run([this, row, shift] { controller_.entryClick(row, shift); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        run([this, row] { controller_.entryDoubleClick(row); });
    });
    // Function choices reach the controller at once, since takeSelection() covers only the system
    // list. The loop stops at the shorter of the two lists.
    connect(functions_, &QListWidget::itemSelectionChanged, this, [this] {
        if (updating_) return;
        for (int i = 0; i < functions_->count() && size_t(i) < controller_.functionSelected.size(); ++i)
            controller_.functionSelected[size_t(i)] = functions_->item(i)->isSelected();
    });
    connect(functions_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { run([this] { controller_.functionDoubleClick(); }); });
    refresh();
}

// Stops at the shorter of list and flags, so a controller that has changed its number of entries
// is not written past its end.
void SystemsEnableDialog::takeSelection() {
    for (int i = 0; i < list_->count() && size_t(i) < controller_.selected.size(); ++i)
        controller_.selected[size_t(i)] = list_->item(i)->isSelected();
}

// The order matters: the handler must see the selection as it is on screen, and refresh() must
// come last to show what the handler changed and to close the window if it asked for that.
void SystemsEnableDialog::run(const std::function<void()>& handler) {
    takeSelection();
    handler();
    refresh();
}

void SystemsEnableDialog::refresh() {
    updating_ = true;
    setWindowTitle(controller_.caption);
    label_->setText(controller_.labelText);
    // The list is rebuilt only when the number of entries differs. Otherwise the items stay and
    // only changed texts are set, which spares the list a full reset.
    if (list_->count() != controller_.entries.size()) {
        list_->clear();
        list_->addItems(controller_.entries);
    } else {
        for (int i = 0; i < controller_.entries.size(); ++i)
            if (list_->item(i)->text() != controller_.entries[i])
                list_->item(i)->setText(controller_.entries[i]);
    }
    for (int i = 0; i < list_->count() && size_t(i) < controller_.selected.size(); ++i)
        list_->item(i)->setSelected(controller_.selected[size_t(i)]);
    scope_->setText(controller_.scopeCaption);
    country_->setVisible(controller_.countryVisible);
    country_->setEnabled(controller_.countryEnabled);
    country_->setChecked(controller_.countryChecked);
    for (QPushButton* b : actions_) b->setEnabled(controller_.buttonsEnabled);

    // The size hint is negative for an empty list; the lower bound of 1 keeps the positions
    // computed from it usable.
    const int lineHeight = std::max(1, list_->sizeHintForRow(0));
    if (controller_.functionListOpen) {
        functions_->clear();
        functions_->addItems(controller_.functionTexts);
        for (int i = 0; i < functions_->count() && size_t(i) < controller_.functionSelected.size(); ++i)
            functions_->item(i)->setSelected(controller_.functionSelected[size_t(i)]);
        const int width = 260;
        // Positions are relative to the list, the parent of these widgets. With 16-pixel lines and
        // 5 functions the height is 86; in a list 620 wide, left is 340; for functionListRow 3,
        // top is int(4.2 * 16) = 67. The panel follows directly below, five lines high.
        const int height = lineHeight * int(controller_.functionTexts.size()) + 6;
        const int left = list_->width() - width - 20;
        const int top = int((controller_.functionListRow + 1.2) * lineHeight);
        functions_->setGeometry(left, top, width, height);
        panel_->setGeometry(left, top + height, width, lineHeight * 5);
        functions_->show();
        panel_->show();
        functions_->raise();
        panel_->raise();
    } else {
        functions_->hide();
        panel_->hide();
    }
    if (controller_.infoVisible && !controller_.infoText.isEmpty() && controller_.statusId >= 0) {
        // Works on a copy, since replace() changes the string it is called on; the label breaks
        // lines at the newline character.
        info_->setText(QString(controller_.infoText).replace(u'\r', u'\n'));
        info_->adjustSize();
        // Places the label one line below its entry: statusId 7 with topIndex 2 and 16-pixel lines
        // gives 96. If it would run past the lower edge of the list, it is moved up to end there.
        const int top = (controller_.statusId - controller_.topIndex + 1) * lineHeight;
        info_->move(20, std::min(top, std::max(0, list_->height() - info_->height())));
        info_->show();
        info_->raise();
    } else {
        info_->hide();
    }
    updating_ = false;
    // A handler that leaves the controller hidden ends exec() with Accepted, whichever button was
    // used. The isVisible() test keeps the refresh() in the constructor from finishing a window
    // that has not been shown.
    if (!controller_.visible && isVisible()) done(QDialog::Accepted);
}

// Calls escClick() directly and not through run(), whose refresh() could close the window as
// Accepted before the rejection. A controller that is already hidden is not told again.
void SystemsEnableDialog::reject() {
    if (controller_.visible) controller_.escClick();
    QDialog::reject();
}

bool SystemsEnableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton) {
            const int16_t shift = shiftValue(m->modifiers());
            const int lineHeight = std::max(1, list_->sizeHintForRow(0));
            // This is the row counted from the top of the visible area, not the index in the list:
            // y = 50 with 16-pixel lines gives 3. It relies on all rows being as high as the
            // first.
            const int row = int(m->position().y()) / lineHeight;
            // The first visible entry, or 0 if there is none; refresh() subtracts it when it
            // places the info label.
            controller_.topIndex =
                list_->indexAt(QPoint(0, 0)).row() < 0 ? 0 : list_->indexAt(QPoint(0, 0)).row();
            run([this, row, shift] { controller_.rightClick(row, shift); });
            // Consuming the press keeps the list from changing its selection on a right click;
            // left presses go on to the list.
            return true;
        }
        if (m->button() != Qt::LeftButton) {
            run([this] { controller_.otherMouseButton(); });
            return true;
        }
    }
    if (watched == panel_ && event->type() == QEvent::MouseButtonPress) {
        run([this] { controller_.functionDoubleClick(); });
        return true;
    }
    // Calls the controller without run(), so no selection is copied, and lets the event continue.
    if (watched == list_ && event->type() == QEvent::Leave) {
        controller_.mouseOverForm();
        refresh();
    }
    return QDialog::eventFilter(watched, event);
}

platform::Reply presentSystemsEnableDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* controller = std::any_cast<SystemsEnableController*>(&prompt.context);
    // A context of another type or a null controller gives the default reply, and no window opens.
    // Otherwise exec() blocks until the window closes, so the controller must live at least that
    // long.
    if (!controller || !*controller) return reply;
    SystemsEnableDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerSystemsEnableDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(SystemsEnableController::kDialogName),
                               presentSystemsEnableDialog);
}

}  // namespace numaris::systems::ui
