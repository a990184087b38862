#pragma once
// The quick game selection "Auswahl Spielparameter": game form, game type and system (and, for the
// print menu, the function) in one small modal dialog. The current game follows the clicks; OK
// confirms it, Esc puts the game back and ends the command.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::core {

class QuickGameSelectController {
  public:
    struct Option {
        QString caption;
        bool visible = false;
    };
    static constexpr int kModes = 4, kTypes = 4, kSystems = 10, kCommands = 4;

    void load();
    void modeClick(int i);
    void typeClick(int i);
    void systemClick(int i);
    void commandClick(int i);
    void ok();
    void esc();
    // The status text of an option under the pointer ("ModeOption", "TypeOption", "SystemOption",
    // "CommandOption"); other controls: "ModePanel" .. "ButtonPanel", "OkButton", "EscButton", "".
    void hover(const QString& control, int index = -1);
    QString hoverText(const QString& control, int index) const;
    void ListSystemKinds(bool flag);

    std::array<Option, kModes> modes{};
    std::array<Option, kTypes> types{};
    std::array<Option, kSystems> systems{};
    std::array<Option, kCommands> commands{};
    bool typeColumnVisible = true;
    bool systemColumnVisible = true;
    bool functionColumnVisible = false;
    int selectedMode = 0, selectedType = 0, selectedSystem = 0, selectedCommand = 0;
    // The place (0-based) of the Kombi-Plus option in its column: outside the German states, where
    // there is no VEW, it moves up (second in Österreich, third elsewhere).
    int kombiPlace = 3;
    bool closed = false, accepted = false;
    // The layout in twips: the dialog without the system column is cut at its left edge; without
    // the function column (or the type column) it ends below the buttons.
    int width = kFullWidth, height = kFullHeight;
    static constexpr int kFullWidth = 7800, kFullHeight = 3900, kSystemPanelLeft = 4500, kShortHeight = 2300;
    static constexpr const char* kDialogName = "QuickGameSelect";
    static constexpr const char* kCaption = "Auswahl Spielparameter";

  private:
    void showTypeOptions();
    int16_t lastChosenType_ = 1;
    bool spiraleAtLoad_ = false;
};

// Loads the dialog, shows it modally through the interaction seam and unloads it; the frame's
// quick-selection step. ContinueFlag is 0 after Esc.
void QuickGameSelect();

}  // namespace numaris::core
