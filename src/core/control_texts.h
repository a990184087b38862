#pragma once
// What the controls of core's dialogs say about themselves in the status line when the pointer moves
// over them; the dialogs of the higher folders have theirs in shell/control_texts.h.
#include <cstdint>

// The shell:: namespace stays, so the callers in every folder keep their spelling.
namespace numaris::shell {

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
