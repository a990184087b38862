#pragma once
// Scripted answers to pop-up menus with sub-menus, by the captions a person reads.
#include <QStringList>
#include <QVariant>

#include "platform/interaction.h"
#include "support/test_platform.h"

namespace numaris::test {

// The answer that picks the item reached through `captions` (each the start of the caption at its
// level, without "&"): the index for an item of the menu itself, the path of indices below it.
// Invalid (and a test failure) when some caption is not offered.
QVariant popupPath(const platform::Prompt& prompt, const QStringList& captions);

// Expects a pop-up and answers it with the path; `seen` keeps the prompt. An empty path closes the
// pop-up without a choice.
void choosePopupPath(ScriptedInteraction& interaction, const QStringList& captions,
                     platform::Prompt* seen = nullptr);

}  // namespace numaris::test
