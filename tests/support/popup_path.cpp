/*
 * Walks the nested items of a pop-up by caption and builds the value that a scripted reply hands
 * back. The search runs when the prompt arrives, because the menu travels in the prompt's context.
 */
#include "support/popup_path.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include "shell/game_choice.h"

namespace numaris::test {

QVariant popupPath(const platform::Prompt& prompt, const QStringList& captions) {
    const auto* top = std::any_cast<shell::PopupMenu>(&prompt.context);
    if (!top) {
        ADD_FAILURE() << "the pop-up " << prompt.name.toStdString() << " carries no menu";
        return {};
    }
    const shell::PopupMenu* level = top;
    QVariantList path;
    for (const QString& caption : captions) {
        const shell::PopupItem* found = nullptr;
        for (const shell::PopupItem& it : *level)
            if (QString(it.caption).remove(u'&').startsWith(caption)) {
                found = &it;
                break;
            }
        if (!found) {
            ADD_FAILURE() << "the pop-up " << prompt.name.toStdString() << " offers no "
                          << caption.toStdString();
            return {};
        }
        path << found->index;
        // The next caption is sought among this item's children, so a caption too many fails on an
        // item without any.
        level = &found->items;
    }
    // One caption gives a bare index, two or more a list of indices.
    if (path.size() == 1) return path.front();
    return path;
}

void choosePopupPath(ScriptedInteraction& interaction, const QStringList& captions, platform::Prompt* seen) {
    interaction.expect(platform::PromptKind::Popup, [captions, seen](const platform::Prompt& p) {
        if (seen) *seen = p;
        platform::Reply r;
        if (!captions.isEmpty()) r.value = popupPath(p, captions);
        return r;
    });
}

}  // namespace numaris::test
