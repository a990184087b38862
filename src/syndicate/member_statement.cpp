#include "syndicate/member_statement.h"

#include <algorithm>

#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "syndicate/collection_run.h"
#include "syndicate/state.h"
#include "tickets/state.h"
#include "tickets/ticket_contents.h"
#include "tickets/ticket_texts.h"

namespace numaris::syndicate {

namespace {

int16_t clamp16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
}

// The page check before an entry; false when nothing is to be written (ended, picked, repositioned).
bool checkPage() {
    auto& sh = shell::state();
    auto& c = core::state();
    int need = tickets::state().ListEntryLines;
    if (sh.PrinterOutput && !c.LetterOutput) ++need;
    int16_t lineNeeded = clamp16(int64_t{sh.CurrentLine} + need);
    if (!sh.FirstPagePending && lineNeeded <= sh.PageLastLine) return true;
    if (sh.FirstPagePending) lineNeeded = clamp16(int64_t{sh.PageLastLine} + 1);
    // The printed page carries the head of the list's data instead of the command's title.
    const QString keptTitle = sh.CommandTitle;
    if (sh.PrinterOutput) sh.CommandTitle = memberStatementHead();
    int16_t count = c.LineCount;
    int16_t withHeads = -1;
    c.SkipNextEvent = false;
    shell::CheckNewPage(lineNeeded, sh.HeadLines, count, withHeads);
    sh.CommandTitle = keptTitle;
    return c.ContinueFlag == -1 && !sh.ListLineChosen && !c.SkipNextEvent;
}

// The entry in the index of the screen page: its list position and its line.
void indexEntry(const QString& line) {
    auto& sh = shell::state();
    shell::ResetOutputList();
    if (sh.PageStartCount < 32767) ++sh.PageStartCount;
    if (sh.HeadingCount < 32767) ++sh.HeadingCount;
    const auto at = static_cast<size_t>(sh.PageStartCount);
    const auto h = static_cast<size_t>(sh.HeadingCount);
    if (sh.PageStartTable.size() <= at) sh.PageStartTable.resize(at + 1);
    if (sh.HeadingLines.size() <= h) sh.HeadingLines.resize(h + 1);
    if (sh.HeadingTexts.size() <= h) sh.HeadingTexts.resize(h + 1);
    sh.PageStartTable[at] = sh.LoopIndex;
    sh.HeadingLines[h] = sh.OutputLine;
    sh.HeadingTexts[h] = line;
}

QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == QChar())) --end;
    return text.left(end);
}

}  // namespace

QString memberStatementHead() {
    return shell::state().SyndicateCommand ? QStringLiteral("Mitspieler") + QStringLiteral("-Daten")
                                           : QStringLiteral("Spielschein-Daten");
}

QString memberBankLine() {
    QString phone, bank, bankCode, account;
    tickets::GetBankFields(phone, bank, bankCode, account);
    QStringList parts;
    for (const QString& part : {bank, bankCode, account})
        if (!rightTrimmed(part).trimmed().isEmpty()) parts << rightTrimmed(part).trimmed();
    return rt::Space(7) + parts.join(QStringLiteral(", "));
}

void PrintMemberStatement(int16_t, int16_t, int16_t selectMode, int16_t contentsMode, int16_t listMode,
                          const QString& line) {
    auto& sh = shell::state();
    auto& c = core::state();
    if (sh.ListLineChosen || c.ContinueFlag != -1) return;
    if (!checkPage()) return;
    const bool screen = !sh.PrinterOutput;
    if (screen) indexEntry(line);
    sh.NewPageStarted = false;
    if (c.LetterOutput && sh.PrinterOutput) {
        QString head = sh.HeadLines.at(1);
        shell::PrintLine(sh.OutputLine, 0, head);
    }
    QString text = line;
    shell::PrintLine(sh.OutputLine, 0, text);
    const bool openList = shell::commandMap().OpenPaymentsCommand && tickets::state().MemberMode;
    if (openList) {
        const int32_t cents = tickets::state().CurrentMemberRecord.ChargeCents;
        const rt::Currency open = rt::Currency::fromCents(cents < 0 ? -int64_t{cents} : int64_t{cents});
        serviceState().SyndicateOpenTotal += open;
        QString amount = QString(8, u' ') + QStringLiteral("***** Offener Betrag: ") +
                         rt::Format(open, QStringLiteral("#,##0.00")) + u' ' + c.CurrencyName;
        shell::PrintLine(sh.OutputLine, 0, amount);
    } else if (sh.LinesPerEntry >= 2) {
        if (listMode != 0 && !sh.SyndicateCommand) {
            QString bank = memberBankLine();
            shell::PrintLine(sh.OutputLine, 0, bank);
        }
        if (!sh.SyndicateCommand && c.TicketLevel) {
            int16_t count = 0;
            tickets::ListTicketContents(contentsMode, selectMode, 0, count, listMode);
        }
    }
    if (sh.PrinterOutput && !c.LetterOutput) {
        QString empty;
        shell::PrintLine(sh.OutputLine, 0, empty);
    }
    if (openList && sh.LoopIndex >= sh.RunLastIndex && c.ContinueFlag == -1) {
        ServiceState& s = serviceState();
        s.RunOpenTotal += s.SyndicateOpenTotal;
        ShowOpenTotal(s.SyndicateOpenTotal, false);
    }
    // The last entry: its page waits here, so that paging back goes on with the list.
    if (sh.LoopIndex >= sh.RunLastIndex && screen && c.ContinueFlag == -1) {
        int16_t lineNeeded = 32767;
        int16_t count = c.LineCount;
        int16_t withHeads = -1;
        c.SkipNextEvent = false;
        shell::CheckNewPage(lineNeeded, sh.HeadLines, count, withHeads);
        tickets::state().FinalPageShown = true;
    }
}

}  // namespace numaris::syndicate
