#pragma once
// Pop-up menus of the main window (tool-bar buttons and game-form ribbons) in the real UI.
namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::shell::ui {

// Shows a pop-up prompt as a menu at its position in the main window and waits for the choice.
void registerPopupMenus(platform::qt::QtInteraction& interaction);

}  // namespace numaris::shell::ui
