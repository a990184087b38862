/*
 * Writes the description and the counting line of a long run into MessageLines and draws both
 * centred in the box. A first call composes the texts from the running command and keeps
 * description and label in ProgressBoxTexts; a call with RedrawMode takes them from there and does
 * not move the box. Both ways end in the same drawing code, which records in XplainCurrentX and
 * XplainCurrentY where the running count follows the label.
 */
#include "core/progress_text.h"

#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

// The item index within the own-system sub-menu, whose ids carry the sub-menu offset 10.
int ownSystemMenuIndex() {
    // A CommandId of 5027 gives 27 - 1 - 10 = 16.
    return core::state().CommandId % 1000 - 1 - 10;
}

QString rtrim(QString s) {
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

}  // namespace

void ShowProgressText(ProgressBox& box, rt::Currency total, QString& what, QString& label,
                      QString& countPattern) {
    State& s = state();
    TextLines& l = s.MessageLines;
    const bool redraw = s.RedrawMode;
    if (!redraw) {
        QString description, verb;
        if (s.HalvoSystemActive) {
            const int index = ownSystemMenuIndex();
            if (index == 18) {
                description = QStringLiteral("Häufigkeit der verwendeten Zahlen wird aufsummiert.");
                verb = QStringLiteral("Summiere");
            } else {
                verb = QStringLiteral("Prüfe");
                QString banks, kind = QStringLiteral("Quersummen");
                if (index == 16) {
                    banks = rt::Str(core::state().BankNumberCount).trimmed() + QStringLiteral(" ");
                    kind = QStringLiteral("Zahl(en)");
                }
                description = QStringLiteral("Spielreihen werden auf ") + banks + QStringLiteral("Filter-") +
                              kind + QStringLiteral(" geprüft.");
            }
        } else {
            verb = s.DuplicateSearch ? QStringLiteral("Vergleiche") : QStringLiteral("Generiere");
            const QString participle =
                s.DuplicateSearch ? QStringLiteral("geprüft") : QStringLiteral("generiert");
            // The subject passed in has to be used here, because the same parameter is overwritten
            // with the formatted total below.
            description = what + QStringLiteral(" ") + participle + QStringLiteral(".");
        }
        s.ProgressBoxTexts.Description = description;
        l[1] = description;
        what = QStringLiteral(" ") + rt::Format(total, QStringLiteral("#,##0"));
        // A total of 12345 is formatted as a blank, five digits and a separator, 7 characters, so
        // the pattern is seven "@".
        countPattern = rt::StringOf(static_cast<int>(what.size()), QLatin1Char('@'));
        label = verb + QStringLiteral(" Spiel ");
        s.ProgressBoxTexts.Label = label;
        // The blanks between label and " von " are as many as the total has characters, which
        // leaves room for the count.
        l[2] = label + rt::Space(static_cast<int>(what.size())) + QStringLiteral(" von ") + what;
    } else {
        label = s.ProgressBoxTexts.Label;
        l[1] = s.ProgressBoxTexts.Description;
    }

    // Without a surface the texts and out parameters are already set; only sizing and drawing are
    // left out.
    platform::Surface* surface = box.box.surface.get();
    if (!surface) return;
    shell::PictureBox& b = box.box;
    const QString line1 = l.at(1);
    double width = surface->textWidth(line1 + QStringLiteral("    "));
    if (s.NotHalvoSystem && (s.QualitativeFiltersOn || s.QuantitativeFiltersOn)) width += 2000;
    // The width must be set before the centring below, which is worked out from it for box, button
    // and both lines.
    b.width = static_cast<int32_t>(rt::RoundHalfEven(width));
    const int32_t h = static_cast<int32_t>(rt::RoundHalfEven(surface->textHeight(QStringLiteral(" "))));
    if (!redraw) {
        b.left = (box.formWidth - b.width) / 2;
        b.top = (box.formHeight - b.height) / 2;
        b.inFront = true;
        b.visible = true;
        if (box.hasButton) {
            box.button.top = (s.HalvoSystemActive ? 5 : 4) * h;
            box.button.left = (b.width - box.button.width) / 2;
            box.button.caption = QStringLiteral("&Abbrechen");
            // Grows after top was computed, so the additional line extends the box downwards.
            if (s.HalvoSystemActive) b.height += h;
            s.XplainCurrentY = h;
        }
    }
    surface->cls();
    surface->setCurrentX((b.width - surface->textWidth(line1)) / 2);
    surface->setCurrentY(50);
    surface->print(line1, true);
    s.XplainCurrentY = static_cast<int32_t>(surface->currentY());
    // Trailing blanks would count in the text width and push the centred line to the left.
    const QString line2 = rtrim(l.at(2));
    const double left2 = (b.width - surface->textWidth(line2)) / 2;
    surface->setCurrentX(left2);
    surface->print(line2, true);
    s.XplainCurrentX = static_cast<int32_t>(rt::RoundHalfEven(left2 + surface->textWidth(label)));
}

}  // namespace numaris::core
