#pragma once
// What the files of the message box share and nobody else needs.
#include <QColor>
#include <cstdint>

#include "core/messagebox.h"
#include "platform/platform.h"
#include "runtime/vb.h"

namespace numaris::core::detail {

// Colours are Windows colour values (&HBBGGRR).
inline QColor toColor(int32_t v) {
    const auto x = static_cast<uint32_t>(v);
    return QColor(static_cast<int>(x & 0xFF), static_cast<int>((x >> 8) & 0xFF),
                  static_cast<int>((x >> 16) & 0xFF));
}

inline int roundTwips(double v) {
    return rt::CLng(v);
}

inline platform::Interaction* interaction() {
    return platform::installed() ? platform::get().interaction : nullptr;
}

// The font, text, buttons, place, size and colours of the window before it is shown
// (messagebox_layout.cpp).
void layOutMessage(MessageForm& form, int16_t position, int16_t count, const QString& title, int16_t centre,
                   int16_t buttonSet, bool modal);

}  // namespace numaris::core::detail
