/*
 * Lists the controller's country names and reports each selection back to it. OK and a double
 * click ask the controller to carry out the change under an hourglass cursor, and the window
 * closes only if it returns true. Cancelling goes through reject(), which informs the controller
 * first. presentCountryDialog() runs the window modally and returns the outcome with the selected
 * index.
 */
#include "core/ui/country_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/ui/dialog_place.h"

namespace numaris::core::ui {

// The controller is held by reference and must outlive the dialog.
CountryDialog::CountryDialog(CountryFormController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(CountryFormController::kDialogName));
    setWindowTitle(QString::fromUtf8(CountryFormController::kCaption));
    setModal(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* label = new QLabel(QStringLiteral("&Land"), panel);
    list_ = new QListWidget(panel);
    list_->setObjectName(QStringLiteral("lstCountries"));
    list_->addItems(controller_.names());
    // Rows as high as the font's accents need: the dots of "Ö" stay inside the row.
    const QFontMetrics fm(list_->font());
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // The hint adds 8 pixels to the text width and 6 to the font height: a text 100 wide in a
        // font 15 high gets a row of 108 by 21.
        item->setSizeHint(QSize(fm.horizontalAdvance(item->text()) + 8, fm.height() + 6));
    }
    // Made before the signals are connected, so showing the initial selection does not call
    // select(). A negative index leaves the list without a current row.
    if (controller_.selectedIndex() >= 0) list_->setCurrentRow(controller_.selectedIndex());
    // The buddy makes the label's mnemonic, Alt+L, move the focus to the list.
    label->setBuddy(list_);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(label);
    panelLayout->addWidget(list_);

    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName(QStringLiteral("EscButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(esc_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The standard buttons as the load styled them (twips, colour with red in the lowest byte).
    for (QPushButton* b : {ok_, esc_}) {
        const ControlTable& t = controller_.controls();
        const QString name = b->objectName();
        b->setText(t.caption(name));
        const int w = t.get(name, ControlProp::Width).toInt(), h = t.get(name, ControlProp::Height).toInt();
        // Without a positive width and height the button keeps the size from its layout.
        if (w > 0 && h > 0) b->setFixedSize(platform::twipsToPixels(w), platform::twipsToPixels(h));
        const int c = t.get(name, ControlProp::ForeColor).toInt();
        QPalette pal = b->palette();
        // A value of 255 gives pure red, since red is taken from the lowest byte.
        pal.setColor(QPalette::ButtonText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        b->setPalette(pal);
    }
    // Each control explains itself when the pointer comes onto it.
    for (QWidget* w : std::initializer_list<QWidget*>{panel, list_, ok_, esc_}) w->installEventFilter(this);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { controller_.select(row); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onDoubleClick(list_->row(item)); });
    connect(ok_, &QPushButton::clicked, this, &CountryDialog::onOk);
    // The button uses the same override as the Esc key, so both inform the controller.
    connect(esc_, &QPushButton::clicked, this, &CountryDialog::reject);
}

namespace {

// The country change reads and writes several files: hourglass until it is done.
class WaitCursor {
  public:
    // Qt stacks override cursors, so each set needs exactly one restore; the destructor supplies
    // it on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// Only observes: the event always continues to the base class, so selection and clicks work as
// usual.
bool CountryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        controller_.hover(watched->objectName());
    return QDialog::eventFilter(watched, event);
}

// The inner block restores the cursor before accept() closes the window. If ok() returns false,
// the dialog stays open for another choice.
void CountryDialog::onOk() {
    bool done = false;
    {
        WaitCursor wait;
        done = controller_.ok();
    }
    if (done) accept();
}

// Passes the clicked row itself, so the controller need not rely on the selection reported
// earlier.
void CountryDialog::onDoubleClick(int row) {
    bool done = false;
    {
        WaitCursor wait;
        done = controller_.doubleClick(row);
    }
    if (done) accept();
}

void CountryDialog::reject() {
    // Prevents a second esc() when the controller is closed already; the base call still ends the
    // modal loop.
    if (!controller_.closed()) controller_.esc();
    QDialog::reject();
}

platform::Reply presentCountryDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* controller = std::any_cast<CountryFormController*>(&prompt.context);
    // A context of another type or a null controller returns the default reply, and no window
    // appears.
    if (!controller || !*controller) return reply;
    CountryDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reply.accepted = accepted;
    reply.button = accepted ? 0 : 1;
    // Filled in after a cancel too, so callers must check accepted before taking the index as a
    // choice.
    reply.value = (*controller)->selectedIndex();
    return reply;
}

void registerCountryDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(CountryFormController::kDialogName), presentCountryDialog);
}

}  // namespace numaris::core::ui
