/*
 * Prepares captions, rows and start values for editing the personal data of a ticket, syndicate or
 * member, and checks what is typed there. SetupPersonalData is the entry: it sets the mode flags,
 * then labels, row count and field texts, and returns which parts to show. The texts come from the
 * current records in the tickets state, so these must be loaded beforehand; a ticket number typed
 * into the first row takes over another record and fills the rows again. Row indexes passed in
 * count from 0, while the label and text arrays count from 1, with the caption in label 0.
 */
#include "tickets/personal_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "core/catalogue_tickets.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "syndicate/member_period.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/remarks.h"
#include "tickets/state.h"
#include "tickets/ticket_data.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_texts.h"

namespace numaris::tickets {

namespace {

// Indexed by the row from 0, in the order of the labels: entry 2 (3 characters) belongs to label
// 3, "&Land", and entry 9 (7 characters) to the shares.
constexpr int16_t kMaxLengths[10] = {22, 22, 3, 6, 17, 20, 28, 8, 17, 7};

// Cuts blanks and NUL characters from the end only, as fixed-length record fields are padded;
// leading blanks stay, and a field of nothing but padding becomes empty.
QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == QChar())) --end;
    return text.left(end);
}

// A plain number: digits only, perhaps within blanks.
bool plainNumber(const QString& text, int32_t& n) {
    const QString t = text.trimmed();
    // Nine digits are the limit because 999999999 still fits an int32_t while ten digits may not.
    // On failure n keeps its former value.
    if (t.isEmpty() || t.size() > 9) return false;
    for (QChar ch : t)
        if (ch < u'0' || ch > u'9') return false;
    n = t.toInt();
    return true;
}

// The negated range test also catches NaN, and it must come before the cast, which is undefined
// for values outside int32_t. Negative or too large input gives 0, which callers treat as "no
// number".
int32_t numberOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

// The caller puts the text into MessageLines[1] up to [lines] beforehand; the answer to a question
// is read afterwards from ContinueFlag and AnswerFlag.
void message(const QString& title, int16_t lines, int16_t buttons) {
    core::ShowMessage(-1, lines, title, -1, buttons, -1);
}

// Copies the member and remarks files of syndicate n into the folder of the ticket edited.
void takeOverMembers(int32_t n) {
    // Nothing is touched until the user has agreed, and a second question follows when the edited
    // ticket already has a LOSNAMEN.DAT. That file alone decides about the second question, yet
    // the remarks file LOSMEMO.DAT is replaced along with it.
    auto& c = core::state();
    const State& t = state();
    c.MessageLines[1] = QStringLiteral("Mitspieler") + QStringLiteral(" der ") +
                        QStringLiteral("Tipp-Gemeinschaft") + QStringLiteral(" mit übernehmen?");
    message(QStringLiteral("HINWEIS"), 1, 1);
    if (c.ContinueFlag != -1 || c.AnswerFlag != -1) return;
    const QString from = core::ZeroPad(QString::number(n), 5) + u'\\';
    const int32_t edited = numberOf(t.SelectedNumberText);
    if (edited <= 0) return;
    const QString to = ticketFolderOf(edited);
    const QString target = rt::resolvePath(to + QStringLiteral("LOSNAMEN.DAT"));
    if (target.isEmpty()) return;
    if (QFileInfo::exists(target)) {
        c.MessageLines[1] = QStringLiteral("Mitspieler") + QStringLiteral(" der ") +
                            QStringLiteral("Tipp-Gemeinschaft") + QStringLiteral(" sind schon vorhanden!");
        c.MessageLines[2] = QStringLiteral("Trotzdem übernehmen?");
        message(QStringLiteral("HINWEIS"), 2, 1);
        if (c.ContinueFlag != -1 || c.AnswerFlag != -1) return;
    }
    // QFile::copy does not create folders, so the target folder has to exist before the loop.
    QDir().mkpath(QFileInfo(target).absolutePath());
    for (const char* name : {"LOSNAMEN.DAT", "LOSMEMO.DAT"}) {
        const QString source = rt::resolvePath(from + QString::fromLatin1(name));
        const QString dest = rt::resolvePath(to + QString::fromLatin1(name));
        // A syndicate without one of the two files leaves the ticket's own copy of that file in
        // place.
        if (source.isEmpty() || dest.isEmpty() || !QFileInfo(source).isFile()) continue;
        // QFile::copy refuses to overwrite, so an existing destination has to go first.
        QFile::remove(dest);
        QFile::copy(source, dest);
    }
}

}  // namespace

void GetSyndicateTitle(QString& text) {
    // Str brings its own leading blank, hence no separator before the number. The number comes
    // from TicketFolder but the name from CurrentTicketRecord, so both must belong to the same
    // ticket.
    text = QStringLiteral("Tipp-Gemeinschaft") +
           rt::Str(static_cast<long long>(numberOf(core::state().TicketFolder))) + QStringLiteral(" (") +
           rightTrimmed(rt::getFixed(state().CurrentTicketRecord.Name)) + QStringLiteral(")");
}

// Record 1 of the member file is the syndicate header. It is read, handed to DoSetSysParams
// through CurrentSyndicateHeader and written back only if ContinueFlag is -1 afterwards. The file
// is looked up again by its number for the write, so no pointer is held across that call.
void EditSharePrices() {
    State& t = state();
    auto& c = core::state();
    OpenMemberFile();
    if (rt::RecordFile* f = rt::FileTable::instance().file(t.MemberFileNumber))
        rt::GetRecord(*f, 1, t.CurrentSyndicateHeader);
    shell::DoSetSysParams(0, 1);
    if (c.ContinueFlag == -1)
        if (rt::RecordFile* f = rt::FileTable::instance().file(t.MemberFileNumber))
            rt::PutRecord(*f, 1, t.CurrentSyndicateHeader, QStringLiteral("Mitspielerdatei"));
    t.MemberMode = false;
    c.TicketLevel = true;
    CloseMemberFile();
}

// For number 12 without SyndicateCommand this gives "Spielschein-Daten ändern (Schein 12)".
void BuildPersonalDataCaption(QString& text) {
    const QString number = rt::Str(static_cast<long long>(numberOf(state().SelectedNumberText)));
    if (!core::state().SyndicateCommand) {
        text = QStringLiteral("Spielschein-Daten") + QStringLiteral(" ändern") + QStringLiteral(" (") +
               QStringLiteral("Schein") + number + QStringLiteral(")");
        return;
    }
    const QString term = core::GetSyndicateTerm(false).mid(1);
    text = QStringLiteral("Daten") + QStringLiteral(" für ") + term + QStringLiteral(" ändern") +
           QStringLiteral(" (") + term + number + QStringLiteral(")");
}

void SetPersonalDataLabels() {
    State& t = state();
    // The ampersands mark the access keys; CheckNumberInput removes them before it quotes a label
    // in a message. Entries not set in the current mode keep their former text.
    auto& l = t.DataLabels;
    l[1] = QStringLiteral("&Name");
    l[2] = QStringLiteral("&Strasse");
    l[3] = QStringLiteral("&Land");
    l[4] = QStringLiteral("&Plz");
    l[5] = QStringLiteral("&Ort");
    if (core::state().PrintCommandMode) {
        l[0] = QStringLiteral("Spielschein") + QStringLiteral("-Adresse") + QStringLiteral(" ändern");
        return;
    }
    BuildPersonalDataCaption(l[0]);
    l[6] = QStringLiteral("&Tel.") + QStringLiteral("-Nummer");
    l[7] = QStringLiteral("&Bank");
    l[8] = QStringLiteral("Bankleit&zahl");
    l[9] = QStringLiteral("&Konto") + QStringLiteral("-Nummer");
    // Reads "Gesamt-&Anteile" with TicketLevel, otherwise "&Anteile".
    if (core::state().SyndicateCommand)
        l[10] = (core::state().TicketLevel ? QStringLiteral("Gesamt-") : QString()) + QStringLiteral("&") +
                QStringLiteral("Anteile");
}

int16_t personalDataRowCount(bool& shorten) {
    const auto& c = core::state();
    // An attended run shows the nine address and bank rows, plus the shares as the tenth for a
    // syndicate command.
    if (!draws::serviceState().UnattendedRun) {
        shorten = false;
        return core::state().SyndicateCommand ? 10 : 9;
    }
    shorten = true;
    // Unattended printing needs just the name for an online ticket, else the five address rows;
    // the other unattended case adds the telephone number as the sixth.
    if (core::state().PrintCommandMode) return c.OnlineTicketMode ? 1 : 5;
    return 6;
}

int16_t personalDataMaxLength(int index) {
    return index >= 0 && index < 10 ? kMaxLengths[index] : 0;
}

// Everything is cleared first, so without a valid record the rows stay empty with maximum length 0
// instead of showing the previous ticket.
void FillPersonalDataFields(int16_t rowCount) {
    State& t = state();
    t.DataFieldTexts.fill(QString());
    t.DataFieldMaxLengths.fill(0);
    if (!t.RecordValid) return;
    QString f[10];
    GetAddressFields(f[0], f[1], f[2], f[3], f[4]);
    if (rowCount >= 4) GetBankFields(f[5], f[6], f[7], f[8]);
    if (rowCount >= 4 && core::state().SyndicateCommand) {
        // Shares count only if their marker is valid; otherwise they stay 0 and the row is left
        // empty. Outside MemberMode the syndicate total is taken from the header while the member
        // file is open, in MemberMode from the member record already loaded.
        int32_t shares = 0;
        if (!t.MemberMode) {
            OpenSyndicateMemberFile(numberOf(t.SelectedNumberText));
            if (t.CurrentSyndicateHeader.SharesMarker == kValidMarker)
                shares = t.CurrentSyndicateHeader.TotalShares;
            CloseMemberFile();
        } else if (t.CurrentMemberRecord.SharesMarker == kValidMarker) {
            shares = t.CurrentMemberRecord.Shares;
        }
        if (shares > 0) f[9] = QString::number(shares);
    }
    // Shifts from the 0-based row to the 1-based state arrays: f[2], the country, lands in
    // DataFieldTexts[3].
    for (int i = 0; i < 10; ++i) {
        t.DataFieldTexts[static_cast<size_t>(i + 1)] = rightTrimmed(f[i]);
        t.DataFieldMaxLengths[static_cast<size_t>(i + 1)] = kMaxLengths[i];
    }
}

// Turns the member's stored non-zero flags into -1 / 0. The record counts game forms from 0 and
// the generation state from 1; entries beyond the counts of the syndicate keep their old values.
void LoadMemberGames() {
    const MemberRecord& m = state().CurrentMemberRecord;
    auto& g = generation::serviceState();
    int16_t forms = 0, types = 0;
    GetSyndicateGameCounts(forms, types);
    for (int f = 1; f <= forms && f <= 4; ++f) {
        g.MemberGameForms[static_cast<size_t>(f)] = m.Lotteries[f - 1] != 0 ? -1 : 0;
        for (int t = 1; t <= types && t <= 4; ++t)
            g.MemberGameTypes[static_cast<size_t>(t)][static_cast<size_t>(f)] =
                m.Takes[matrixIndex(t, f)] != 0 ? -1 : 0;
    }
}

QString ShowPartnershipCaption() {
    QString period;
    syndicate::FormatMemberPeriod(period);
    syndicate::ShowParticipation(0);
    return period + QStringLiteral(" ") + syndicate::serviceState().SyndicateInfoText +
           QStringLiteral(" (Zum Ändern anklicken)");
}

PersonalDataLayout SetupPersonalData(QString& remarks) {
    State& t = state();
    auto& c = core::state();
    PersonalDataLayout l;
    t.EditDataDialog = !core::state().PrintCommandMode;
    if (t.EditDataDialog) {
        t.KeptTipCounts = {c.TicketMaxTipsNormal, c.TicketMaxTipsSystem, c.TicketMaxTipsVew,
                           c.TicketMaxTipsKombi};
        t.KeptRunWeeks = {c.TicketMaxRunWeeksNormal, c.TicketMaxRunWeeksSystem, c.TicketMaxRunWeeksVew,
                          c.TicketMaxRunWeeksKombi, c.TicketMaxRunWeeksSpirale};
    }
    // Compares the numbers, not the texts, so differing zero padding does not make it another
    // ticket.
    t.OtherTicket = numberOf(t.SelectedNumberText) != numberOf(c.TicketFolder);
    t.TipCountsEdited = t.RunWeeksEdited = false;
    if (t.MemberMode) LoadMemberGames();
    SetPersonalDataLabels();
    l.rowCount = personalDataRowCount(l.shorten);
    t.DataFieldCount = l.rowCount;
    FillPersonalDataFields(l.rowCount);
    l.remarks = t.EditDataDialog;
    if (l.remarks) LoadRemarks(remarks);
    const bool limitButtons = t.EditDataDialog && c.TicketLevel;
    l.selectButton = !core::state().PrintCommandMode;
    l.rangeAndRuns = limitButtons;
    l.landButton = c.TicketStateMode && !core::state().PrintCommandMode;
    l.lotteryButton = limitButtons && c.ExtraLotteryPlayed;
    l.partnership = t.MemberMode;
    l.payPanel = core::state().SyndicateCommand && t.SyndicateTicket && c.TicketLevel;
    l.chargeFrame = l.offsetWins = core::state().SyndicateCommand && c.TicketLevel;
    l.debitFrame = core::state().SyndicateCommand && t.MemberMode;
    // Must follow FillPersonalDataFields, which may open the syndicate's member file and so affect
    // the header used here.
    if (l.chargeFrame) {
        const SyndicateHeader& h = t.CurrentSyndicateHeader;
        t.ChargeOptionTexts[0] = QString::number(h.ChargePeriodWeeks);
        t.ChargeOptionTexts[1] = QString::number(h.ChargeLeadWeeks);
        // Values outside 3 to NumbersPerGame fall back to 3: with 6 numbers per game, 2 and 7 both
        // become 3, while 5 stays.
        const int payout = h.PayoutFromHits < 3 || h.PayoutFromHits > c.NumbersPerGame ? 3 : h.PayoutFromHits;
        t.ChargeOptionTexts[2] = QString::number(payout);
        t.OffsetWinsTicked = h.OffsetWinsMarker == kValidMarker;
    }
    return l;
}

bool CheckNumberInput(int index, const QString& text) {
    auto& c = core::state();
    // Row 3 is the postcode and row 9 the shares. These are the only rows that can be refused; an
    // empty text fails as well, since it is not greater than zero.
    if (index == 3 || index == 9) {
        if (!(rt::Val(text) > 0)) {
            // The focus stays in the row: the message (with its signal) tells why.
            QString label = state().DataLabels[static_cast<size_t>(index + 1)];
            label.remove(u'&');
            c.MessageLines.clear();
            c.MessageLines[1] = label + QStringLiteral(" = '") + text + QStringLiteral("'");
            c.MessageLines[2] = QStringLiteral("Bitte geben Sie eine Zahl größer als Null ein!");
            message(QStringLiteral("FEHLER"), 2, 2);
            c.ContinueFlag = 0;
            return false;
        }
        return true;
    }
    if (index != 0) return true;
    int32_t n = 0;
    // The name row doubles as a ticket number field: plain digits above 0 mean "take over that
    // ticket", anything else is an ordinary name.
    if (!plainNumber(text, n) || n <= 0) return true;
    if (n > c.HighestTicketNumber) {
        core::SetMaxTicketNumberMessage();
        message(QStringLiteral("HINWEIS"), 1, 2);
        return true;
    }
    // The record has to be taken over before the refill, which reads its texts from there. The
    // members are offered only when the ticket itself is edited and it is a syndicate ticket.
    TakeOverTicketRecord(n);
    bool shorten = false;
    FillPersonalDataFields(personalDataRowCount(shorten));
    if (!state().MemberMode && state().SyndicateTicket) takeOverMembers(n);
    c.ControlsUpdating = false;
    return true;
}

bool CheckBankCode(const QString& land, const QString& bankCode) {
    // The eight-digit rule applies to the country text "D-" alone. Blanks in the code are ignored,
    // so "100 200 30" passes, and so does an empty code.
    if (land.trimmed().compare(QStringLiteral("D-"), Qt::CaseInsensitive) != 0) return true;
    QString digits = bankCode;
    digits.remove(u' ');
    bool allDigits = true;
    for (QChar ch : digits) allDigits = allDigits && ch >= u'0' && ch <= u'9';
    if (digits.isEmpty() || (digits.size() == 8 && allDigits)) return true;
    core::state().MessageLines[1] = QStringLiteral("Die Bankleitzahl muß 8 Ziffern lang sein!");
    message(QStringLiteral("FEHLER"), 1, 2);
    return false;
}

QString proposedCountryText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("D-") : text;
}

void SpinChargeOption(int index, int16_t step, QString& text) {
    const auto& c = core::state();
    int16_t maximum = index == 0 ? 52 : index == 1 ? c.MaxRunWeeksNormal : c.NumbersPerGame;
    // This lower limit replaces the maximum of all three options.
    if (!c.Rules1997 || c.AuswahlwetteGame) maximum = 10;
    const int least = (index == 2 && c.TicketLevel) ? 3 : 1;
    // Clamping keeps the cast to int within range whatever was typed.
    const double v = std::clamp(rt::Val(text), -1.0e6, 1.0e6);
    int value = static_cast<int>(v) + step;
    // Wraps around at both ends: for index 2 with TicketLevel and 6 numbers per game, 6 plus 1
    // gives 3 and 3 minus 1 gives 6. An empty text counts as 0, so one step up gives 1, which is
    // below 3 and also ends at 6.
    if (value > maximum)
        value = least;
    else if (value < least)
        value = maximum;
    text = QString::number(value);
}

QString chargeOptionDefault(int index, const QString& periodText) {
    const auto& c = core::state();
    if (index == 0) return QString::number(c.MaxRunWeeksNormal);
    if (index == 1) {
        // Half the charge period, rounded down but at least 1: 5 gives 2 and 1 gives 1. An empty
        // or non-positive period is replaced by MaxRunWeeksNormal first.
        int period = static_cast<int>(std::clamp(rt::Val(periodText), -1.0e6, 1.0e6));
        if (period <= 0) period = c.MaxRunWeeksNormal;
        return QString::number(std::max(period / 2, 1));
    }
    return QStringLiteral("4");
}

}  // namespace numaris::tickets
