#pragma once
// The program's main window: menu bar built from the command table, the tool-bar strip with the
// game-form ribbons and command buttons, the ticket panels on the head line, the address block, the
// status line and the status bar with the country and the clock. All decisions are the controller's.
// While it lives it is the logic's MainView.
#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <memory>
#include <optional>

#include "core/slots.h"
#include "shell/main_window_controller.h"

class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QToolButton;

namespace numaris::shell::ui {

class AddressBox;

class MainWindow : public QMainWindow, public MainView {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowController& controller() { return *controller_; }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    QAction* action(const QString& menuName, int index) const { return actions_.value({menuName, index}); }
    QToolButton* toolButton(ToolButton b) const { return buttons_[static_cast<size_t>(b)]; }
    QToolButton* ribbon(int i) const { return ribbons_[static_cast<size_t>(i)]; }
    QLabel* statusPanel(int i) const { return panels_[static_cast<size_t>(i - 1)]; }
    QLabel* statusLine() const { return statusText_; }
    QTextEdit* xplainBox() const { return xplain_; }
    QLabel* errorLine() const { return errorLine_; }  // the line of ShowErrorLine, nullptr before

    // Applies the menu visibility the start decided on (command id -> visible, Halvo captions).
    void applyStartupMenus();
    // Places and shows the controls for the current country, game and width.
    void applyLayout();
    // The ticket number and name on the head line.
    void showTicketHeader(const QString& number, const QString& name);
    // The current ticket's number and name (address line) on the head line.
    void showCurrentTicket();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window's event handling; eventFilter runs it under the error guard.
    bool filterEvent(QObject* watched, QEvent* event);
    // MainView
    void SetCommandCaption(const QString& caption) override;
    void HideXplain() override;
    void SetBusyCursor(bool on) override;
    void ProcessEvents() override;
    void LayoutToolBar() override;
    // Item 5 (separator) and 6 ("&Länderumstellung") of "&Einstellungen".
    void ShowCountryConversionItems(bool visible) override;
    void SetMainCaption(bool flag, const QString& text) override;
    // Panel 2 of the status bar: the current country.
    void ShowCountryName() override;
    void UnloadWindows() override;
    void FocusExitCommand() override;
    void ShowErrorLine(const QString& line) override;
    void SetMenuItemVisible(int16_t commandId, bool visible) override;
    void MenuStateChanged() override;
    void RedrawAddressBlock() override;

    void buildMenus();
    QMenu* buildMenu(const QString& name, QWidget* parent);
    void buildControls();
    void buildToolBar(QWidget* central);
    void buildHeadLine(QWidget* central);
    void buildStatusBar(QWidget* central);
    // The pointer is over a panel or the logo: its explanation (false for any other widget).
    bool explainHovered(QObject* watched);
    void refreshClock();
    void applyButtonLook();
    void applyFormSize();
    void keepOnScreen();
    void placeStatusPanels(int width);
    // The controls the logic moves or fills through the main window's model.
    void followModel();

    std::unique_ptr<MainWindowController> controller_;
    QMap<QString, QMenu*> menus_;
    QMap<QPair<QString, int>, QAction*> actions_;
    std::array<QToolButton*, kToolButtonCount> buttons_{};
    std::array<QToolButton*, 4> ribbons_{};
    std::array<QLabel*, 3> panels_{};
    QWidget* menuBox_ = nullptr;
    QWidget* headLine_ = nullptr;
    QLabel* scheinText_ = nullptr;
    QLabel* scheinNummer_ = nullptr;
    QLabel* scheinName_ = nullptr;
    AddressBox* address_ = nullptr;
    QLabel* statusText_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QTextEdit* xplain_ = nullptr;
    QLabel* errorLine_ = nullptr;
    bool ending_ = false;
    bool shownByModel_ = true;           // the model's visibility last applied
    std::optional<QPoint> place_;        // where the window was when it was hidden
    std::optional<QPoint> restoreTo_;    // shown again: where it is put back after the mapping
    MainViewAttachment viewAttachment_;  // last: detached before anything else goes
};

// Builds the main window for the program runner (not shown yet).
std::unique_ptr<MainWindow> createMainWindow();

}  // namespace numaris::shell::ui
