#pragma once
// The controls of a window the output shell draws on (OutputForm): the main window, an output window
// or the statistics window. They carry controls of the same names, so the status, pop-up, head-line
// and box procedures serve all three through this model; a control the window lacks is not present
// and steps on it are left undone. Qt windows are views over it: they follow `changed`.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"

namespace numaris::shell {

// A picture box: its place on the form (twips) and the surface it draws on. A box without a surface
// is not loaded.
struct PictureBox {
    std::shared_ptr<platform::Surface> surface;
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool inFront = false;
    bool autoRedraw = false;
    int32_t backColor = 0xFFFFFF;  // &HBBGGRR
    int32_t foreColor = 0;
};

// Any other control: place, caption, visibility and what the explanation rules look at.
struct Control {
    bool present = false;
    QString name;
    QString tag;
    int16_t index = -1;  // element of a control array
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    bool enabled = true;
    bool inFront = false;
    bool commandButton = false;  // a 3-D command button
    QString caption;
    int32_t helpContext = 0;
    int32_t backColor = 0xC0C0C0;
    int32_t foreColor = 0;
    double fontSize = 0;
};

struct FormControls {
    enum class Kind { Main, Output, Graphics };
    Kind kind = Kind::Main;
    QString name;  // "Zentavo" for the main window, "MainWindow" for output windows, "GraphicsForm"
    QString caption;
    int32_t left = 0, top = 0;
    int32_t width = 9510, height = 6270;
    bool loaded = true;
    bool visible = false;
    bool minimized = false;
    bool autoRedraw = false;
    int32_t helpContext = 0;
    int32_t foreColor = 0;  // the window's own text and background colours (&HBBGGRR)
    int32_t backColor = 0xFFFFFF;

    std::vector<PictureBox> OutputBox;  // empty on the main window
    PictureBox XPlain;
    QStringList XPlainLines;  // what the pop-up box shows
    PictureBox HeadLine;
    Control ScheinText, ScheinNummer, ScheinName;
    Control ScheinNummerBox;  // the progress box laid over ScheinNummer; caption = its text
    Control StatusText;
    Control StatusBar;
    std::array<int32_t, 3> StatusPanelWidths{};
    std::array<QString, 3> StatusPanelTexts;
    Control StatusBox;
    Control Panel2;  // Panel(2), laid over status panel 2
    Control ArrowBox;
    std::array<Control, 7> Arrow;
    int16_t FocusedControl = -1;  // Arrow index with the focus
    Control ScrollBar32;
    Control MenuBox;      // main window: the tool bar
    Control Adresse;      // main window: the address box
    Control ExitCommand;  // main window

    // Form variables of an output window.
    bool ArrowCtrlDown = false;   // Ctrl held over the arrow buttons
    bool ArrowMouseDown = false;  // an arrow button got the mouse button: its GotFocus is no key
    bool SavedResultWait = false;
    bool SliderDragging = false;
    int16_t GridHitState = 0;

    // The pop-up timer and the blink timer; created on first use from the platform's timers.
    std::shared_ptr<platform::Timer> XplainTimer;
    std::shared_ptr<platform::Timer> MyTimer;

    // Makes the surface of a box being loaded; empty: a recording surface.
    std::function<std::shared_ptr<platform::Surface>(int index, int32_t width, int32_t height)> createBox;
    // The view follows the model.
    std::function<void()> changed;
    // Gives the focus to the output box that is OutputDevice (the view installs it).
    std::function<void()> focusOutputDevice;
    // The Qt window over this model, when there is one; declared last, so it goes first.
    std::shared_ptr<void> view;
    void notify() const {
        if (changed) changed();
    }

    // The surface of OutputBox(index); nullptr when the form has no such box loaded.
    platform::Surface* box(int index) const {
        if (index < 0 || index >= static_cast<int>(OutputBox.size())) return nullptr;
        return OutputBox[static_cast<size_t>(index)].surface.get();
    }
    PictureBox* boxAt(int index) {
        if (index < 0 || index >= static_cast<int>(OutputBox.size())) return nullptr;
        PictureBox& b = OutputBox[static_cast<size_t>(index)];
        return b.surface ? &b : nullptr;
    }
    const PictureBox* boxAt(int index) const { return const_cast<FormControls*>(this)->boxAt(index); }
};

// The forms as their designs give them.
std::shared_ptr<FormControls> makeMainFormControls();
std::shared_ptr<FormControls> makeOutputWindowControls();

// The ticket number and name on the ticket panels of the output form (core::state().OutputForm).
void ShowScheinHeader();

}  // namespace numaris::shell
