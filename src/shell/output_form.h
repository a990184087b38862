#pragma once
// The controls of the window on top that the output shell draws on (OutputForm): its output boxes,
// the explanation box, head line and status text. The output window gives it its Qt window; until
// then the main window (without output boxes: steps on them are left undone) and tests with
// recording boxes serve.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace numaris::shell {

// A picture box: its place on the form (twips) and the surface it draws on.
struct PictureBox {
    std::shared_ptr<platform::Surface> surface;
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool inFront = false;
};

struct FormControls {
    QString name;  // "Zentavo" for the main window, else the output window's instance
    int32_t width = 9510, height = 6270;
    std::vector<PictureBox> OutputBox;  // empty on the main window
    PictureBox XPlain;
    QString HeadLine;
    QString StatusText;

    // The surface of OutputBox(index); nullptr when the form has no such box.
    platform::Surface* box(int index) const {
        if (index < 0 || index >= static_cast<int>(OutputBox.size())) return nullptr;
        return OutputBox[static_cast<size_t>(index)].surface.get();
    }
};

}  // namespace numaris::shell
