#pragma once
// The two-line progress text of long generation, filter and comparison runs, drawn centred into a
// progress box.
#include <QString>
#include <cstdint>

#include "core/output_form.h"
#include "runtime/currency.h"

namespace numaris::core {

// The box the text goes into and the form it is centred on. The grid dialog's box has the button
// XplainEscButton below the text; the output form's box has none.
struct ProgressBox {
    shell::PictureBox box;
    int32_t formWidth = 0;
    int32_t formHeight = 0;
    bool hasButton = false;
    struct Button {
        int32_t left = 0, top = 0, width = 1215, height = 375;
        QString caption;
    } button;
};

// Draws the progress text for `total` items. what: in the subject, out " " + the formatted total;
// label: out the counting label; countPattern: out a pattern that right-aligns the count in the
// width of the formatted total. With RedrawMode the stored texts are drawn again in place.
void ShowProgressText(ProgressBox& box, rt::Currency total, QString& what, QString& label,
                      QString& countPattern);

}  // namespace numaris::core
