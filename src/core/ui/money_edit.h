#pragma once
// What every money field does in the windows: its whole amount is selected when the field is
// entered, by key or by click, so a typed amount replaces the old one; Ctrl+A selects it again.
class QLineEdit;

namespace numaris::core::ui {

void makeMoneyEdit(QLineEdit* edit);

}  // namespace numaris::core::ui
