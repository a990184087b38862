/*
 * Reads and writes the records of tickets and syndicates and, in member mode, of the members of a
 * syndicate. MemberMode decides for nearly all functions which file and which current record in
 * the shared state they work on. LoadTicket fills that record, converts its texts and repairs its
 * country code; SaveTicket marks and converts it, writes it through PutTicketRecord and puts the
 * typed form back. A field counts as set only when its marker equals kValidMarker.
 * BackupTicketRecord and RestoreTicketRecord let other code load a different record for a while.
 */
#include "tickets/ticket_records.h"

#include "core/state.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_texts.h"

namespace numaris::tickets {

namespace {

// Gives null when the file is not open, so callers have to test the result.
rt::RecordFile* currentFile() {
    const State& t = state();
    return rt::FileTable::instance().file(t.MemberMode ? t.MemberFileNumber : kTicketNameFileNo);
}

// Taking the array by reference fixes N at compile time, so the converted text is written back to
// a field of exactly the size it was read from.
template <int N>
void convertField(char (&field)[N], void (*convert)(QString&)) {
    QString text = rt::getFixed(field);
    convert(text);
    rt::putFixed(field, text);
}

// Every character a letter or "-" (the Land field's rule).
bool validLand(const QString& text) {
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'-')) return false;
    }
    return true;
}

QString defaultLand() {
    const auto& c = core::state();
    if (c.AustriaActive) return QStringLiteral("A");
    if (c.SwitzerlandActive) return QStringLiteral("CH");
    if (c.PolandActive) return QStringLiteral("PL");
    return QStringLiteral("D");
}

}  // namespace

// Gives five digits and a backslash: 12 becomes "00012\", and a negative number is treated as 0.
QString ticketFolderOf(int32_t n) {
    if (n < 0) n = 0;
    return QString::number(n).rightJustified(5, u'0').right(5) + u'\\';
}

void OpenTicketNameFile() {
    State& t = state();
    if (t.MemberMode) {
        OpenMemberFile();
        return;
    }
    // Flag and file table must agree; if either says closed, the file is opened again.
    if (t.TicketNameFileOpen && rt::FileTable::instance().file(kTicketNameFileNo)) return;
    const QString path = rt::resolvePath(QString::fromLatin1(kTicketNameFileName));
    t.TicketNameFileOpen =
        rt::FileTable::instance().open(kTicketNameFileNo, path, kTicketNameRecordLength) != nullptr;
    // Without the file no ticket can be shown or kept: an empty record must not pass for ticket n.
    if (!t.TicketNameFileOpen)
        rt::RaiseRecordFileError(path, rt::RecordOp::Open, rt::FileTable::instance().lastOpenError(),
                                 QStringLiteral("Scheindatei"));
}

void CloseTicketNameFile() {
    rt::FileTable::instance().close(kTicketNameFileNo);
    state().TicketNameFileOpen = false;
}

void LoadTicket(int32_t n, int16_t buildAddress) {
    State& t = state();
    const auto& c = core::state();
    OpenTicketNameFile();
    rt::RecordFile* f = currentFile();
    bool otherCountry = false;
    int16_t marker = 0;
    if (t.MemberMode) {
        MemberRecord& m = t.CurrentMemberRecord;
        // Cleared first, so that nothing of the previous member remains when the file is missing
        // or n is negative.
        m = MemberRecord{};
        if (f && n >= 0) rt::GetRecord(*f, int64_t{n} + 1, m, QStringLiteral("Mitspielerdatei"));
        t.MemberShares = m.SharesMarker == kValidMarker ? m.Shares : 0;
        t.OpenCharge = m.ChargeMarker == kValidMarker;
        t.DebitAuthorized = m.DebitMarker == kValidMarker;
        t.StopAfterPeriod = m.StopMarker == kValidMarker;
        t.PeriodUnlimited = m.UnlimitedMarker == kValidMarker;
        marker = m.Marker;
    } else {
        TicketNameRecord& r = t.CurrentTicketRecord;
        r = TicketNameRecord{};
        // Records are counted from 1 and ticket numbers from 0, so ticket n is record n + 1. The
        // sum is formed in 64 bits and cannot overflow for the largest n.
        if (f && n >= 0) rt::GetRecord(*f, int64_t{n} + 1, r, QStringLiteral("Scheindatei"));
        // A deleted record stays deleted, and the texts are written as they are stored: only the
        // country number changes.
        if (c.TicketStateMode && !c.IgnoreTicketCountry && r.CountryMarker == kValidMarker) {
            // Country numbers run from 1 to 19 here. A valid record with any other number is given
            // the current country and written back at once.
            if ((r.CountryId >= 20 || r.CountryId <= 0) && r.Marker == kValidMarker) {
                r.CountryId = c.CountryNumber;
                PutTicketRecord(n);
            }
            otherCountry = r.CountryId != c.CountryNumber;
        }
        marker = r.Marker;
    }
    t.RecordValid = marker == kValidMarker;
    t.SyndicateTicket = false;
    if (!t.RecordValid) return;
    // The conversion has to come before the country code: NormalizeCountryCode may call
    // SaveTicket, which converts to OEM and therefore expects texts already in ANSI.
    ConvertTicketTextToAnsi();
    NormalizeCountryCode(n);
    // Leaves the converted texts in place while reporting the record as not valid, so
    // ShowTicketName can still show a ticket of another country.
    if (otherCountry) {
        t.RecordValid = false;
        return;
    }
    t.SyndicateTicket = (c.TicketLevel && IsSyndicateTicket() != 0) || (t.MemberMode && t.RecordValid);
    if (t.MemberMode && buildAddress != 0) {
        QString unused;
        FormatAddressLine(-1, unused);
    }
}

// In normal mode the record is marked valid and converted for the file, then the backup brings the
// typed texts back. In delete mode it is written exactly as it stands, so a cleared marker reaches
// the file.
void SaveTicket(int32_t n) {
    State& t = state();
    const bool normal = !t.DeleteMode;
    if (normal) {
        BackupTicketRecord();
        ConvertTicketTextToOem();
        if (t.MemberMode)
            t.CurrentMemberRecord.Marker = kValidMarker;
        else
            t.CurrentTicketRecord.Marker = kValidMarker;
    }
    try {
        PutTicketRecord(n);
    } catch (const rt::RecordFileError&) {
        // The typed record stays in memory as it was typed.
        if (normal) RestoreTicketRecord();
        throw;
    }
    if (normal) RestoreTicketRecord();
}

void PutTicketRecord(int32_t n) {
    if (n < 0) return;
    OpenTicketNameFile();
    rt::RecordFile* f = currentFile();
    const State& t = state();
    // The member file of a folder that cannot be reached: the record is not kept.
    if (!f)
        rt::RaiseRecordFileError(core::state().TicketFolder + QString::fromLatin1(kTicketNameFileName),
                                 rt::RecordOp::Open, 76, QStringLiteral("Mitspielerdatei"));
    if (t.MemberMode)
        rt::PutRecord(*f, int64_t{n} + 1, t.CurrentMemberRecord, QStringLiteral("Scheindatei"));
    else
        rt::PutRecord(*f, int64_t{n} + 1, t.CurrentTicketRecord, QStringLiteral("Scheindatei"));
}

void BackupTicketRecord() {
    State& t = state();
    t.BackupRecordValid = t.RecordValid;
    if (t.MemberMode)
        t.MemberRecordBackup = t.CurrentMemberRecord;
    else
        t.TicketRecordBackup = t.CurrentTicketRecord;
}

// Puts back the record together with its validity. The address line is rebuilt only for tickets
// and only if TicketTitleStale was set; the flag is cleared here and so serves one restore.
void RestoreTicketRecord() {
    State& t = state();
    auto& c = core::state();
    if (t.MemberMode) {
        t.CurrentMemberRecord = t.MemberRecordBackup;
    } else {
        t.CurrentTicketRecord = t.TicketRecordBackup;
        if (c.TicketTitleStale) BuildAddressLine();
    }
    t.RecordValid = t.BackupRecordValid;
    c.TicketTitleStale = false;
}

int16_t IsSyndicateTicket() {
    return rt::flag(state().CurrentTicketRecord.SyndicateMarker == kValidMarker);
}

// Changes the record in memory; it reaches the file with the next SaveTicket.
void MarkSyndicateTicket() {
    if (!core::state().TicketLevel) return;
    State& t = state();
    t.SyndicateTicket = true;
    t.CurrentTicketRecord.SyndicateMarker = kValidMarker;
}

int16_t GetTicketCountry() {
    const TicketNameRecord& r = state().CurrentTicketRecord;
    return r.CountryMarker == kValidMarker ? r.CountryId : core::state().CountryNumber;
}

void SetTicketCount(int16_t always, int32_t n) {
    auto& c = core::state();
    if (!core::OpenWinPar()) return;
    c.WinParRecord.CurrentTicketMarker = kValidMarker;
    c.WinParRecord.CurrentTicketNumber = n;
    // With always at 0 the highest number can only grow: 7 with 12 as the highest makes 7 current
    // and leaves 12. Any other value sets it to n, even downwards.
    if (always != 0 || n > c.HighestTicketNumber) {
        c.WinParRecord.HighestTicketNumber = n;
        c.HighestTicketNumber = n;
    }
    if (!core::WriteWinPar()) core::ReportWinParWriteError();
    core::CloseWinPar();
}

// Clears the markers alone; the slot contents stay but no longer count as set.
void ClearGameFormSlots() {
    State& t = state();
    if (t.MemberMode) return;
    TicketNameRecord& r = t.CurrentTicketRecord;
    for (auto& slot : r.FormSlotsA) slot.Marker = 0;
    for (auto& slot : r.FormSlotsB) slot.Marker = 0;
    for (auto& slot : r.FormSlotsC) slot.Marker = 0;
    r.FormSlotKombiC.Marker = 0;
    r.SpiraleFormMarker = 0;
}

// ConvertedMarker records the form of the texts: 0 after a conversion to OEM, kValidMarker when
// they are stored unconverted. ConvertTicketTextToAnsi reads it to avoid converting plain texts.
void ConvertTicketTextToOem() {
    State& t = state();
    if (t.MemberMode) {
        t.CurrentMemberRecord.ConvertedMarker = kValidMarker;
        return;
    }
    TicketNameRecord& r = t.CurrentTicketRecord;
    if (core::state().OldParamFileFound) {
        convertField(r.Name, ConvertToOem);
        convertField(r.Street, ConvertToOem);
        convertField(r.Town, ConvertToOem);
        convertField(r.Bank, ConvertToOem);
        r.ConvertedMarker = 0;
    } else {
        r.ConvertedMarker = kValidMarker;
    }
}

void ConvertTicketTextToAnsi() {
    const auto& c = core::state();
    TicketNameRecord& r = state().CurrentTicketRecord;
    if (!c.TicketLevel || !c.OldParamFileFound || r.ConvertedMarker == kValidMarker) return;
    convertField(r.Name, ConvertToAnsi);
    convertField(r.Street, ConvertToAnsi);
    convertField(r.Town, ConvertToAnsi);
    convertField(r.Bank, ConvertToAnsi);
}

// Brings the country code to letters with a "-": "CH" becomes "CH-", and an empty or invalid text
// such as "4" becomes the default, for instance "D-".
void NormalizeCountryCode(int32_t n) {
    State& t = state();
    char* field = t.MemberMode ? t.CurrentMemberRecord.Land : t.CurrentTicketRecord.Land;
    const int width = t.MemberMode ? 4 : 3;
    QString text = rt::getFixedText(field, width);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == QChar(0))) text.chop(1);
    bool changed = false;
    if (text.isEmpty() || !validLand(text)) {
        text = defaultLand();
        changed = true;
    }
    if (!text.contains(u'-')) {
        text += u'-';
        changed = true;
    }
    rt::putFixedText(field, width, text);
    // Writes only after a change, so loading a record with a proper code does not touch the file.
    // SaveTicket marks the record valid, which fits because LoadTicket calls this for valid
    // records only.
    if (changed) SaveTicket(n);
}

}  // namespace numaris::tickets
