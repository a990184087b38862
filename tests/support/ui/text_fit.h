#pragma once
// What a person would see cut in a window: a label, button, check box or frame title whose text is
// wider than the room its control gives it, a label that shows a mnemonic "&", a control under a
// keypad key.
#include <QStringList>

class QWidget;

namespace numaris::test {

// One line per control that does not show its whole text: window title, control name, text, the
// width it needs and the width it has. Hidden controls are left out.
QStringList cutTexts(QWidget& window);

}  // namespace numaris::test
