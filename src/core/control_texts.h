#pragma once
// What the controls of core's dialogs say about themselves in the status line when the pointer moves
// over them; the dialogs of the higher folders have theirs in shell/control_texts.h.
#include <QString>
#include <cstdint>

// The shell:: namespace stays, so the callers in every folder keep their spelling.
namespace numaris::shell {

// "Durch Anklicken wird ", with which the click explanations begin, and one of them shown in the status
// line (id: its status id).
QString ClickPrefix();
void ShowClickText(const QString& rest, int16_t id);

// Generic buttons.
void ExplainOkButton();
void ExplainEscButton();

// Colour and country dialogs.
void ExplainColorElement();
void ExplainForeColor();
void ExplainBackColor();
void ExplainSuggestedValue();
void ExplainCountryName();

// The keys Digit(0..17) of the on-screen keypad.
void ExplainDigitKey(int16_t key);

}  // namespace numaris::shell
