/*
 * Writes one list entry per call of PrintMemberStatement: first the page check, then on the screen
 * the page index, then the entry line and the blocks below it. Longer texts go into
 * SyndicateInfoText and are broken up by WrapInfoText, which starts further lines with the shared
 * InfoIndent. A ContinueFlag other than -1 ends the output, so it is tested again between blocks
 * and before further lines. Open amounts add up in SyndicateOpenTotal and pass into RunOpenTotal
 * at the last entry.
 */
#include "syndicate/member_statement.h"

#include <QStringList>
#include <algorithm>

#include "core/calendar.h"
#include "core/listing_titles.h"
#include "core/state.h"
#include "generation/run_services.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/navigation.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "syndicate/collection_run.h"
#include "syndicate/member_period.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/personal_data.h"
#include "tickets/state.h"
#include "tickets/ticket_contents.h"
#include "tickets/ticket_texts.h"

namespace numaris::syndicate {

namespace {

// Saturates to the 16-bit range; a bare cast would turn 40000 into -25536 and make a full page
// look empty.
int16_t clamp16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
}

bool go() {
    return core::state().ContinueFlag == -1;
}

void print(const QString& text) {
    shell::State& sh = shell::state();
    shell::PrintLine(sh.OutputLine, 0, text);
}

// The entry in the index of the screen page: its list position and its line.
void indexEntry(const QString& line) {
    auto& sh = shell::state();
    // The counters are raised first and then used as indexes. At 32767 they stay put, so further
    // entries overwrite the last slot instead of running into a negative index.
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

// Cuts trailing blanks and NUL characters only; leading blanks stay because they form the indent.
QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == QChar())) --end;
    return text.left(end);
}

// Drops the sign, so -1250 cents shows as 12.50; the caller's wording has to tell the direction.
QString amountText(int64_t cents) {
    return rt::Format(rt::Currency::fromCents(cents < 0 ? -cents : cents), QStringLiteral("#,##0.00"));
}

QString countText(int64_t value) {
    return rt::Format(static_cast<double>(value), QStringLiteral("#,##0"));
}

bool printerOut() {
    return shell::state().PrinterOutput;
}

// The printer's control codes are added only for printer output, so they never end up in screen
// text.
QString bold(const QString& text) {
    if (!printerOut()) return text;
    const printing::State& p = printing::state();
    return p.BoldOnCode + text + p.BoldOffCode;
}

// The header of the listed syndicate from its own member file, whichever one was open before. A
// syndicate whose file cannot be opened (no members yet) shows its values as unknown and does not
// end the list.
void openEntrySyndicate() {
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    tickets::CloseMemberFile();
    // Opening the file may clear ContinueFlag; the saved value is put back so that a syndicate
    // without a file does not stop the whole list.
    const int16_t cont = c.ContinueFlag;
    tickets::OpenMemberFile();
    c.ContinueFlag = cont;
    // An empty header replaces the one in memory, else the figures of the syndicate listed before
    // would appear under this one.
    if (!t.MemberFileOpen) t.CurrentSyndicateHeader = tickets::SyndicateHeader{};
}

}  // namespace

QString memberStatementHead() {
    return core::state().SyndicateCommand ? QStringLiteral("Mitspieler") + QStringLiteral("-Daten")
                                          : QStringLiteral("Spielschein-Daten");
}

void GetEntryBankText(QString& text) {
    const tickets::State& t = tickets::state();
    QString phone, bank, bankCode, account;
    tickets::GetBankFields(phone, bank, bankCode, account);
    // The fields come from the loaded entry, so the marker must be taken from the same kind of
    // record, chosen by MemberMode.
    const int32_t marker = t.MemberMode ? t.CurrentMemberRecord.BankMarker : t.CurrentTicketRecord.BankMarker;
    text = core::GetBankAccountText(marker, bank, bankCode, account);
}

void WrapInfoText(QChar breakChar) {
    ServiceState& s = serviceState();
    const shell::State& sh = shell::state();
    // A list printer that left no column count has its line width.
    qsizetype columns = sh.OutputColumns;
    if (columns <= 0 && sh.PrinterOutput) columns = core::state().PrinterLineChars;
    const qsizetype indent = s.InfoIndent.size();
    QString text = s.SyndicateInfoText;
    // A width that leaves no room after the indent cannot be wrapped into.
    while (columns > indent && text.size() > columns && go()) {
        // The break character stays on the printed line: with 30 columns and the last blank at
        // index 24, cut is 25. Without a break character lastIndexOf gives -1 and cut is 0.
        qsizetype cut = text.left(columns).lastIndexOf(breakChar) + 1;
        // A break inside the indent would print no content and leave the text as long as before.
        // Cutting hard at the column limit makes each pass shorten the text, so the loop ends.
        if (cut <= indent) cut = columns;
        print(rightTrimmed(text.left(cut)));
        QString rest = text.mid(cut);
        // Blanks after the cut are dropped, so that further lines start exactly at the indent.
        qsizetype lead = 0;
        while (lead < rest.size() && rest[lead] == u' ') ++lead;
        text = s.InfoIndent + rest.mid(lead);
    }
    // Prints the last piece, or the whole text if it fitted; an empty text still gives one empty
    // line.
    if (go()) print(text);
}

void printStatementHeading(const QString& text) {
    if (core::state().LetterOutput) print(QString());
    print(bold(rt::Space(5) + text));
}

bool CheckEntryPageBreak(int16_t lines, int16_t pageFlag, int16_t forceFlag) {
    auto& sh = shell::state();
    auto& c = core::state();
    const bool full = int64_t{sh.CurrentLine} + lines > core::state().PageLastLine;
    if (sh.FirstPagePending || full) {
        int16_t lineNeeded = clamp16(int64_t{sh.CurrentLine} + lines);
        // In these cases the line handed over is one past PageLastLine, 61 for a last line of 60,
        // even if the entry itself would still fit. An entry of 0 lines is one way to ask for
        // this.
        if (forceFlag != 0 || sh.FirstPagePending || lines == 0 || (full && !sh.PrinterOutput))
            lineNeeded = clamp16(int64_t{core::state().PageLastLine} + 1);
        // The printed page carries the head of the list's data instead of the command's title.
        const QString keptTitle = core::state().CommandTitle;
        if (sh.PrinterOutput) core::state().CommandTitle = memberStatementHead();
        int16_t count = c.LineCount;
        int16_t withHeads = -1;
        // Cleared before the call, so that the test at the end sees only what happened during this
        // page change.
        c.SkipNextEvent = false;
        shell::CheckNewPage(lineNeeded, core::state().HeadLines, count, withHeads);
        // The title was swapped for the page head alone and must be back before anything else
        // reads CommandTitle.
        core::state().CommandTitle = keptTitle;
    } else if (pageFlag > 1 && sh.PrinterOutput) {
        // Drawn only when no page change was due; the first entry, with pageFlag 1, has nothing
        // above it to be separated from. The max keeps a negative width from reaching QString.
        print(QString(std::max<int>(c.PrinterLineChars, 0), QChar(0x2550)));
    }
    return go() && !sh.ListLineChosen && !c.SkipNextEvent;
}

void ShowAccountingParameters() {
    const core::State& c = core::state();
    tickets::State& t = tickets::state();
    ServiceState& s = serviceState();
    const bool member = t.MemberMode;
    // FormatSharePrices, ShowParticipation and ShowMemberBalance take their indent from here, so
    // it must be set before they are called.
    s.InfoIndent = rt::Space(7);
    QString text = s.InfoIndent;
    bool valid = false;
    int64_t shares = 0, members = 0, free = 0;
    if (member) {
        const tickets::MemberRecord& r = t.CurrentMemberRecord;
        valid = r.SharesMarker == tickets::kValidMarker;
        shares = r.Shares;
    } else {
        // Must run before the header is read, since the header in memory may belong to another
        // syndicate's file.
        openEntrySyndicate();
        const tickets::SyndicateHeader& h = t.CurrentSyndicateHeader;
        valid = h.SharesMarker == tickets::kValidMarker;
        shares = h.TotalShares;
        members = h.MemberCount;
        free = h.FreeShares;
        text += QStringLiteral("Gesamt-");
    }
    const QString unknown = QStringLiteral("Unbekannt!");
    text += QStringLiteral("Anteile") + QStringLiteral(": ") + (valid ? countText(shares) : unknown);
    shell::SetOutputForeColor(c.HighlightColor);
    printStatementHeading(QStringLiteral("Basisparameter: "));
    shell::SetOutputForeColor(c.SurfaceForeColor);
    if (member) {
        const tickets::MemberRecord& r = t.CurrentMemberRecord;
        QString period;
        FormatMemberPeriod(period);
        text += QStringLiteral(".") + u' ' + period;
        QString bankMode = QStringLiteral("Kein DTA");
        // The bank code alone decides whether a bank mode is named; DebitAuthorized then picks
        // between "Bank-Abbuchung" and "Bank-Einzug".
        if (!rt::getFixed(r.BankCode).trimmed().isEmpty())
            bankMode = QStringLiteral("Bank-") +
                       (t.DebitAuthorized ? QStringLiteral("Abbuchung") : QStringLiteral("Einzug"));
        text += u' ' + bankMode + u'.';
        if (t.OpenCharge)
            text += u' ' + QStringLiteral("Offene Zahlung") + QStringLiteral(": ") +
                    amountText(r.ChargeCents) + u' ' + c.CurrencyName;
        s.SyndicateInfoText = text;
        WrapInfoText(u' ');
    } else {
        const tickets::SyndicateHeader& h = t.CurrentSyndicateHeader;
        text += QStringLiteral(", ") + QStringLiteral("Verfügbar") + QStringLiteral(": ") +
                (valid ? countText(free) : unknown);
        text += QStringLiteral(", ") + QStringLiteral("Anzahl ") + QStringLiteral("Mitspieler") +
                QStringLiteral(": ") + countText(members);
        text += QStringLiteral(", ") + QStringLiteral("Ab") + rt::Str(h.PayoutFromHits) +
                QStringLiteral(" Richtigen auszahlen");
        text += QStringLiteral(", ") + QStringLiteral("Gewinne ") +
                (h.OffsetWinsMarker == tickets::kValidMarker ? QString() : QStringLiteral("nicht ")) +
                QStringLiteral("verrechnen");
        s.SyndicateInfoText = text;
        WrapInfoText(u' ');
        // The charge period and lead get their own call of WrapInfoText, so they start on a new
        // line however short the first text was.
        s.SyndicateInfoText = s.InfoIndent + QStringLiteral("Belastungszeitraum:") +
                              rt::Str(h.ChargePeriodWeeks) + u' ' + QStringLiteral("Wochen") +
                              QStringLiteral(", ") + QStringLiteral("Belastungsvorlauf:") +
                              rt::Str(h.ChargeLeadWeeks) + u' ' + QStringLiteral("Wochen");
        WrapInfoText(u' ');
    }
    if (go()) {
        shell::SetOutputForeColor(c.TipNumberColor);
        if (member) {
            // ShowParticipation loads nothing itself; without this call it would work on whatever
            // participation was loaded before.
            tickets::LoadMemberGames();
            ShowParticipation(-1);
        } else {
            FormatSharePrices();
        }
    }
    if (go()) {
        shell::SetOutputForeColor(c.DrawNumberColor);
        ShowMemberBalance();
    }
    // Reached on an ended output too, so the block's colours do not carry over into later text.
    shell::SetOutputForeColor(c.SurfaceForeColor);
}

void FormatSharePrices() {
    const core::State& c = core::state();
    tickets::State& t = tickets::state();
    ServiceState& s = serviceState();
    tickets::OpenMemberFile();
    const tickets::SyndicateHeader& h = t.CurrentSyndicateHeader;
    const bool valid = h.SharePriceMarker == tickets::kValidMarker;
    print(rt::Space(5) + QStringLiteral("Anteilpreise: ") +
          (valid ? QString() : QStringLiteral("Unbekannt!")));
    // The heading has already been printed with "Unbekannt!" at this point, so a syndicate without
    // prices still gets its line.
    if (!valid || !go()) return;
    int16_t forms = 0, types = 0;
    tickets::GetSyndicateGameCounts(forms, types);
    QStringList prices;
    // The prices are stored from index 0 while types count from 1, hence type - 1.
    for (int type = 1; type <= std::clamp<int>(types, 0, 4); ++type)
        prices << gameTypeCaption(type) + QStringLiteral(": ") + c.CurrencyName + u' ' +
                      amountText(h.SharePriceCents[type - 1]);
    s.SyndicateInfoText = s.InfoIndent + prices.join(QStringLiteral(". ")) + u'.';
    // Breaks after a period instead of a blank, so the blank between a caption and its amount is
    // not taken as the place to cut.
    WrapInfoText(u'.');
}

void ShowMemberBalance() {
    const core::State& c = core::state();
    const tickets::State& t = tickets::state();
    ServiceState& s = serviceState();
    const bool member = t.MemberMode;
    const tickets::MemberRecord& r = t.CurrentMemberRecord;
    const tickets::SyndicateHeader& h = t.CurrentSyndicateHeader;
    int16_t forms = 0, types = 0;
    tickets::GetSyndicateGameCounts(forms, types);
    const int lotteries = std::clamp<int>(forms, 0, 4);
    const int typeCount = std::clamp<int>(types, 0, 4);
    qsizetype width = 0;
    for (int f = 1; f <= lotteries; ++f) width = std::max(width, lotteryName(f).size());
    QStringList texts;
    for (int f = 1; f <= lotteries; ++f) {
        QStringList wins;
        for (int type = 1; type <= typeCount; ++type) {
            const int i = tickets::matrixIndex(type, f);
            const uint8_t week = member ? r.LastWinWeek[i] : h.LastWinWeek[i];
            // Week 0 means no win is recorded for this type and lottery; if that holds for all
            // types, the line reads "Noch keine!".
            if (week == 0) continue;
            const uint8_t year = member ? r.LastWinYear[i] : h.LastWinYear[i];
            const int32_t* a = member ? r.WinsA : h.WinsA;
            const int32_t* b = member ? r.WinsB : h.WinsB;
            const int32_t* cc = member ? r.WinsC : h.WinsC;
            // A member's negative amounts count by their size, a syndicate's keep their sign: -500
            // and 300 cents give 8.00 for a member and -2.00 for a syndicate. Widening before the
            // negation also covers the smallest 32-bit value.
            const auto part = [member](int32_t v) { return member && v < 0 ? -int64_t{v} : int64_t{v}; };
            int64_t cents = part(a[i]) + part(b[i]);
            // The third amount counts only while GermanStateActive is set, so the same record can
            // show different totals.
            if (c.GermanStateActive) cents += part(cc[i]);
            QString name = c.GameTypeListNames[static_cast<size_t>(type)];
            name.remove(u'&');
            wins << name + QStringLiteral(": ") + core::shownWeekText(week, year) + QStringLiteral(", ") +
                        c.CurrencyName + u' ' +
                        rt::Format(rt::Currency::fromCents(cents), QStringLiteral("#,##0.00"));
        }
        texts << s.InfoIndent + lotteryName(f).rightJustified(width) + QStringLiteral(" | ") +
                     (wins.isEmpty() ? QStringLiteral(" Noch keine!") : wins.join(QStringLiteral(", ")));
    }
    QString heading = QStringLiteral("Letzte Gewinne: ");
    // Only a negative WinCredit is shown as a balance, and without its minus: -1250 reads 12.50.
    if (member && r.WinCredit < 0)
        heading += QStringLiteral("(Verrechnet mit Teilnahmegebühren, aktueller Kontostand:") +
                   amountText(r.WinCredit) + u')';
    printStatementHeading(heading);
    for (const QString& text : texts) {
        if (!go()) break;
        s.SyndicateInfoText = text;
        // InfoIndent does not include the lottery column here, so a wrapped line begins at the
        // plain indent, left of the bar.
        WrapInfoText(u' ');
    }
}

void PrintMemberStatement(int16_t pageFlag, int16_t, int16_t selectMode, int16_t contentsMode,
                          int16_t listMode, const QString& line) {
    auto& sh = shell::state();
    auto& c = core::state();
    tickets::State& t = tickets::state();
    // Once the output has ended or a line has been picked, the remaining calls of the list loop
    // fall through here without output.
    if (c.SkipNextEvent || sh.ListLineChosen || !go()) return;
    int need = t.ListEntryLines;
    // Makes room for the empty line that is printed between two entries on the same printed page.
    if (sh.PrinterOutput && !c.LetterOutput) ++need;
    if (!CheckEntryPageBreak(clamp16(need), pageFlag, listMode)) return;
    const bool screen = !sh.PrinterOutput;
    if (screen) {
        shell::ResetOutputList();
        // Comes after the page check, which may start a new page, and before the entry line is
        // printed, so that OutputLine belongs to this entry's page.
        indexEntry(line);
    }
    const bool highlight = !(core::state().TicketDataEditMode || core::state().PrintCommandMode ||
                             shell::state().ListSelectRequested || core::state().CommandId == 6006);
    if (c.LetterOutput) {
        generation::PrintMemberLetter();
        if (!go()) return;
        // The second head line serves as heading below the letter, so HeadLines must hold at least
        // two entries.
        print(bold(core::state().HeadLines.at(1)));
        print(QString());
    } else if (sh.PrinterOutput && !sh.NewPageStarted) {
        // Left out directly after a page change, where the entry would otherwise begin with a gap
        // under the page head.
        print(QString());
    }
    if (highlight) shell::SetOutputForeColor(c.HighlightColor);
    print(line);
    shell::SetOutputForeColor(c.SurfaceForeColor);
    const bool openList = shell::commandMap().OpenPaymentsCommand && t.MemberMode;
    if (openList) {
        const int32_t cents = t.CurrentMemberRecord.ChargeCents;
        const rt::Currency open = rt::Currency::fromCents(cents < 0 ? -int64_t{cents} : int64_t{cents});
        // Debits and credits both add by size: open charges of -500 and 300 cents raise the total
        // by 8.00.
        serviceState().SyndicateOpenTotal += open;
        print(rt::Space(8) + QStringLiteral("***** Offener Betrag: ") +
              rt::Format(open, QStringLiteral("#,##0.00")) + u' ' + c.CurrencyName);
    } else if (sh.LinesPerEntry >= 2) {
        if (listMode != 0) {
            QString bank;
            GetEntryBankText(bank);
            const bool sameColour = c.DrawNumberColor == c.FocusBackColor;
            shell::SetOutputForeColor(sameColour ? c.TipNumberColor : c.ZusatzzahlColor);
            print(bank);
            shell::SetOutputForeColor(c.SurfaceForeColor);
        }
        if (core::state().SyndicateCommand && go()) {
            ShowAccountingParameters();
            // The heading is printed for members as well, but ticket contents follow it only
            // outside MemberMode.
            if (c.TicketLevel && go()) print(rt::Space(5) + QStringLiteral("Aktive Tipps: "));
        }
        if (c.TicketLevel && !t.MemberMode && go()) {
            int16_t count = 0;
            tickets::ListTicketContents(contentsMode, selectMode, 0, count, listMode);
        }
    }
    if (openList && sh.LoopIndex >= sh.RunLastIndex && go()) {
        ServiceState& s = serviceState();
        // Added before the syndicate's total is shown, and only at the last entry; a list stopped
        // earlier adds nothing to RunOpenTotal.
        s.RunOpenTotal += s.SyndicateOpenTotal;
        ShowOpenTotal(s.SyndicateOpenTotal, false);
    }
    // The last entry: its page waits here, so that paging back goes on with the list.
    if (sh.LoopIndex >= sh.RunLastIndex && screen && go()) {
        // The largest 16-bit line number stands for a page that is full, whatever line the list
        // has reached.
        int16_t lineNeeded = 32767;
        int16_t count = c.LineCount;
        int16_t withHeads = -1;
        c.SkipNextEvent = false;
        shell::CheckNewPage(lineNeeded, core::state().HeadLines, count, withHeads);
        t.FinalPageShown = true;
    }
}

}  // namespace numaris::syndicate
