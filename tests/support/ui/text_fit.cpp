/*
 * Measures the text of visible controls in their own font against the room the style leaves for
 * it, and collects one line per misfit. A first pass over the child widgets treats labels, buttons
 * and group boxes; a second one sorts out keypad keys and compares their rectangles with those of
 * other controls. Sizes are taken as they stand, so the window needs its final layout before the
 * call.
 */
#include "support/ui/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>

namespace numaris::test {

namespace {

// The text as it is drawn: a mnemonic "&" is not, "&&" is one "&".
QString drawn(QString text, bool mnemonics) {
    if (!mnemonics) return text;
    // Double ampersands are parked as character 1 while the single ones are removed: "A && &B"
    // becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    // Lines are measured one by one, since a text with line breaks needs just the width of its
    // longest line.
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QString where(const QWidget& window, const QWidget& w, const QString& text) {
    return window.windowTitle() + QStringLiteral(" / ") + w.objectName() + QStringLiteral(" '") + text +
           QLatin1Char('\'');
}

}  // namespace

QStringList cutTexts(QWidget& window) {
    QStringList out;
    const auto report = [&](const QWidget& w, const QString& text, int needs, int has) {
        if (needs > has)
            out << where(window, w, text) + QStringLiteral(": needs %1 px, has %2").arg(needs).arg(has);
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window were shown, so a window
        // that is not open can be checked too.
        if (!w->isVisibleTo(&window) || w->width() <= 0) continue;
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Rich text is skipped, because its markup would be measured as if it were drawn.
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
                continue;
            const bool mnemonic = l->buddy() != nullptr;
            // Without a buddy the label draws its "&": "&Name" is reported, "A & B" is not, as a
            // blank follows the sign.
            if (!mnemonic && l->text().contains(QRegularExpression(QStringLiteral("&[^& ]"))))
                out << where(window, *l, l->text()) + QStringLiteral(": shows its '&'");
            const QRect room =
                l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            const QString text = drawn(l->text(), mnemonic);
            if (l->wordWrap()) {
                // The text is wrapped at the room's width, so the height it then takes is what
                // counts.
                const int lines = fm.boundingRect(room, Qt::TextWordWrap, text).height();
                if (lines > room.height())
                    out << where(window, *l, text) +
                               QStringLiteral(": needs %1 px high, has %2").arg(lines).arg(room.height());
                continue;
            }
            report(*l, text, widest(fm, text), room.width());
            const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
            // One pixel too much is tolerated: two lines of 16 px pass in a room of 31 px and are
            // reported in one of 30.
            if (lines * fm.height() > room.height() + 1)
                out << where(window, *l, text) + QStringLiteral(": needs %1 px high, has %2")
                                                     .arg(lines * fm.height())
                                                     .arg(room.height());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const QString text = drawn(b->text(), true);
            QStyleOptionButton opt;
            // The style works out the contents rectangle from this option, so it has to carry the
            // button's real text, icon and state.
            opt.initFrom(b);
            opt.text = b->text();
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            QStyle::SubElement element = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
            if (qobject_cast<QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
            int room = b->style()->subElementRect(element, &opt, b).width();
            if (element == QStyle::SE_PushButtonContents) {
                // Two thirds of the style's margin count as lost: a margin of 6 px takes 4 px off
                // the room.
                room -= 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) / 3;
                // An icon costs its width and a gap of 4 px, so a 16 px icon takes 20 px from the
                // text.
                if (!b->icon().isNull()) room -= b->iconSize().width() + 4;
            }
            if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QCheckBox*>(b) &&
                !qobject_cast<QRadioButton*>(b))
                continue;  // tool buttons draw an arrow or an icon
            report(*b, text, widest(fm, text), room);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            const QString text = drawn(g->title(), true);
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            // The check box stands before the title and moves it; left out, the title's left edge
            // would be wrong.
            if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label =
                g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            // The title may run to the frame's right edge.
            report(*g, text, widest(fm, text), g->width() - label.left() - 2);
        }
    }
    // The keypad lies beside the fields: none of its keys covers another control.
    QList<QWidget*> keys, others;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->width() <= 0 || w->height() <= 0) continue;
        if (w->objectName().startsWith(QLatin1String("Digit(")))
            keys << w;
        else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
                 qobject_cast<QLineEdit*>(w))
            others << w;
    }
    for (QWidget* key : keys) {
        // Positions are relative to each control's own parent, so both rectangles are mapped to
        // the window before they are compared.
        const QRect k(key->mapTo(&window, QPoint(0, 0)), key->size());
        for (QWidget* o : others) {
            // A frame around the key overlaps it by nature and is no finding.
            if (o->isAncestorOf(key) || key->isAncestorOf(o)) continue;
            const QRect r(o->mapTo(&window, QPoint(0, 0)), o->size());
            // Neighbours that merely touch do not count: columns 0 to 9 and 10 to 19 share no
            // pixel.
            if (k.intersects(r))
                out << where(window, *o, o->objectName()) + QStringLiteral(": covered by the keypad key ") +
                           key->objectName();
        }
    }
    return out;
}

}  // namespace numaris::test
