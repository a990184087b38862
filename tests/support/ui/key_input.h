#pragma once
// Keys as a person presses them, and pictures of windows for a look by eye.
#include <QString>

class QWidget;

namespace numaris::test {

// Press and release of `key` (typing `text`) sent to `w`, then the events it caused.
void keyClick(QWidget* w, int key, const QString& text = QString());
// Saves a picture of `w` as `name` in the folder NUMARIS_SHOTS names; nothing when it is not set.
void shot(QWidget& w, const char* name);

}  // namespace numaris::test
