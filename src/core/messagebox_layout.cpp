// The layout of a message window: its font, the text lines, the answer buttons, where the window
// goes and its colours. All in twips, so the view only converts.
#include <algorithm>

#include "core/messagebox.h"
#include "core/messagebox_internal.h"
#include "core/state.h"
#include "platform/surface_metrics.h"

namespace numaris::core {

using detail::roundTwips;

double messageTextWidth(const QString& windowsFont, double points, bool bold, const QString& text) {
    return platform::textWidthTwips(windowsFont, points, bold, text);
}

int SetAnswerButtons(MessageForm& form) {
    State& s = state();
    auto& b = form.AnswerLine;
    b[0].caption = s.YesButtonCaption.isEmpty() ? QStringLiteral("&Ja") : s.YesButtonCaption;
    b[1].caption = s.NoButtonCaption.isEmpty() ? QStringLiteral("&Nein") : s.NoButtonCaption;
    b[2].caption = s.CancelButtonCaption.isEmpty() ? QStringLiteral("&Abbrechen") : s.CancelButtonCaption;
    int last = 2;
    if (!s.ExtraButtonCaption.isEmpty()) {
        // "first@@second" asks for two extra buttons.
        const int at = s.ExtraButtonCaption.indexOf(QStringLiteral("@@"));
        if (at >= 0) {
            s.SecondExtraCaption = s.ExtraButtonCaption.mid(at + 2);
            b[4].caption = s.SecondExtraCaption;
            b[3].caption = s.ExtraButtonCaption.left(at);
            s.AnswerButtonVisible[4] = true;
            last = 4;
        } else {
            b[3].caption = s.ExtraButtonCaption;
            last = 3;
        }
        s.AnswerButtonVisible[3] = true;
        s.ExtraButtonCaption.clear();
    }
    for (int i = 0; i <= last; ++i) {
        auto& button = b[static_cast<size_t>(i)];
        // Measured in the window's font, scaled to the smaller button font.
        const double w = form.textWidth(button.caption + QStringLiteral("  ")) * s.AnswerFontRatio;
        button.width = std::max<int>(s.StandardAnswerWidth, roundTwips(w));
    }
    return last;
}

void DrawMessageLines() {
    State& s = state();
    MessageForm* form = topMessageForm();
    if (!form) return;
    // A non-modal message keeps its own copy of the lines: later messages reuse MessageLines.
    const bool modal = s.MessageModalFlags[static_cast<size_t>(s.MessageStackTop)] == 1;
    const TextLines& lines = modal ? s.MessageLines : s.SavedMessageLines;
    const int count = modal ? s.MessageLineCount : s.SavedMessageLineCount;
    const double half = form->innerWidth() / 2.0;
    form->drawn.clear();
    for (int i = 1; i <= count; ++i) {
        const QString text = lines.at(i);
        const double w = form->textWidth(text);
        double x;
        if (s.CentreMessageLines != 0)
            x = half - w / 2.0;
        else if (s.FixedFontMessage)
            x = half - s.MessageTextWidth / 2.0;  // a block of columns, centred as a whole
        else
            x = s.MessageLeftMargin;
        const int y = form->lineHeight * (i + s.MessageTopMargin - 1);
        form->drawn.push_back(MessageForm::DrawnLine{text, roundTwips(x), y});
        s.HeadLinePadLength = roundTwips(x);
        if (s.CentreMessageLines != 0) s.HeadLineMiddleLength = roundTwips(w);
    }
    form->notifyChanged();
}

namespace {

constexpr int kPreMainAreaHeight = 7200;  // before the main window exists: a 640 x 480 screen
constexpr int kPreMainAreaWidth = 9600;
constexpr int kLineTopOffset = 325;  // twips below the output window's top for a line position

// Where the message may go: the output window once the main window is loaded.
struct MessageArea {
    bool mainLoaded = false;
    int top = 0, left = 0, width = 0, height = 0;
    int lines = 0;  // text lines that fit
};

// Where the window ends up vertically, and how tight it had to be packed to fit.
struct VerticalPlace {
    int offset = 0;  // window top below the area's top
    int height = 0;
    int margin = 1;  // blank lines above and below the text
    double buttonFactor = 1.0;
    bool squeezed = false;
};

void chooseFont(MessageForm& form) {
    const State& s = state();
    if (s.FixedFontMessage) {
        // Columns of figures: a fixed-pitch face, larger where the own-system lists need it.
        form.fontName = QStringLiteral("Courier New");
        if (s.OwnSystemMode || s.ThresholdOnlyOptions) form.fontSize = 12.0;
    } else {
        form.fontName = QStringLiteral("MS Sans Serif");
        form.fontSize = 9.75;
    }
    form.lineHeight = rt::CInt(platform::lineHeightTwips(form.fontSize));
}

MessageArea messageArea(int lineHeight) {
    MessageArea a;
    a.mainLoaded = core::state().MainFormLoaded;
    a.top = a.mainLoaded ? core::state().OutputFormTop : 0;
    a.height = a.mainLoaded ? core::state().OutputFormHeight : kPreMainAreaHeight;
    a.width = a.mainLoaded ? core::state().OutputFormWidth : kPreMainAreaWidth;
    a.left = a.mainLoaded ? core::state().OutputFormLeft : 0;
    a.lines = rt::CInt(static_cast<double>(a.height) / lineHeight);
    return a;
}

// The button set decides which buttons show and which one is the default; the captions asked for
// apply to this message only.
void chooseButtons(MessageForm& form, int16_t buttonSet) {
    State& s = state();
    s.AnswerButtonVisible.fill(false);
    SetAnswerButtons(form);
    s.DefaultAnswerIndex = 0;
    switch (buttonSet) {
        case 0:
        case 3:
            s.AnswerButtonVisible[2] = true;
            s.DefaultAnswerIndex = 2;
            break;
        case 1:
            s.AnswerButtonVisible[0] = s.AnswerButtonVisible[1] = s.AnswerButtonVisible[2] = true;
            if (s.DefaultAnswerKey != QStringLiteral("J")) s.DefaultAnswerIndex = 1;
            break;
        case 2:
            s.AnswerButtonVisible[0] = s.AnswerButtonVisible[2] = true;
            if (s.YesButtonCaption.isEmpty()) form.AnswerLine[0].caption = QStringLiteral("&Ok");
            break;
        default:
            break;
    }
    s.DefaultAnswerKey.clear();
    s.YesButtonCaption.clear();
    s.NoButtonCaption.clear();
    s.CancelButtonCaption.clear();
}

// Lines up the shown buttons from x = 0, three blanks apart; returns the row's width.
int lineUpButtons(MessageForm& form, double blank) {
    const State& s = state();
    int rowWidth = 0;
    double x = 0;
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        auto& b = form.AnswerLine[static_cast<size_t>(i)];
        if (!s.AnswerButtonVisible[static_cast<size_t>(i)]) {
            b.visible = false;
            continue;
        }
        if (any) x += 3 * blank;
        b.left = roundTwips(x);
        x = b.left + b.width;
        rowWidth = roundTwips(x);
        any = true;
    }
    return rowWidth;
}

// The window top for the position argument (see ShowMessage). A window that runs past the output
// window is tried once more without margins (centred when it asked for a line), then pushed up.
VerticalPlace placeVertically(int16_t position, int count, int buttonLines, const MessageArea& area,
                              int lineHeight) {
    VerticalPlace v;
    int16_t pos = position;
    for (int pass = 0; pass < 2; ++pass) {
        const int totalLines = count + buttonLines + 2 * v.margin + 1;
        if (pos == -1)
            v.offset = rt::IntDiv(area.lines - totalLines, 2) * lineHeight + kLineTopOffset;
        else if (pos >= 0 && pos <= 99)
            v.offset = pos * lineHeight + kLineTopOffset;
        else if (pos >= 100)
            v.offset = pos;
        else if (pos >= -99)
            v.offset = -pos * lineHeight + kLineTopOffset;
        else
            v.offset = -pos;
        v.height = totalLines * lineHeight;
        if (!area.mainLoaded || v.offset + v.height <= core::state().OutputFormHeight) break;
        if (pass == 0) {
            v.margin = 0;
            v.buttonFactor = 1.2;
            v.squeezed = true;
            if (pos > 0) pos = -1;
        } else {
            v.offset = core::state().OutputFormHeight - v.height;
        }
    }
    return v;
}

// Width from the text, the button row and the title, centred in the area; the top below the
// output window's top, or centred on the screen before the main window exists.
void placeWindow(MessageForm& form, int textWidth, int rowWidth, const QString& title, double blank,
                 const MessageArea& area, const VerticalPlace& v) {
    State& s = state();
    textWidth = std::max(textWidth, rowWidth);
    if (textWidth % 2 != 0) ++textWidth;
    s.MessageTextWidth = static_cast<int16_t>(textWidth);
    // The caption is drawn in the smaller caption font.
    const double titleWidth = form.textWidth(title) * 8.0 / form.fontSize * 1.05;
    double width = std::min<double>(area.width, std::max(textWidth + 4 * blank, titleWidth));
    width = std::max(width, 4 * blank + rowWidth);
    form.width = roundTwips(width);
    form.height = v.height;
    form.left = area.left + (area.width - form.width) / 2;
    if (area.mainLoaded) {
        form.top = area.top + v.offset;
    } else {
        const int screenH = platform::installed() && platform::get().system
                                ? platform::get().system->screenHeightTwips()
                                : kPreMainAreaHeight;
        form.top = (screenH - form.height) / 2;
    }
}

void placeButtonRow(MessageForm& form, int rowWidth, int buttonLines, const VerticalPlace& v) {
    const State& s = state();
    const int lineH = form.lineHeight;
    int buttonTop = roundTwips(form.height - (v.buttonFactor + buttonLines) * lineH);
    if (v.squeezed) buttonTop += roundTwips(buttonLines * lineH / 4.0);
    // Centred in the inner area the buttons are drawn in: the outer width would push the row
    // against the right border by half the frame.
    const int shift = (form.innerWidth() - rowWidth) / 2;
    for (int i = 0; i < 5; ++i) {
        auto& b = form.AnswerLine[static_cast<size_t>(i)];
        if (!s.AnswerButtonVisible[static_cast<size_t>(i)]) continue;
        b.left += shift;
        b.top = buttonTop;
        b.height = MessageForm::FirstButtonHeight;
    }
}

// An error stands out in the focus colours; everything else is cyan with the input text colour.
void colourAndCaption(MessageForm& form, const QString& title) {
    State& s = state();
    if (title == QStringLiteral("FEHLER")) {
        form.backColor = detail::toColor(s.FocusBackColor);
        form.foreColor = detail::toColor(s.FocusForeColor);
    } else {
        form.backColor = QColor(0, 255, 255);
        form.foreColor = detail::toColor(s.InputTextColor);
    }
    s.LastMessageTitle = title;
    form.caption = title;
    form.drawn.clear();
}

}  // namespace

namespace detail {

void layOutMessage(MessageForm& form, int16_t position, int16_t count, const QString& title, int16_t centre,
                   int16_t buttonSet, bool modal) {
    State& s = state();
    chooseFont(form);
    const int lineH = form.lineHeight;
    const double blank = form.textWidth(QStringLiteral(" "));
    const MessageArea area = messageArea(lineH);

    s.MessageLineCount = count;
    s.CentreMessageLines = centre;
    double widest = 0;
    for (int i = 1; i <= count; ++i) widest = std::max(widest, form.textWidth(s.MessageLines.at(i)));

    chooseButtons(form, buttonSet);
    const int buttonLines =
        buttonSet == 0 ? 0 : rt::CInt(static_cast<double>(MessageForm::ButtonHeight) / lineH + 1);
    const int rowWidth = lineUpButtons(form, blank);
    const VerticalPlace v = placeVertically(position, count, buttonLines, area, lineH);
    placeWindow(form, rt::CInt(widest + 2), rowWidth, title, blank, area, v);
    placeButtonRow(form, rowWidth, buttonLines, v);
    colourAndCaption(form, title);

    s.MessageLeftMargin = static_cast<int16_t>(roundTwips(blank));
    s.MessageTopMargin = static_cast<int16_t>(v.margin);
    form.modal = modal;
    s.MessageModalFlags[static_cast<size_t>(s.MessageStackTop)] = modal ? 1 : 0;
    if (!modal) {
        s.SavedMessageLines.clear();
        for (int i = 1; i <= count; ++i) s.SavedMessageLines[i] = s.MessageLines.at(i);
        s.SavedMessageLineCount = count;
    }
}

}  // namespace detail

int16_t MessageTopAt(int32_t clientY) {
    // A top from 100 twips on is taken as twips from the output window's top, title bar included.
    return static_cast<int16_t>(std::clamp<int32_t>(kLineTopOffset + std::max(clientY, 0), 100, 32767));
}

}  // namespace numaris::core
