#include "core/messagebox.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "platform/surface_metrics.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/output_levels.h"
#include "shell/state.h"

namespace numaris::core {

namespace {

// Colours are Windows colour values (&HBBGGRR).
QColor toColor(int32_t v) {
    const auto x = static_cast<uint32_t>(v);
    return QColor(static_cast<int>(x & 0xFF), static_cast<int>((x >> 8) & 0xFF),
                  static_cast<int>((x >> 16) & 0xFF));
}

constexpr int kPreMainAreaHeight = 7200;
constexpr int kPreMainAreaWidth = 9600;
constexpr int kLineTopOffset = 325;  // twips below the output window's top for a line position
constexpr int kHiddenButtonDrop = 1000;

platform::Interaction* interaction() {
    return platform::installed() ? platform::get().interaction : nullptr;
}

int roundTwips(double v) {
    return rt::CLng(v);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

double messageTextWidth(const QString& windowsFont, double points, bool bold, const QString& text) {
    if (text.isEmpty()) return 0.0;
    const platform::Fonts* fonts = platform::installed() ? platform::get().fonts : nullptr;
    if (fonts && fonts->has(windowsFont) && QGuiApplication::instance()) {
        // A 96-dpi device, so the layout does not depend on the screen.
        static const QImage device = [] {
            QImage img(1, 1, QImage::Format_RGB32);
            img.setDotsPerMeterX(3780);
            img.setDotsPerMeterY(3780);
            return img;
        }();
        QFont font(fonts->mapFamily(windowsFont));
        font.setPointSizeF(points > 0 ? points : 1.0);
        font.setBold(bold);
        const QFontMetricsF fm(font, &device);
        return fm.horizontalAdvance(text) * platform::TwipsPerPixel;
    }
    // No usable font: an even metric of 0.55 em per character keeps the layout working.
    return text.size() * points * 20.0 * 0.55;
}

MessageForm::MessageForm(int level) : level_(level) {
    AnswerLine[0].height = FirstButtonHeight;
}

double MessageForm::textWidth(const QString& text) const {
    return messageTextWidth(fontName, fontSize, fontBold, text);
}

void MessageForm::notifyChanged() const {
    if (changed) changed();
}

std::vector<int> MessageForm::usedButtons() const {
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) {
        if (AnswerLine[static_cast<size_t>(i)].visible) out.push_back(i);
    }
    return out;
}

QStringList MessageForm::usedCaptions() const {
    QStringList out;
    for (int i : usedButtons()) out << AnswerLine[static_cast<size_t>(i)].caption;
    return out;
}

int MessageForm::promptIndexOf(int answerLine) const {
    const std::vector<int> used = usedButtons();
    const auto it = std::find(used.begin(), used.end(), answerLine);
    return it == used.end() ? -1 : static_cast<int>(it - used.begin());
}

void MessageForm::answer(int index) {
    if (!visible || index < 0 || index > 4) return;
    State& s = state();
    s.AnswerFlag = 0;
    switch (index) {
        case 0:
            s.AnswerFlag = -1;
            break;
        case 1:
            break;
        case 2:
            s.AnswerFlag = static_cast<int16_t>(s.AbortRequested | s.BreakFlag);
            if (shell::state().PrintJobOpen)
                s.AbortRequested = -1;
            else
                s.BreakFlag = -1;
            s.ContinueFlag = 0;
            break;
        default:
            s.ExtraAnswer = static_cast<int16_t>(2 - index);
            break;
    }
    s.MessageAnswered = true;
    s.ControlsUpdating = false;
    helpContext = 0;
    if (!modal) {
        s.WaitActive = false;
        return;
    }
    CloseMessage();
    if (s.EntryErrorPending) s.ListRestart = s.AnswerFlag;
}

void MessageForm::activate() {
    State& s = state();
    if (s.MessageStackTop < 0) return;
    if (s.ControlsUpdating || s.RedrawMode) helpContext = shell::state().CommandHelpContext;
    if (!s.ControlsUpdating) return;
    for (int i = 0; i < 5; ++i) {
        AnswerButton& b = AnswerLine[static_cast<size_t>(i)];
        b.visible = s.AnswerButtonVisible[static_cast<size_t>(i)];
        if (!b.visible) b.top = height + kHiddenButtonDrop;
    }
    focusButton = s.DefaultAnswerIndex;
    s.ControlsUpdating = false;
    s.ExtraAnswer = 0;
    if (modal) BeepIfEnabled();
    notifyChanged();
}

void MessageForm::paint() {
    State& s = state();
    if (s.SkipNextEvent) {
        s.SkipNextEvent = false;
        return;
    }
    if (topMessageForm() == this) DrawMessageLines();
    if (s.FirstPaintAfterMessage || s.ControlsUpdating || s.GridClickPending) {
        focusButton = s.DefaultAnswerIndex;
        s.GridClickPending = false;
    } else if (const auto& repaint = messageHooks().RepaintOutputPage) {
        repaint();
    }
}

void MessageForm::timerFired() {
    if (!timerOn) return;
    timerOn = false;
    activate();
}

int MessageForm::buttonForKey(int key, bool alt, const QString& text) const {
    constexpr int kReturn = 0x01000004, kEnter = 0x01000005, kEscape = 0x01000000;
    // A button below the inner area (button set 0) still answers its keys.
    auto usable = [this](int i) { return i >= 0 && i < 5 && AnswerLine[static_cast<size_t>(i)].visible; };
    if (key == kReturn || key == kEnter) return usable(focusButton) ? focusButton : -1;
    if (key == kEscape) return AnswerLine[2].visible ? 2 : -1;
    if (!alt || text.isEmpty()) return -1;
    const QChar wanted = text.at(0).toLower();
    for (int i = 0; i < 5; ++i) {
        if (!usable(i)) continue;
        const QString& c = AnswerLine[static_cast<size_t>(i)].caption;
        const int amp = c.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < c.size() && c.at(amp + 1).toLower() == wanted) return i;
    }
    return -1;
}

void MessageForm::printText(int x, int y, const QString& text) {
    drawn.push_back(DrawnLine{text, x, y});
    notifyChanged();
}

// ---------------------------------------------------------------------------------------------------

MessageForm* topMessageForm() {
    State& s = state();
    if (s.MessageStackTop < 0 || s.MessageStackTop >= static_cast<int>(s.MessageFormStack.size()))
        return nullptr;
    return s.MessageFormStack[static_cast<size_t>(s.MessageStackTop)].get();
}

void PushMessageForm() {
    State& s = state();
    // Levels 0 and 1 exist from the start.
    if (s.MessageFormStack.size() < 2) {
        while (s.MessageFormStack.size() < 2)
            s.MessageFormStack.push_back(
                std::make_shared<MessageForm>(static_cast<int>(s.MessageFormStack.size())));
    }
    s.MessageStackTop = static_cast<int16_t>(s.MessageStackTop + 1);
    const int level = s.MessageStackTop;
    if (level > s.MessageStackCapacity || level >= static_cast<int>(s.MessageFormStack.size())) {
        while (static_cast<int>(s.MessageFormStack.size()) <= level)
            s.MessageFormStack.push_back(
                std::make_shared<MessageForm>(static_cast<int>(s.MessageFormStack.size())));
        s.MessageStackCapacity = static_cast<int16_t>(std::max<int>(s.MessageStackCapacity, level));
    }
    if (static_cast<int>(s.MessageModalFlags.size()) <= level)
        s.MessageModalFlags.resize(static_cast<size_t>(level) + 1, 0);
    s.ActiveMessageForm = s.MessageFormStack[static_cast<size_t>(level)];
}

int SetAnswerButtons(MessageForm& form) {
    State& s = state();
    auto& b = form.AnswerLine;
    b[0].caption = s.YesButtonCaption.isEmpty() ? QStringLiteral("&Ja") : s.YesButtonCaption;
    b[1].caption = s.NoButtonCaption.isEmpty() ? QStringLiteral("&Nein") : s.NoButtonCaption;
    b[2].caption = s.CancelButtonCaption.isEmpty() ? QStringLiteral("&Abbrechen") : s.CancelButtonCaption;
    int last = 2;
    if (!s.ExtraButtonCaption.isEmpty()) {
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
        const double w = form.textWidth(button.caption + QStringLiteral("  ")) * s.AnswerFontRatio;
        button.width = std::max<int>(s.StandardAnswerWidth, roundTwips(w));
    }
    return last;
}

void DrawMessageLines() {
    State& s = state();
    MessageForm* form = topMessageForm();
    if (!form) return;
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
            x = half - s.MessageTextWidth / 2.0;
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

// Steps 4 to 17 of showing a message: font, measures, buttons, placement, colours.
void layOut(MessageForm& form, int16_t position, int16_t count, const QString& title, int16_t centre,
            int16_t buttonSet, bool modal) {
    State& s = state();
    const shell::State& sh = shell::state();

    if (s.FixedFontMessage) {
        form.fontName = QStringLiteral("Courier New");
        if ((s.OwnSystemMode || s.ThresholdOnlyOptions)) form.fontSize = 12.0;
    } else {
        form.fontName = QStringLiteral("MS Sans Serif");
        form.fontSize = 9.75;
    }
    const int lineH = rt::CInt(platform::lineHeightTwips(form.fontSize));
    form.lineHeight = lineH;
    const double blank = form.textWidth(QStringLiteral(" "));

    const bool mainLoaded = sh.MainFormLoaded;
    const int areaH = mainLoaded ? sh.OutputFormHeight : kPreMainAreaHeight;
    const int areaW = mainLoaded ? sh.OutputFormWidth : kPreMainAreaWidth;
    const int areaLeft = mainLoaded ? sh.OutputFormLeft : 0;
    const int areaLines = rt::CInt(static_cast<double>(areaH) / lineH);

    s.MessageLineCount = count;
    s.CentreMessageLines = centre;
    double widest = 0;
    for (int i = 1; i <= count; ++i) widest = std::max(widest, form.textWidth(s.MessageLines.at(i)));
    int textWidth = rt::CInt(widest + 2);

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

    const int buttonLines =
        buttonSet == 0 ? 0 : rt::CInt(static_cast<double>(MessageForm::ButtonHeight) / lineH + 1);

    int rowWidth = 0;
    {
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
    }

    int margin = 1;
    double buttonFactor = 1.0;
    bool squeezed = false;
    int16_t pos = position;
    int offset = 0;
    int winH = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const int totalLines = count + buttonLines + 2 * margin + 1;
        if (pos == -1)
            offset = rt::IntDiv(areaLines - totalLines, 2) * lineH + kLineTopOffset;
        else if (pos >= 0 && pos <= 99)
            offset = pos * lineH + kLineTopOffset;
        else if (pos >= 100)
            offset = pos;
        else if (pos >= -99)
            offset = -pos * lineH + kLineTopOffset;
        else
            offset = -pos;
        winH = totalLines * lineH;
        if (!mainLoaded || offset + winH <= sh.OutputFormHeight) break;
        if (pass == 0) {
            margin = 0;
            buttonFactor = 1.2;
            squeezed = true;
            if (pos > 0) pos = -1;
        } else {
            offset = sh.OutputFormHeight - winH;
        }
    }

    textWidth = std::max(textWidth, rowWidth);
    if (textWidth % 2 != 0) ++textWidth;
    s.MessageTextWidth = static_cast<int16_t>(textWidth);
    const double titleWidth = form.textWidth(title) * 8.0 / form.fontSize * 1.05;
    double winW = std::min<double>(areaW, std::max(textWidth + 4 * blank, titleWidth));
    winW = std::max(winW, 4 * blank + rowWidth);
    form.width = roundTwips(winW);
    form.height = winH;
    form.left = areaLeft + (areaW - form.width) / 2;
    if (mainLoaded) {
        form.top = sh.OutputFormTop + offset;
    } else {
        const int screenH = platform::installed() && platform::get().system
                                ? platform::get().system->screenHeightTwips()
                                : kPreMainAreaHeight;
        form.top = (screenH - form.height) / 2;
    }

    int buttonTop = roundTwips(form.height - (buttonFactor + buttonLines) * lineH);
    if (squeezed) buttonTop += roundTwips(buttonLines * lineH / 4.0);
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

    if (title == QStringLiteral("FEHLER")) {
        form.backColor = toColor(s.FocusBackColor);
        form.foreColor = toColor(s.FocusForeColor);
    } else {
        form.backColor = QColor(0, 255, 255);
        form.foreColor = toColor(s.InputTextColor);
    }
    s.LastMessageTitle = title;
    form.caption = title;
    form.drawn.clear();

    s.MessageLeftMargin = static_cast<int16_t>(roundTwips(blank));
    s.MessageTopMargin = static_cast<int16_t>(margin);
    form.modal = modal;
    s.MessageModalFlags[static_cast<size_t>(s.MessageStackTop)] = modal ? 1 : 0;
    if (!modal) {
        s.SavedMessageLines.clear();
        for (int i = 1; i <= count; ++i) s.SavedMessageLines[i] = s.MessageLines.at(i);
        s.SavedMessageLineCount = count;
    }
}

platform::Prompt promptFor(MessageForm& form) {
    const State& s = state();
    platform::Prompt p;
    p.kind = platform::PromptKind::Message;
    p.title = form.caption;
    for (int i = 1; i <= s.MessageLineCount; ++i) p.lines << s.MessageLines.at(i);
    p.buttons = form.usedCaptions();
    p.defaultButton = std::max(0, form.promptIndexOf(s.DefaultAnswerIndex));
    p.context = &form;
    return p;
}

}  // namespace

void ShowMessage(int16_t position, int16_t count, const QString& title, int16_t centre, int16_t buttonSet,
                 int16_t modal) {
    State& s = state();
    const bool savedControlsUpdating = s.ControlsUpdating;
    const bool isModal = modal == -1;

    PushMessageForm();
    MessageForm& form = *s.ActiveMessageForm;
    if (!s.AnswerButtonsMeasured) {
        s.StandardAnswerWidth = MessageForm::ButtonWidth;
        s.AnswerFontRatio = MessageForm::ButtonFontSize / 9.75;
        s.AnswerButtonsMeasured = true;
    }
    layOut(form, position, count, title, centre, buttonSet, isModal);

    for (;;) {
        if (s.SafeRedraw) DrawMessageLines();
        s.FirstPaintAfterMessage = !s.RedrawMode;
        s.RedrawMode = false;
        s.ControlsUpdating = true;
        s.MessageAnswered = false;
        shell::HideXplain();
        s.SkipNextEvent = false;
        s.SuppressFieldCheck = true;
        form.visible = true;

        platform::Interaction* ia = interaction();
        if (!isModal) {
            form.activate();
            if (ia) form.noteId = ia->noteShown(promptFor(form));
            if (!s.SafeRedraw) DrawMessageLines();
            break;
        }

        form.activate();
        DrawMessageLines();
        const platform::Prompt prompt = promptFor(form);
        const platform::Reply reply = ia ? ia->ask(prompt) : platform::Reply{};
        if (form.visible) {
            const std::vector<int> used = form.usedButtons();
            int index = -1;
            if (reply.button >= 0 && reply.button < static_cast<int>(used.size()))
                index = used[static_cast<size_t>(reply.button)];
            else if (form.AnswerLine[2].visible)
                index = 2;  // closed without an answer: as Esc
            if (index >= 0)
                form.answer(index);
            else
                CloseMessage();
        }
        if (s.RedrawMode && !s.ResultMessageWait) {
            s.RedrawMode = false;
            if (s.ContinueFlag != 0) {
                PushMessageForm();
                continue;
            }
        }
        break;
    }
    if (isModal) s.ResultMessageWait = false;
    s.FirstPaintAfterMessage = false;
    s.ControlsUpdating = savedControlsUpdating;
}

void CloseMessage() {
    State& s = state();
    if (s.MessageStackTop < 0) return;
    MessageForm* form = topMessageForm();
    if (form) {
        form->timerOn = false;
        form->visible = false;
        if (form->noteId >= 0) {
            const int id = form->noteId;
            form->noteId = -1;
            if (platform::Interaction* ia = interaction()) ia->noteClosed(id);
        }
        form->notifyChanged();
    }
    s.MessageStackTop = static_cast<int16_t>(std::max(s.MessageStackTop - 1, -1));
    s.SuppressFieldCheck = s.MessageStackTop >= 0;
    s.MessageAnswered = false;
}

// ---------------------------------------------------------------------------------------------------

int16_t GetMessageTop(const ControlPlace& control, const ControlPlace& dialog) {
    const long long v = -(static_cast<long long>(control.top) + control.height + dialog.top +
                          shell::state().OutputFormTop + 500);
    return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

void ReportFieldError(const ControlPlace& dialog, const ControlPlace& control, int16_t count) {
    state().EntryErrorPending = true;
    ShowMessage(GetMessageTop(control, dialog), count, QStringLiteral("FEHLER"), -1, 2, -1);
    state().EntryErrorPending = false;
}

void ReportFieldLength(const QString& name, const QString& value, const QString& digitsText, int16_t exact,
                       int16_t enteredCount, int16_t allowedCount, int16_t& lineCount) {
    State& s = state();
    lineCount = 2;
    s.MessageLines[1] = name + QStringLiteral(" = ") + QStringLiteral("'") + value + QStringLiteral("'") +
                        QStringLiteral(" (") + bare(enteredCount) + QStringLiteral(" Ziffern") +
                        QStringLiteral(")") + QStringLiteral(".");
    if (allowedCount < enteredCount) {
        SetMaxDigitsMessage(digitsText);
    } else if (exact) {
        SetDigitsMessage(digitsText);
    } else {
        SetSuperzahlMissingMessage();
        lineCount = 1;
    }
}

}  // namespace numaris::core

namespace numaris::core {

namespace {
// The delete question for a system file: line 1 names the system by its kind, line 2 asks. Same
// wording as SetSystemFileMessage(-1, kind) of the systems texts; use that once it exists.
void systemFileQuestion(int16_t kindCode) {
    State& s = state();
    QString lead;
    QString second;
    switch (kindCode) {
        case 6015:
            lead = QStringLiteral("Auswahl-Zahlen für ");
            second = QStringLiteral(" in  Schein") + s.TicketNumberText;
            break;
        case 6016:
            lead = s.ExtraLotteryName + QStringLiteral(" für ");
            second = QStringLiteral(" in  Schein") + s.TicketNumberText;
            break;
        case 6014:
            lead = QStringLiteral("Auswahl- ");
            break;
        default:
            lead = QStringLiteral("Spielfertiges  ");
            break;
    }
    s.MessageLines[1] = lead + QStringLiteral("System '") + s.SystemName + QStringLiteral("'");
    s.MessageLines[2] = second + QStringLiteral(" ") + QStringLiteral("löschen?");
}

// The file a stored system path names; empty when it would leave the data folder.
QString systemFileOnDisk(const QString& stored) {
    if (stored.trimmed().isEmpty()) return QString();
    const QString native = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(native).isAbsolute()) return native;
    return rt::resolvePath(stored);
}
}  // namespace

void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode) {
    systemFileQuestion(kindCode);
    ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    State& s = state();
    if (s.ContinueFlag != -1 || s.AnswerFlag != -1) return;
    const QString path = systemFileOnDisk(s.SystemPath);
    if (!path.isEmpty() && rt::fileExists(path)) {
        rt::FileTable::instance().close(fileNumber);
        rt::deleteFile(path);
    }
    openFlag = 0;
}

}  // namespace numaris::core
