#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/commands.h"
#include "core/country.h"
#include "core/game_menus.h"
#include "core/lines.h"
#include "core/menu_state.h"
#include "core/output_form.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "platform/font_map.h"
#include "platform/platform.h"
#include "platform/surface_metrics.h"
#include "shell/command_frame.h"
#include "shell/error_guard.h"
#include "shell/game_choice.h"
#include "shell/main_window_controller.h"
#include "shell/menu_handlers.h"
#include "shell/output_levels.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::shell::ui {

namespace {

bool isGameSystemMenu(const QString& name) {
    return name.startsWith(QLatin1String("SpielType")) &&
           (name.endsWith(QLatin1String("Sys")) || name.endsWith(QLatin1String("Vew")) ||
            name.endsWith(QLatin1String("Kombi")));
}

int px(int twips) {
    return platform::twipsToPixels(twips);
}
constexpr int kClientHeight = 6210;  // twips below the menu bar
const QColor kControlGrey(0xC0, 0xC0, 0xC0);

using platform::windowsFont;

// A plain surface of one colour (the window's white, the tool bar's and status bar's grey).
void fillWith(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

// VB shift value of a Qt modifier set: 1 Shift, 2 Ctrl, 4 Alt.
int shiftValue(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The explanation box tells what a button does; a tool tip would be drawn over it.
struct ButtonLook {
    QStyle::StandardPixmap icon;
    const char* name;  // what the button does: its accessible name
};

// Icon per tool-bar button, in the order of ToolButton.
const ButtonLook kLooks[] = {
    {QStyle::SP_FileDialogDetailedView, "Standardspiele eingeben/ändern"},
    {QStyle::SP_BrowserReload, "Spielschein generieren"},
    {QStyle::SP_DialogSaveButton, "Spielscheine drucken"},
    {QStyle::SP_DialogApplyButton, "Ziehungsvergleich"},
    {QStyle::SP_FileDialogInfoView, "Gewinnquoten bearbeiten"},
    {QStyle::SP_DialogYesButton, "SPIEL 77/SUPER 6 ändern"},
    {QStyle::SP_DialogYesButton, "JOKER ändern"},
    {QStyle::SP_FileDialogListView, "Ergebnisanalyse"},
    {QStyle::SP_FileDialogContentsView, "Ziehungsstatistik anzeigen"},
    {QStyle::SP_DirOpenIcon, "Eigene System bearbeiten"},
    {QStyle::SP_FileDialogToParent, "Leistungstabelle erstellen"},
    {QStyle::SP_ArrowRight, "Generierungsfilter bearbeiten"},
    {QStyle::SP_DirHomeIcon, "Tipp-Gemeinschaften"},
    {QStyle::SP_DriveNetIcon, "Länderauswahl"},
    {QStyle::SP_DesktopIcon, "Farbeinstellung"},
    {QStyle::SP_FileDialogStart, "Systemparameter"},
    {QStyle::SP_ComputerIcon, "Systemdrucker"},
    {QStyle::SP_DriveFDIcon, "Backup: Sichern"},
    {QStyle::SP_DialogCloseButton, "Beenden"},
};

}  // namespace

namespace {

// The picture beside the address block: a lottery ball drawn here, stretched to the control.
QPixmap logoPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size - 2, size - 2);
    QRadialGradient g(r.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, QColor(230, 160, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(160, 0, 0), 1.5));
    p.drawEllipse(r);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(size / 2);
    p.setFont(f);
    p.setPen(QColor(160, 0, 0));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("7"));
    return pm;
}

// "MS Sans Serif" is a bitmap face: a request below its smallest size gets that size.
constexpr double kSansSerifSmallest = 8.25;

}  // namespace

// The address block: the address lines, bold, with the logo beside them on a white surface.
class AddressBox : public QWidget {
  public:
    explicit AddressBox(MainWindowController& c, QWidget* parent) : QWidget(parent), c_(c) {
        setFont(windowsFont(kFont, kPoints, true));
        fillWith(this, Qt::white);
        logo_ = new QLabel(this);
        logo_->setObjectName(QStringLiteral("Logo"));
        logo_->setScaledContents(true);
        logo_->setFixedSize(px(kLogoSize), px(kLogoSize));
        logo_->setPixmap(logoPicture(px(kLogoSize)));
        logo_->hide();
    }
    void relayout() {
        // Lines are as high as the font draws them; widths come from the program's one measurer.
        const int h = QFontMetrics(font()).height() * platform::TwipsPerPixel;
        const auto width = [](const QString& text) {
            return static_cast<int>(std::lround(platform::textWidthTwips(kFont, kPoints, true, text)));
        };
        layout_ = c_.DrawAddressBlock(width, h, kLogoSize);
        resize(px(layout_.width) + 4, px(layout_.height) + 4);
        logo_->move(px(layout_.logoX), px(layout_.logoY));
        logo_->setVisible(layout_.logoVisible);
        if (layout_.logoVisible) logo_->raise();
        show();
        raise();
        update();
    }
    QLabel* logo() const { return logo_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        int y = fm.ascent();
        for (const QString& line : layout_.printed) {
            p.drawText(0, y, line);
            y += fm.height();
        }
    }

  private:
    static constexpr int kLogoSize = 480;  // twips
    static inline const QString kFont = QStringLiteral("MS Sans Serif");
    static constexpr double kPoints = 9.75;
    MainWindowController& c_;
    MainWindowController::AddressLayout layout_;
    QLabel* logo_ = nullptr;
};

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), controller_(std::make_unique<MainWindowController>()) {
    setObjectName(QStringLiteral("Zentavo"));
    setWindowTitle(QStringLiteral("Lotto am Samstag"));
    setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    controller_->load();
    buildMenus();
    buildControls();
    applyStartupMenus();

    MainWindowController& c = *controller_;
    c.onLayoutChanged = [this] { applyLayout(); };
    c.onCaptionChanged = [this] { setWindowTitle(controller_->caption()); };
    c.onClockTick = [this] { refreshClock(); };
    c.onHideXplain = [this] { xplain_->hide(); };
    c.onStatusChanged = [this] { followModel(); };
    c.onShowTicketHeader = [this] { showCurrentTicket(); };
    c.onDrawAddressBlock = [this] { address_->relayout(); };
    c.onFirstActivation = [this] {
        statusText_->setFont(
            windowsFont(QStringLiteral("MS Sans Serif"), std::max(6.0, kSansSerifSmallest), false));
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    };
    c.onFocusExit = [this] { toolButton(ToolButton::Exit)->setFocus(); };
    c.onMoveWindow = [this] { applyFormSize(); };
    c.ribbonClick = [this](int16_t index, int16_t value) {
        ribbons_[static_cast<size_t>(index)]->setChecked(value != 0);
        ModeButtons_Click(index, value);
    };
    mainForm().changed = [this] { followModel(); };
    viewAttachment_.attach(this);
    ShowCountryConversionItems(core::state().StateFileNames);
    // One filter for the whole program: it previews the keys of every control and sees the mouse
    // and focus events of the window's own controls, so no control installs this filter again.
    qApp->installEventFilter(this);

    applyButtonLook();
    c.LayoutToolBar();
    // The start draws the block once; the first activation draws and places it again.
    address_->relayout();
    const core::State& cs = core::state();
    const QString form = cs.GameForm >= 1 && cs.GameForm <= 4
                             ? StripAccessKeys(cs.GameFormCaptions[static_cast<size_t>(cs.GameForm)])
                             : QString();
    c.SetMainCaption(true, form.isEmpty() ? QStringLiteral("Lotto am Samstag") : form);
    showCurrentTicket();
    refreshClock();
}

MainWindow::~MainWindow() {
    viewAttachment_.detach();
    if (core::state().MainForm) core::state().MainForm->changed = nullptr;
    qApp->removeEventFilter(this);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MainWindow::SetCommandCaption(const QString& caption) {
    controller_->SetCommandCaption(caption);
    // The output window on top carries the caption of the work too.
    if (FormControls* f = core::state().OutputForm.get(); f && f->kind == FormControls::Kind::Output) {
        f->caption = controller_->caption();
        f->notify();
    }
}

void MainWindow::HideXplain() {
    xplain_->hide();
}

void MainWindow::SetBusyCursor(bool on) {
    if (on && !QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!on)
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MainWindow::ProcessEvents() {
    QCoreApplication::processEvents();
}

void MainWindow::LayoutToolBar() {
    controller_->LayoutToolBar();
}

void MainWindow::SetMainCaption(bool flag, const QString& text) {
    controller_->SetMainCaption(flag, text);
}

void MainWindow::ShowErrorLine(const QString& line) {
    // The client area is cleared and the line written on it: a cover over the central controls.
    QWidget* area = centralWidget();
    if (!area) return;
    if (!errorLine_) {
        errorLine_ = new QLabel(area);
        errorLine_->setObjectName(QStringLiteral("ErrorLine"));
        errorLine_->setAutoFillBackground(true);
        errorLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        errorLine_->setMargin(px(60));
        errorLine_->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    }
    errorLine_->setGeometry(area->rect());
    errorLine_->setText(line);
    errorLine_->raise();
    errorLine_->show();
}

void MainWindow::FocusExitCommand() {
    toolButton(ToolButton::Exit)->setFocus();
}

void MainWindow::followModel() {
    const FormControls& f = mainForm();
    // Hidden under the first output level and shown again when it closes; the start shows it.
    if (f.visible != shownByModel_) {
        shownByModel_ = f.visible;
        // Shown again where it was: a window manager places a window mapped anew where it likes.
        if (!ending_) {
            if (!f.visible && isVisible()) place_ = pos();
            if (f.visible && place_) move(*place_);
            // A window manager may place the mapped window elsewhere (beside the output window
            // still shown): the first move after the showing is put back.
            if (f.visible && place_) restoreTo_ = place_;
            setVisible(f.visible);
        }
    }
    // A command has ended: the window takes its own title and status line back, as its activation
    // does (a window manager need not activate it again). Afterwards, not inside the logic's change.
    if (core::state().OutputWindowDepth == 0 && core::state().MaxOutputDepth > 0 &&
        core::state().CaptionRefreshPending && !ending_ && !controller_->ActivatePending)
        QTimer::singleShot(0, this, [this] {
            if (ending_ || core::state().OutputWindowDepth != 0 || !core::state().CaptionRefreshPending)
                return;
            RunGuarded(QStringLiteral("MainWin"), [this] { controller_->activate(); });
        });
    statusText_->setText(f.StatusText.caption);
    showCurrentTicket();
    if (f.Adresse.present && f.Adresse.visible) address_->move(px(f.Adresse.left), px(f.Adresse.top));
    if (f.XPlain.visible) {
        xplain_->setGeometry(px(f.XPlain.left), px(f.XPlain.top), px(f.XPlain.width), px(f.XPlain.height));
        xplain_->setPlainText(f.XPlainLines.join(QLatin1Char('\n')));
        xplain_->show();
        xplain_->raise();
    } else {
        xplain_->hide();
    }
}

void MainWindow::UnloadWindows() {
    ending_ = true;
    // Every other window goes first, taken as a list before any of them is touched; an output
    // window would refuse a close (it means "end the listing"), so it is hidden.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w != this && w->isVisible()) w->hide();
    close();
}

QMenu* MainWindow::buildMenu(const QString& name, QWidget* parent) {
    const MenuDef* def = findMenu(name);
    auto* m = new QMenu(def ? def->caption : name, parent);
    m->setObjectName(name);
    menus_.insert(name, m);
    if (!def) return m;
    if (isGameSystemMenu(name)) {
        // The systems of a game type exist at run time only; the game menus fill them.
        for (int i = 0; i < kSystemMenuItems; ++i) {
            QAction* a = m->addAction(QString());
            a->setVisible(false);
            connect(a, &QAction::triggered, this,
                    Guarded(name, [name, i] { ChooseGameFromMenu(name, static_cast<int16_t>(i)); }));
            actions_.insert({name, i}, a);
        }
    }
    // Opening a game form's or a game type's sub-menu chooses it, as its click would.
    if (def->parent == QLatin1String("Spielmode") || def->parent.startsWith(QLatin1String("SpielType"))) {
        const QString parent = def->parent;
        const int16_t parentIndex = def->parentIndex;
        connect(m, &QMenu::aboutToShow, this,
                Guarded(parent, [parent, parentIndex] { ChooseGameFromMenu(parent, parentIndex); }));
    }
    for (const MenuItemDef& it : def->items) {
        QAction* a = nullptr;
        if (it.separator) {
            a = m->addSeparator();
        } else if (!it.subMenu.isEmpty()) {
            QMenu* sub = buildMenu(it.subMenu, m);
            sub->setTitle(it.caption);
            a = m->addMenu(sub);
        } else {
            a = m->addAction(it.caption);
            if (!it.shortcut.isEmpty()) a->setShortcut(QKeySequence(it.shortcut));
            const int16_t index = it.index;
            connect(a, &QAction::triggered, this, [name, index] { RunMenuItem(name, index); });
        }
        a->setVisible(it.visible);
        actions_.insert({name, it.index}, a);
    }
    return m;
}

void MainWindow::buildMenus() {
    // Menus in the normal weight of the system menus, so that the whole bar fits the window.
    menuBar()->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 7.75, false));
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 1px 3px; spacing: 0px; }"));
    const MenuDef* bar = findMenu(QStringLiteral("TopLevel"));
    for (const MenuItemDef& it : bar->items) {
        QMenu* m = buildMenu(it.subMenu, this);
        m->setTitle(it.caption);
        m->setFont(menuBar()->font());
        QAction* a = menuBar()->addMenu(m);
        a->setVisible(it.visible);
        actions_.insert({bar->name, it.index}, a);
        const int16_t index = it.index;
        connect(m, &QMenu::aboutToShow, this, Guarded(it.subMenu, [this, m, index] {
                    // A pop-up from the tool bar has set its own group already.
                    if (m->parentWidget() == this) TopLevel_Click(index);
                }));
    }
}

void MainWindow::applyStartupMenus() {
    const MainWindowController& c = *controller_;
    for (const MenuDef& m : menuTable()) {
        for (const MenuItemDef& it : m.items) {
            QAction* a = action(m.name, it.index);
            if (!a) continue;
            if (const std::optional<bool> visible = c.startupVisibility(m, it)) a->setVisible(*visible);
            if (const std::optional<QString> caption = c.startupCaption(m, it)) a->setText(*caption);
        }
    }
}

void MainWindow::SetMenuItemVisible(int16_t commandId, bool visible) {
    // By position id, as the start decides; menus that borrow ids are not theirs to show, and an item
    // that runs nothing only shares the position of another menu's item (Bearbeiten 10 and 11).
    for (const MenuDef& m : menuTable()) {
        if (!runsOwnCommands(m)) continue;
        for (const MenuItemDef& it : m.items)
            if (positionId(m, it.index) == commandId && (it.separator || it.commandId == commandId))
                if (QAction* a = action(m.name, it.index)) a->setVisible(visible);
    }
}

void MainWindow::ShowCountryConversionItems(bool visible) {
    // The separator and "&Länderumstellung" of "&Einstellungen".
    for (int i : {5, 6})
        if (QAction* a = action(QStringLiteral("SysparamSub"), i)) a->setVisible(visible);
}

void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    fillWith(central, Qt::white);
    central->setFixedSize(px(MainWindowController::kDesignWidth), px(kClientHeight));
    central->setMouseTracking(true);
    setCentralWidget(central);
    buildToolBar(central);
    buildHeadLine(central);

    address_ = new AddressBox(*controller_, central);
    address_->setObjectName(QStringLiteral("Adresse"));
    address_->move(px(1035), px(2385));

    auto* x = new QTextEdit(central);
    x->setObjectName(QStringLiteral("Xplain"));
    x->setGeometry(px(855), px(1215), px(5010), px(870));
    x->setReadOnly(true);
    x->setFrameStyle(QFrame::Box | QFrame::Plain);
    x->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    x->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // &HE0FFFF as the set-up gives it.
    x->setStyleSheet(QStringLiteral("QTextEdit { background: #FFFFE0; color: black; }"));
    x->setMouseTracking(true);
    x->viewport()->setMouseTracking(true);
    x->setObjectName(QStringLiteral("XPlain"));
    x->hide();
    xplain_ = x;

    buildStatusBar(central);
    // The window is as large as its fixed client area and the menu bar, so it offers no resizing
    // or maximising (the program sizes it, as the full-screen option says).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildToolBar(QWidget* central) {
    menuBox_ = new QWidget(central);
    menuBox_->setObjectName(QStringLiteral("MenuBox"));
    menuBox_->setGeometry(0, 0, central->width(), px(MainWindowController::kMenuBoxHeight));
    menuBox_->setMouseTracking(true);
    fillWith(menuBox_, kControlGrey);

    const int size = px(MainWindowController::kButtonSize);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QToolButton(menuBox_);
        r->setObjectName(QStringLiteral("ModeButtons%1").arg(i));
        r->setCheckable(true);
        r->setAutoExclusive(false);
        r->setFixedSize(size, size);
        r->setMouseTracking(true);
        r->setFont(windowsFont(QStringLiteral("Courier New"), 16, true));
        connect(r, &QToolButton::toggled, r, [r](bool on) {
            r->setStyleSheet(on ? QStringLiteral("QToolButton { color: red; }") : QString());
        });
        // The game-form ribbons act as one group: pressing one releases the others.
        connect(r, &QToolButton::clicked, this, Guarded(QStringLiteral("ModeButtons"), [this, i](bool on) {
                    for (int j = 0; j < 4; ++j)
                        if (j != i) ribbons_[static_cast<size_t>(j)]->setChecked(false);
                    ModeButtons_Click(static_cast<int16_t>(i), on ? -1 : 0);
                }));
        ribbons_[static_cast<size_t>(i)] = r;
    }
    for (int i = 0; i < kToolButtonCount; ++i) {
        auto* b = new QToolButton(menuBox_);
        const ToolButton which = static_cast<ToolButton>(i);
        b->setObjectName(toolButtonName(which));
        b->setFixedSize(size, size);
        b->setIcon(style()->standardIcon(kLooks[i].icon));
        b->setAccessibleName(QString::fromUtf8(kLooks[i].name));
        b->setIconSize(QSize(size - 8, size - 8));
        b->setAutoRaise(false);
        b->setMouseTracking(true);
        connect(b, &QToolButton::clicked, this,
                Guarded(QStringLiteral("Toolbar"), [this, which] { controller_->runToolClick(which); }));
        buttons_[static_cast<size_t>(i)] = b;
    }
}

void MainWindow::buildHeadLine(QWidget* central) {
    headLine_ = new QWidget(central);
    headLine_->setMouseTracking(true);
    headLine_->setObjectName(QStringLiteral("HeadLine"));
    headLine_->setGeometry(0, px(555), px(9600), px(420));
    fillWith(headLine_, Qt::red);
    QPalette yellow = headLine_->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    headLine_->setPalette(yellow);

    auto panel = [central](const QString& name, int left, int top, int w, int h) {
        auto* l = new QLabel(central);
        l->setObjectName(name);
        l->setGeometry(px(left), px(top), px(w), px(h));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        fillWith(l, kControlGrey);
        l->setIndent(3);
        return l;
    };
    scheinText_ = panel(QStringLiteral("ScheinText"), 135, 585, 690, 285);
    scheinText_->setText(QStringLiteral("Schein:"));
    scheinNummer_ = panel(QStringLiteral("ScheinNummer"), 795, 585, 1410, 285);
    scheinName_ = panel(QStringLiteral("ScheinName"), 2295, 585, 7035, 285);
}

void MainWindow::buildStatusBar(QWidget* central) {
    const int width = central->width();
    statusBar_ = new QWidget(central);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    const int barTop = central->height() - px(MainWindowController::kStatusBarHeight);
    statusBar_->setGeometry(0, barTop, width, px(MainWindowController::kStatusBarHeight));
    fillWith(statusBar_, kControlGrey);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(statusBar_);
        l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        panels_[static_cast<size_t>(i)] = l;
    }
    ShowCountryName();

    statusText_ = new QLabel(statusBar_);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusText_->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    statusText_->setText(controller_->statusText());
    placeStatusPanels(width);
}

void MainWindow::placeStatusPanels(int width) {
    // Panel 1 (the status line) takes what the country and the clock leave.
    const int w2 = px(MainWindowController::kPanelWidths[1]);
    const int w3 = px(MainWindowController::kPanelWidths[2]);
    const int w1 = width - w2 - w3;
    const int ph = px(MainWindowController::kStatusBarHeight) - 4;
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        const int w = i == 0 ? w1 : i == 1 ? w2 : w3;
        panels_[static_cast<size_t>(i)]->setGeometry(left, 2, w - 2, ph);
        left += w;
    }
    statusText_->setGeometry(3, 2 + (ph - px(375)) / 2, w1 - 8, px(375));
}

void MainWindow::ShowCountryName() {
    panels_[1]->setText(controller_->countryPanelText());
}

void MainWindow::applyLayout() {
    const MainWindowController& c = *controller_;
    const core::State& cs = core::state();
    const int top = px(MainWindowController::kButtonTop);
    for (int i = 0; i < 4; ++i) {
        QToolButton* r = ribbons_[static_cast<size_t>(i)];
        const ToolPlace& p = c.ribbon(i);
        r->move(px(p.left), top);
        r->setText(cs.GameFormCodes[static_cast<size_t>(i + 1)].isEmpty()
                       ? QString(QLatin1String("SMAG").at(i))
                       : cs.GameFormCodes[static_cast<size_t>(i + 1)]);
        r->setVisible(p.visible);
    }
    for (int i = 0; i < kToolButtonCount; ++i) {
        QToolButton* b = buttons_[static_cast<size_t>(i)];
        const ToolPlace& p = c.place(static_cast<ToolButton>(i));
        b->move(px(p.left), top);
        b->setVisible(p.visible);
    }
    ShowCountryName();
}

void MainWindow::applyButtonLook() {
    // Without a bevel the buttons are flat until the pointer is over them.
    const bool flat = controller_->ButtonBevelWidth == 0;
    for (QToolButton* b : buttons_) b->setAutoRaise(flat);
    for (QToolButton* r : ribbons_) r->setAutoRaise(flat);
}

void MainWindow::applyFormSize() {
    QWidget* central = centralWidget();
    const int width = px(core::state().OutputFormWidth);
    const int height =
        std::max(px(kClientHeight), px(core::state().OutputFormHeight) - (px(6270) - px(kClientHeight)));
    central->setFixedSize(width, height);
    menuBox_->resize(width, menuBox_->height());
    statusBar_->setGeometry(0, height - statusBar_->height(), width, statusBar_->height());
    placeStatusPanels(width);
    headLine_->resize(width, headLine_->height());
    adjustSize();
    keepOnScreen();
    // A window manager may apply the new size only later.
    QTimer::singleShot(0, this, [this] { keepOnScreen(); });
    FormControls& f = mainForm();
    f.width = width * platform::TwipsPerPixel;
    f.height = height * platform::TwipsPerPixel;
    f.StatusBar.width = f.width;
    f.StatusBar.top = f.height - f.StatusBar.height;
    controller_->LayoutToolBar();
}

// Grown to the screen's size, the window moves back onto the screen.
void MainWindow::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // The frame's margins as they were, around the size the window has now.
    const QSize outer = size() + (frame.size() - geometry().size());
    const int x = std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - outer.width()));
    const int y = std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - outer.height()));
    if (x == frame.left() && y == frame.top()) return;
    // This is its place now: shown again after a dialog it comes back here.
    restoreTo_.reset();
    if (place_) place_ = QPoint(x, y);
    move(x, y);
}

void MainWindow::showTicketHeader(const QString& number, const QString& name) {
    scheinNummer_->setText(number);
    QString shown = name;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    scheinName_->setText(shown);
}

void MainWindow::showCurrentTicket() {
    // The panels belong to the current ticket, whichever command changed it.
    showTicketHeader(core::state().TicketNumberText, core::state().TicketAddressLine);
}

void MainWindow::refreshClock() {
    panels_[2]->setText(controller_->clockText());
}

void MainWindow::RedrawAddressBlock() {
    address_->relayout();
}

void MainWindow::MenuStateChanged() {
    // The model holds what the rules set; the rest stays as built and as the start decided.
    for (const auto& [key, st] : menuState().items) {
        QAction* a = action(key.first, key.second);
        if (!a) continue;
        if (st.visibilitySet || isGameSystemMenu(key.first)) a->setVisible(st.visible);
        a->setEnabled(st.enabled);
        if (st.captionSet) a->setText(st.caption);
    }
    // The print button shows what the print commands do: print or export the slips.
    const QStyle::StandardPixmap print = menuState().PrintPictureExport
                                             ? QStyle::SP_DriveFDIcon
                                             : kLooks[static_cast<int>(ToolButton::Print)].icon;
    if (QToolButton* b = buttons_[static_cast<size_t>(ToolButton::Print)])
        b->setIcon(style()->standardIcon(print));
    const core::GameMenuState& g = core::gameMenus();
    for (size_t i = 0; i < ribbons_.size(); ++i) {
        QToolButton* r = ribbons_[i];
        if (r->isChecked() != g.ModeButtonValue[i]) {
            const QSignalBlocker block(r);
            r->setChecked(g.ModeButtonValue[i]);
            r->setStyleSheet(g.ModeButtonValue[i] ? QStringLiteral("QToolButton { color: red; }")
                                                  : QString());
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    bool handled = false;
    if (!RunGuarded(QStringLiteral("MainWin"), [&] { handled = filterEvent(watched, event); })) return true;
    return handled;
}

bool MainWindow::filterEvent(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::WindowActivate) {
        controller_->activate();
        return false;
    }
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        (watched == this || watched == centralWidget()))
        controller_->windowClicked();
    if (event->type() == QEvent::KeyPress) {
        // Key preview: the window sees the keys of its controls first.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w)))
            controller_->keyPressed(static_cast<QKeyEvent*>(event)->key(),
                                    shiftValue(static_cast<QKeyEvent*>(event)->modifiers()));
        return false;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == toolButton(ToolButton::Exit)) core::state().ExitCommandFocused = in;
        if (in && std::find(buttons_.begin(), buttons_.end(), watched) != buttons_.end()) shell::HideXplain();
    }
    // The panels and the logo may not track the mouse: entering them explains them too.
    if (event->type() == QEvent::Enter && explainHovered(watched)) return false;
    if (event->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < kToolButtonCount; ++i)
            if (watched == buttons_[static_cast<size_t>(i)]) {
                controller_->toolMouseMove(static_cast<ToolButton>(i),
                                           static_cast<int>(me->position().x()) * platform::TwipsPerPixel);
                return false;
            }
        for (int i = 0; i < 4; ++i)
            if (watched == ribbons_[static_cast<size_t>(i)]) {
                controller_->ribbonMouseMove(i,
                                             static_cast<int>(me->position().x()) * platform::TwipsPerPixel);
                return false;
            }
        if (explainHovered(watched)) return false;
        // A move a control did not take goes on to its parents: it counts for the control only.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->childAt(me->position().toPoint()))
            return false;
        if (watched == xplain_ || watched == xplain_->viewport()) {
            controller_->xplainMouseMove();
        } else if (watched == menuBox_) {
            controller_->backgroundMouseMove(true);
        } else if (watched == centralWidget() || watched == headLine_) {
            controller_->backgroundMouseMove(false);
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const int mods = shiftValue(static_cast<QMouseEvent*>(event)->modifiers());
        for (int i = 0; i < kToolButtonCount; ++i)
            if (watched == buttons_[static_cast<size_t>(i)])
                controller_->toolMouseDown(static_cast<ToolButton>(i), mods);
        for (int i = 0; i < 4; ++i)
            if (watched == ribbons_[static_cast<size_t>(i)]) RibbonMouseDown(static_cast<int16_t>(i), mods);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const int mods = shiftValue(static_cast<QMouseEvent*>(event)->modifiers());
        if (watched == scheinNummer_) {
            controller_->ticketNumberDoubleClick(mods);
            return true;
        }
        if (watched == scheinName_) {
            controller_->ticketNameDoubleClick(mods);
            return true;
        }
        if (watched == panels_[1]) {
            controller_->countryPanelClick(panels_[1]->text());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::explainHovered(QObject* watched) {
    if (watched == scheinNummer_ || watched == scheinName_ || watched == statusBar_ ||
        watched->objectName() == QLatin1String("Logo")) {
        controller_->explainControl(watched->objectName());
        return true;
    }
    if (watched != panels_[1]) return false;
    controller_->explainControl(QStringLiteral("Panel(2)"));
    return true;
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (restoreTo_ && isVisible()) {
        const QPoint at = *restoreTo_;
        if (pos() == at) {
            restoreTo_.reset();
        } else {
            QTimer::singleShot(0, this, [this, at] {
                restoreTo_.reset();
                if (isVisible() && pos() != at) move(at);
            });
            return;
        }
    }
    // Only while it is shown: a window being hidden or mapped anew passes through other places.
    if (!isVisible() || !shownByModel_ || ending_) return;
    // The output windows open where the main window is (its frame's place, in twips).
    FormControls& f = mainForm();
    f.left = pos().x() * platform::TwipsPerPixel;
    f.top = pos().y() * platform::TwipsPerPixel;
    if (core::state().OutputForm.get() == &f) {
        core::state().OutputFormLeft = f.left;
        core::state().OutputFormTop = f.top;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        ending_ = true;
        RunGuarded(QStringLiteral("MainWin"), [] { EndProgram(); });
    }
    event->accept();
}

std::unique_ptr<MainWindow> createMainWindow() {
    return std::make_unique<MainWindow>();
}

}  // namespace numaris::shell::ui
