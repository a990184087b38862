/*
 * Turns marks and paper feeds into printer output along two paths. On an HP-like printer FeedPaper
 * sends nothing and moves SlipDotRow, from which PrintMarkAt later takes a mark's height; on the
 * other printers a feed goes out as a control sequence and the paper itself keeps the height.
 * SlipRelativeX holds the head position for printers that take distances instead of absolute
 * columns, so marks on one line build on each other until a feed resets it. DeriveSlipPrinterFlags
 * has to run first, because marks and feeds choose their sequences by its flags.
 */
#include "printing/slip_head.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue_slips.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "platform/surface.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::printing {

namespace {

QString esc() {
    const QString& e = core::state().EscChar;
    return e.isEmpty() ? QString(QChar(27)) : e;
}

// One byte of a control sequence, as the port gets it.
QString byteChar(int value) {
    // Keeps the low 8 bits: 472 gives 216. A value above 255 must therefore be split into bytes or
    // parts by the caller.
    return rt::fromCp1252(QByteArray(1, static_cast<char>(value & 0xFF)));
}

bool hpLike() {
    return !state().Slip.NotHpSlip;
}

void printOnSurface(const QString& text, double xCm, double yCm) {
    shell::State& sh = shell::state();
    platform::Surface* printer = sh.Printer.get();
    if (!printer) return;
    printer->setCurrentX(xCm * kTwipsPerCm);
    printer->setCurrentY(yCm * kTwipsPerCm);
    printer->print(text, false);
    if (const int error = printer->takePrinterError()) shell::PrinterErrorHandler(error);
}

}  // namespace

void DeriveSlipPrinterFlags() {
    State& p = state();
    SlipState& s = p.Slip;
    const QString& code = p.SlipPrinterTypeCode;
    s.Ibm24SlipPrinter = code == QLatin1String("IBM24");
    s.NecSlipPrinter = code == QLatin1String("NEC");
    s.EpsonLqSlipPrinter = code == QLatin1String("EPSLQ");
    s.Star9SlipPrinter = code == QLatin1String("STAR9");
    s.Oki395SlipPrinter = code == QLatin1String("OKI395");
    s.RelativePositioning = s.Ibm24SlipPrinter || code == QLatin1String("SEI532");
}

// Raises ControlCodeWrite for this one call and puts the earlier value back, so nested output
// keeps its mode.
void WriteSlipControl(const QString& text) {
    shell::State& sh = shell::state();
    const bool saved = core::state().ControlCodeWrite;
    core::state().ControlCodeWrite = true;
    shell::PrintLine(sh.OutputLine, sh.OutputColumnX, text);
    core::state().ControlCodeWrite = saved;
}

void WriteSlipEmptyLine() {
    shell::State& sh = shell::state();
    const bool saved = core::state().ControlCodeWrite;
    core::state().ControlCodeWrite = false;
    shell::PrintLine(sh.OutputLine, sh.OutputColumnX, QString());
    core::state().ControlCodeWrite = saved;
}

void PrintMarkAt(const QString& text, float x0, float step, int16_t i) {
    core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    // With x0 = 2, step = 0.5 and i = 3 the mark stands at 3.0 cm; i = 0 and i = 1 both give x0.
    float x = x0 + step * static_cast<float>(std::max<int16_t>(i, 1) - 1);
    if (x < 0) {
        core::SetNegativePositionMessage();
        core::ShowMessage(-1, 4, core::state().CommandTitle, -1, 2, -1);
        c.ContinueFlag = 0;
        return;
    }
    if (p.SlipPrinterViaWindows) {
        // Dots become centimetres: row 600 at 300 dpi is 5.08 cm. The lower bound of 1 avoids
        // dividing by an unset resolution.
        const float y = static_cast<float>(p.SlipDotRow) / std::max<int16_t>(p.SlipResolution, 1) * 2.54f;
        // With SlipUpsideDownOn the mark is only collected here with its position and is not drawn
        // by this call.
        if (p.SlipUpsideDownOn)
            s.UpsideDown.push_back(UpsideDownEntry{x, y, text});
        else
            printOnSurface(text, x, y);
        return;
    }
    const bool hp = p.SlipPrinterIsHp;
    // d is the number of horizontal units per inch that the chosen sequence counts in, so it must
    // change together with the letter.
    float d = 60;
    QString letter = QStringLiteral("$");
    if (s.Ibm24SlipPrinter) {
        d = 120;
        letter = QStringLiteral("d");
    } else if (s.RelativePositioning) {
        d = 180;
        letter = QStringLiteral("\\");
    } else if (hp) {
        d = 300;
    }
    // Corrects a drift that grows by one step for every ten columns. For country 10 and i = 23, i
    // / 10 is 2 and the mark moves 0.02 cm to the left; a negative g moves it to the right. Marks
    // with i = 0 are left alone.
    if (s.NotHpSlip && i != 0) {
        float g = 0;
        switch (c.CountryNumber) {
            case 10:
                g = 0.01f;
                break;
            case 12:
                g = -0.01f;
                break;
            case 4:
                g = systems::state().NormalPlayFlag ? -0.005f : -0.01f;
                break;
            default:
                break;
        }
        if (g != 0) {
            const float h = g * static_cast<float>(i / 10);
            // Skipped when the correction would push the mark below 0.
            if (x >= h) x -= h;
        }
    }
    // Kept before the subtraction below, because the new head position is counted from the left
    // edge and not from the last mark.
    const float absolute = x;
    if (s.RelativePositioning) x -= s.SlipRelativeX;
    const float n = x / 2.54f * d;
    QString sequence;
    if (hp) {
        // Row and column are both absolute here, so the feeds summed up in SlipDotRow take effect
        // with this sequence.
        sequence = esc() + QStringLiteral("*p") + QString::number(p.SlipDotRow) + QStringLiteral("y") +
                   QString::number(static_cast<long long>(rt::Int(n))) + QStringLiteral("X");
    } else {
        // The distance goes out as low byte, then high byte: 10 cm at 120 units per inch is 472,
        // sent as 216 and 1.
        const int32_t units = rt::CLng(n);
        sequence = esc() + letter + byteChar(units % 256) + byteChar(units / 256);
    }
    // The head stands behind the text it printed.
    if (s.RelativePositioning)
        s.SlipRelativeX = absolute + static_cast<float>(text.size()) /
                                         static_cast<float>(std::max<int16_t>(s.SlipCharsPerInch, 1)) * 2.54f;
    WriteSlipControl(sequence + text);
}

void FeedPaper(int16_t count, const QString& direction) {
    if (count == 0) return;
    State& p = state();
    SlipState& s = p.Slip;
    const bool forward = direction == QLatin1String("J");
    // Nothing is sent; the next mark carries the new row in its own position.
    if (hpLike()) {
        p.SlipDotRow += forward ? count : -count;
        return;
    }
    QString sequence;
    // This printer type steps back by whole lines: the line spacing is set to count, one reverse
    // line feed is sent, and the spacing returns to RowFeed. Without the last part later lines
    // would keep the spacing of this feed.
    if (s.Ibm24SlipPrinter && !forward)
        sequence = esc() + QStringLiteral("3") + byteChar(count) + esc() + QStringLiteral("]") + esc() +
                   QStringLiteral("3") + byteChar(s.Geometry.RowFeed);
    else
        sequence = esc() + (forward ? QStringLiteral("J") : QStringLiteral("j")) + byteChar(count);
    WriteSlipControl(sequence);
    // After a feed the next relative distance is counted from 0 again.
    s.SlipRelativeX = 0;
}

void FeedPaperLong(int32_t count, const QString& direction) {
    // One feed byte carries at most 255 units: longer feeds go in parts.
    while (count > 255 && core::state().ContinueFlag == -1) {
        FeedPaper(255, direction);
        count -= 255;
    }
    if (count > 0 && core::state().ContinueFlag == -1) FeedPaper(static_cast<int16_t>(count), direction);
}

void SetLineSpacing(int16_t units) {
    State& p = state();
    if (hpLike()) {
        p.SlipLineSpacing = units;
        return;
    }
    WriteSlipControl(esc() + QStringLiteral("3") + byteChar(units));
}

void CreateSlipFont(double angle, int16_t charset) {
    (void)charset;
    State& p = state();
    SlipState& s = p.Slip;
    platform::Surface* printer = shell::state().Printer.get();
    if (!printer) return;
    // The job's font is saved on the first call only; a second call, for another angle say, would
    // otherwise save the slip font as the one to restore.
    if (!s.SlipFontSelected) {
        s.PreviousFontName = printer->fontName();
        s.PreviousFontSize = printer->fontSize();
        s.PreviousFontBold = printer->fontBold();
    }
    printer->setFontName(QStringLiteral("Courier New"));
    printer->setFontSize(p.SlipSmallFontOn ? p.SlipSmallFontSize : 12.0);
    // Bold is the heaviest weight the printer has.
    printer->setFontBold(p.SlipBoldOn);
    printer->setFontAngle(angle);
    s.SlipFontAngle = angle;
    s.SlipFontSelected = true;
}

void RestoreSlipFont() {
    SlipState& s = state().Slip;
    if (!s.SlipFontSelected) return;
    if (platform::Surface* printer = shell::state().Printer.get()) {
        printer->setFontName(s.PreviousFontName);
        printer->setFontSize(s.PreviousFontSize);
        printer->setFontBold(s.PreviousFontBold);
        printer->setFontAngle(0);
    }
    // Cleared even without a printer, so that the next CreateSlipFont saves the font anew.
    s.SlipFontSelected = false;
    s.SlipFontAngle = 0;
}

// The two reference arguments are set along with the state, so the caller's own counts agree with
// it. Rows count from 1, and column 1 is zeroed after the copy so that the first field stays
// empty.
void MoveSystemToSecondField(int16_t& games, int16_t& block) {
    core::State& c = core::state();
    core::state().GamesPerBlock = 2;
    block = 2;
    c.GamesPerTicket = 2;
    games = 2;
    for (int16_t k = 1; k <= c.NumbersPerTip && size_t(k) < c.TicketRows.size(); ++k) {
        c.TicketRows[size_t(k)][2] = c.TicketRows[size_t(k)][1];
        c.TicketRows[size_t(k)][1] = 0;
    }
}

QString MakeSlipNameText() {
    const core::State& c = core::state();
    QString text;
    if (core::state().PrintOwnSystemsMode ||
        (core::state().PrintBlankMode && systems::state().SystemFileOpen)) {
        text = c.TicketFolder;
        text.remove(QLatin1Char(' '));
    } else if (!draws::serviceState().UnattendedRun || core::state().PrintCommandMode) {
        text = c.TicketNumberText.trimmed();
    }
    return text.isEmpty() ? QString() : QStringLiteral(" (") + text + QStringLiteral(")");
}

QString MakeSlipPromptTitle() {
    QString name = core::state().PrintBlankMode ? QString() : MakeSlipNameText();
    // A ticket number 12 turns " (12)" into " (Schein 12)".
    name.replace(QStringLiteral("("), QStringLiteral("(Schein "));
    return core::state().CommandTitle + name;
}

}  // namespace numaris::printing
