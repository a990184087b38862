#pragma once
// The information box of a system in the system lists: selection numbers, rows and games, the
// guarantee, slips and stake; and the explanation box of the output window.
#include <QString>
#include <cstdint>

namespace numaris::core {
class DialogControls;
}

namespace numaris::systems {

// The information text of the system in CurrentFileName, SystemPath and SystemName (lines separated
// by "\r"); tableMissing = -1 when no guarantee table file belongs to it. Only reads the file.
QString SystemInfoText(int16_t& tableMissing);
// The text into the form's XPlain box below the clicked line (listIndex - topIndex lines down from
// the list's top), unless the dialog raised the click itself (ProgramFileClick) or ControlsUpdating.
void ShowSystemInfo(core::DialogControls& form, int32_t listIndex, int32_t topIndex, int16_t& tableMissing,
                    bool programFileClick);
// The stored path of the guarantee table of the guarantee system at `systemPath` ("" for own systems).
QString GuaranteeTablePath(const QString& systemPath);
void ShowXPlainText(const QString& text);

}  // namespace numaris::systems
