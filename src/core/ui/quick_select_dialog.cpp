/*
 * Shows the quick game selection as four columns of checkable buttons and passes clicks and mouse
 * hovers to a QuickGameSelectController. The controller holds the selection: a click calls it
 * first, then refresh() copies captions, visibility and the chosen entry of each column back into
 * the buttons. The object names given to the buttons matter, since the event filter takes them
 * apart to tell the controller what the mouse is over. presentQuickSelectDialog opens the dialog
 * for a prompt and turns its result into a reply; the register function ties it to the dialog
 * name.
 */
#include "core/ui/quick_select_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state.h"
#include "core/ui/legible_colors.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::core::ui {

namespace {

// Builds one column: a label, count buttons and a stretch. The buttons belong to the panel, and
// out only collects pointers to them. Their names carry the index, as in "ModeOption(2)", which
// eventFilter() relies on. The first button is the label's buddy, so the label's shortcut leads
// there.
QWidget* column(QWidget* parent, const QString& panelName, const QString& label, const QString& optionName,
                int count, QList<QPushButton*>& out) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(panelName);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    auto* title = new QLabel(label, panel);
    layout->addWidget(title);
    for (int i = 0; i < count; ++i) {
        auto* b = new QPushButton(panel);
        b->setObjectName(QStringLiteral("%1(%2)").arg(optionName).arg(i));
        b->setCheckable(true);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
        layout->addWidget(b);
        out << b;
        if (i == 0) title->setBuddy(b);
    }
    layout->addStretch();
    return panel;
}

}  // namespace

QuickSelectDialog::QuickSelectDialog(QuickGameSelectController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    using C = QuickGameSelectController;
    setObjectName(QString::fromLatin1(C::kDialogName));
    setWindowTitle(QString::fromUtf8(C::kCaption));
    setModal(true);
    auto* columns = new QHBoxLayout;
    commandPanel_ = column(this, "CommandPanel", "Fun&ktion", "CommandOption", C::kCommands, commands_);
    modePanel_ = column(this, "ModePanel", "Spiel&form", "ModeOption", C::kModes, modes_);
    typePanel_ = column(this, "TypePanel", "Spiel&art", "TypeOption", C::kTypes, types_);
    systemPanel_ = column(this, "SystemPanel", "&Systemart", "SystemOption", C::kSystems, systems_);
    for (QWidget* w : {commandPanel_, modePanel_, typePanel_, systemPanel_}) columns->addWidget(w);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* esc = new QPushButton(QStringLiteral("&Abbrechen"), this);
    esc->setObjectName(QStringLiteral("EscButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(esc);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    // The dialog follows its layout's size, so it shrinks or grows when refresh() hides or shows a
    // column.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Column 0 forms, 1 types, 2 systems, 3 functions.
    const QList<QPushButton*>* lists[] = {&modes_, &types_, &systems_, &commands_};
    // The position in lists is the case number in the switch below, so both orders have to change
    // together.
    for (int col = 0; col < 4; ++col) {
        const QList<QPushButton*>& list = *lists[col];
        for (int i = 0; i < list.size(); ++i) {
            list[i]->installEventFilter(this);
            connect(list[i], &QPushButton::clicked, this, [this, col, i] {
                switch (col) {
                    case 0:
                        controller_.modeClick(i);
                        break;
                    case 1:
                        controller_.typeClick(i);
                        break;
                    case 2:
                        controller_.systemClick(i);
                        break;
                    default:
                        controller_.commandClick(i);
                        break;
                }
                // A checkable button flips itself when clicked. refresh() sets it back to the
                // controller's selection, so a click on the chosen entry does not leave its column
                // without a mark.
                refresh();
            });
        }
    }
    for (QWidget* w : {modePanel_, typePanel_, systemPanel_, commandPanel_, static_cast<QWidget*>(ok),
                       static_cast<QWidget*>(esc)})
        w->installEventFilter(this);
    // The Kombi-Plus option in the place its controller gives (label first in the column).
    if (auto* typeLayout = qobject_cast<QVBoxLayout*>(typePanel_->layout());
        typeLayout && controller_.kombiPlace != C::kTypes - 1) {
        // Only the place in the layout changes; the button keeps its index in types_, so clicks
        // and refresh() still find it. Index 0 of the layout is the label, so place 0 puts the
        // button at index 1, directly below it. The upper clamp puts it behind the other options
        // but before the stretch.
        QPushButton* kombi = types_[C::kTypes - 1];
        typeLayout->removeWidget(kombi);
        typeLayout->insertWidget(1 + std::clamp(controller_.kombiPlace, 0, C::kTypes - 1), kombi);
    }
    connect(ok, &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    connect(esc, &QPushButton::clicked, this, &QuickSelectDialog::reject);
    refresh();
}

void QuickSelectDialog::refresh() {
    const QuickGameSelectController& c = controller_;
    // Colours are stored with red in the lowest byte.
    const uint32_t f = static_cast<uint32_t>(core::state().FocusForeColor);
    // For example 0x0000FF gives pure red and 0xFF0000 pure blue.
    const QColor focus(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
    auto show = [&focus](QList<QPushButton*>& list, const auto& options, int selected) {
        // The controller's options are read with the button's index, so each array needs at least
        // as many entries as its column has buttons.
        for (int i = 0; i < list.size(); ++i) {
            list[i]->setText(options[size_t(i)].caption);
            list[i]->setVisible(options[size_t(i)].visible);
            list[i]->setChecked(i == selected);
            // The chosen entry in the focus colour, on a button colour it reads on.
            QPalette p = list[i]->palette();
            // Taken from the style and not from the button, whose own palette may still hold the
            // highlight of an earlier refresh.
            const QColor button = list[i]->style()->standardPalette().color(QPalette::Button);
            p.setColor(QPalette::ButtonText, i == selected ? focus : QColor(Qt::black));
            p.setColor(QPalette::Button,
                       i == selected ? legibleBackground(focus, button.darker(110)) : button);
            list[i]->setPalette(p);
        }
    };
    show(modes_, c.modes, c.selectedMode);
    show(types_, c.types, c.selectedType);
    show(systems_, c.systems, c.selectedSystem);
    show(commands_, c.commands, c.selectedCommand);
    typePanel_->setVisible(c.typeColumnVisible);
    systemPanel_->setVisible(c.systemColumnVisible);
    commandPanel_->setVisible(c.functionColumnVisible);
}

// A column name other than the three tested here means the function column. An index outside the
// column gives null.
QPushButton* QuickSelectDialog::option(const QString& column, int index) const {
    const QList<QPushButton*>* list = column == QLatin1String("ModeOption")     ? &modes_
                                      : column == QLatin1String("TypeOption")   ? &types_
                                      : column == QLatin1String("SystemOption") ? &systems_
                                                                                : &commands_;
    return index >= 0 && index < list->size() ? (*list)[index] : nullptr;
}

// Reports the control under the mouse and lets the event go on. "ModeOption(2)" has its bracket at
// 10 and 13 characters, so the name is the first 10 and the index the 13 - 10 - 2 = 1 character
// after the bracket, 2. A name without a bracket is reported whole.
bool QuickSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        const QString name = watched->objectName();
        const int open = static_cast<int>(name.indexOf(QLatin1Char('(')));
        if (open > 0)
            controller_.hover(name.left(open), name.mid(open + 1, name.size() - open - 2).toInt());
        else
            controller_.hover(name);
    }
    return QDialog::eventFilter(watched, event);
}

// Reached by the cancel button and by the Escape key. The controller hears of it only while it is
// not closed already.
void QuickSelectDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentQuickSelectDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The pointer form of any_cast gives null for a context of another type instead of throwing;
    // then the default reply goes back and no dialog opens.
    auto* const* controller = std::any_cast<QuickGameSelectController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    QuickSelectDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    // Button 0 is Ok and 1 is cancel, in the order of the dialog's buttons.
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerQuickSelectDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(QuickGameSelectController::kDialogName),
                               presentQuickSelectDialog);
}

}  // namespace numaris::core::ui
