/*
 * Builds the bank file DTAUS1 for the open syndicate and books its members only when that file is
 * complete or no payment went into it. WriteDtaus checks the sender, writes the A record, lets
 * writeMembers add C records and calls FinishDtaus, which writes the E record, copies the file and
 * prints the slips. Until then changed member records wait in HeldMembers. With a protocol,
 * members outside the bank procedure are collected in NONDTA.TXT, which is printed last and
 * deleted. Sums and flags are shared through ServiceState, and ContinueFlag carries a cancellation
 * from step to step.
 */
#include "syndicate/dtaus_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdlib>
#include <memory>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/state.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "printing/printer_types.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"
#include "shell/state.h"
#include "syndicate/dtaus_records.h"
#include "syndicate/member_charge.h"
#include "syndicate/state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::syndicate {

namespace {

const QString kDtausName = QStringLiteral("DTAUS1");
const QString kNonDtaName = QStringLiteral("NONDTA.TXT");
const QString kSource = QStringLiteral("Datenträgeraustauschdatei");
// In whole currency units that is 999,999,999.99. writeMembers refuses a larger amount before a
// record is built.
constexpr int64_t kMaxAmountCents = 99999999999LL;  // the 11 digits of a payment's amount

// The open DTAUS1 of the run (one at a time).
std::unique_ptr<QFile>& dtausFile() {
    static std::unique_ptr<QFile> file;
    return file;
}

// Fixed-length record fields are padded at the end with spaces or zero characters; both are cut,
// in any mixture. Leading spaces stay, and a field of padding alone becomes empty, which the
// callers read as not filled in.
QString rightTrimmed(QString s) {
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == QChar(0))) s.chop(1);
    return s;
}

QString bold(const QString& text) {
    const printing::State& p = printing::state();
    return p.BoldOnCode + text + p.BoldOffCode;
}

bool go() {
    return core::state().ContinueFlag == -1;
}

void printLine(const QString& text) {
    shell::State& sh = shell::state();
    shell::PrintLine(sh.OutputLine, 0, text);
}

// A file readable by its owner only, created anew.
std::unique_ptr<QFile> createPrivate(const QString& path) {
    // The mode 0600 takes effect only when open creates the file. A file left from an earlier run
    // would keep its old permissions through O_TRUNC, so it is deleted first.
    rt::deleteFile(path);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<QFile>(path);
    // From here on the QFile owns the descriptor and closes it. Only when this open fails does it
    // have to be closed by hand. Callers get a null pointer for either failure.
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

// Can be called with no file open: it then just clears the flag and, if asked to, deletes a DTAUS1
// that is lying in the data folder. The file is closed before it is deleted.
void closeDtaus(bool remove) {
    ServiceState& s = serviceState();
    if (auto& f = dtausFile()) {
        f->close();
        f.reset();
    }
    if (remove) rt::deleteFile(dtausPath());
    s.DtausOpen = false;
}

void removeNonDta() {
    ServiceState& s = serviceState();
    rt::deleteFile(nonDtaPath());
    s.NonDtaOpen = false;
}

// A missing file or a short write ends the syndicate's output: a DTAUS1 with a broken record must
// not stay behind, so both files are removed before the error is raised. The pointer f is no
// longer valid once closeDtaus has run.
template <typename R>
void writeRecord(const R& record) {
    QFile* f = dtausFile().get();
    const QByteArray bytes = dtausBytes(record);
    if (!f || f->write(bytes) != bytes.size()) {
        closeDtaus(true);
        removeNonDta();
        rt::RaiseRecordFileError(dtausPath(), rt::RecordOp::Write, 61, kSource);
    }
}

void appendNonDta(const QStringList& lines) {
    ServiceState& s = serviceState();
    // NonDtaOpen means that the file exists for this syndicate, not that it is held open. The
    // first block creates it with private permissions and closes it at once; each block then
    // reopens it to append.
    if (!s.NonDtaOpen) {
        if (!createPrivate(nonDtaPath()))
            rt::RaiseRecordFileError(nonDtaPath(), rt::RecordOp::Open, 75, kSource);
        s.NonDtaOpen = true;
    }
    QFile f(nonDtaPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        rt::RaiseRecordFileError(nonDtaPath(), rt::RecordOp::Write, 75, kSource);
    // Each line ends with CR LF in code page 1252, and printNonDtaProtocol decodes and splits by
    // the same rule. A change here needs the same change there.
    for (const QString& line : lines) f.write(rt::toCp1252(line) + "\r\n");
}

// The message "FEHLER" of a sender field; OK goes on with the next syndicate.
void senderError(const QString& item) {
    core::State& c = core::state();
    c.MessageLines[1] = QStringLiteral("Es ist noch keine ") + item + QStringLiteral(" zugeordnet!");
    core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
    // No file of this syndicate exists yet, so this clears away a DTAUS1 left in the data folder.
    closeDtaus(true);
}

// WriteDtaus calls this on its ways out, because the caller's loop goes on with ticket numbers and
// not member numbers.
void leaveMemberMode() {
    tickets::state().MemberMode = false;
    core::state().TicketLevel = true;
}

QString amountText(rt::Currency amount) {
    return rt::Format(amount, QStringLiteral("#,##0.00"));
}

// A charge of an earlier run that was still open when this run charged the member.
struct EarlierCharge {
    bool open = false;
    int64_t cents = 0;
    int fromWeek = 0, fromYear = 0, toWeek = 0, toYear = 0;
};

// Copies the values out of the record, so that they survive when CalcMemberCharge changes it. The
// amount is taken without its sign: -1250 and 1250 cents both become 12.50.
EarlierCharge earlierCharge(const tickets::MemberRecord& r) {
    EarlierCharge e;
    e.open = r.ChargeMarker == tickets::kValidMarker;
    e.cents = std::llabs(int64_t{r.ChargeCents});
    e.fromWeek = r.ChargeFromWeek;
    e.fromYear = r.ChargeFromYear;
    e.toWeek = r.ChargeToWeek;
    e.toYear = r.ChargeToYear;
    return e;
}

QString earlierChargeLine(const EarlierCharge& e) {
    QString line = QStringLiteral("Offene Zahlung") + QStringLiteral(": ") +
                   amountText(rt::Currency::fromCents(e.cents)) + u' ' + core::state().CurrencyName;
    // A from week of 0 means that no period is stored, and the line then ends after the currency.
    // Otherwise weeks 5 to 8 add a bracket with 5 and its year, a dash, and 8 and its year.
    if (e.fromWeek != 0)
        line += QStringLiteral(" (") + QString::number(e.fromWeek) + u'/' + core::recordYearText(e.fromYear) +
                u'-' + QString::number(e.toWeek) + u'/' + core::recordYearText(e.toYear) + u')';
    return line;
}

// The lines of one member's protocol block; `purpose1` and `purpose2` as the payment carries them.
QStringList protocolBlock(int32_t member, const QString& name, const QString& bankCode,
                          const QString& bankName, const QString& account, int64_t cents,
                          const QString& purpose1, const QString& purpose2, const EarlierCharge& earlier) {
    // The 13 blanks equal the 11 columns of the member number plus two spaces, so the following
    // lines start below the name. With 40 columns for the name and 23 for the amount the first
    // line is 76 wide; longer names are cut at 40.
    const QString indent(13, u' ');
    QStringList lines;
    lines << bold(QString::number(member).rightJustified(11) + QStringLiteral("  ") +
                  name.leftJustified(40, u' ', true) +
                  amountText(rt::Currency::fromCents(cents)).rightJustified(23));
    // Without a bank code the bank and account fields are printed as a card and its number.
    if (!bankCode.isEmpty())
        lines << indent + QStringLiteral("BLZ: ") + bankCode + QStringLiteral(", ") +
                     QStringLiteral("BANK: ") + bankName + QStringLiteral(", ") + QStringLiteral("KONTO: ") +
                     account;
    else
        lines << indent + QStringLiteral("KARTE: ") + bankName + QStringLiteral(", ") +
                     QStringLiteral("KARTENNUMMER: ") + account;
    lines << indent + rightTrimmed(purpose1);
    QString rest = purpose2;
    // Breaks the text into pieces of at most 50 characters, after the last comma if there is one.
    // With 60 characters and the last early comma at index 44, the first piece has 45 and the
    // remaining 15 form the last line. Each round takes at least one character, so the loop ends;
    // exactly 50 characters stay on one line.
    while (rest.size() >= 51) {
        const int comma = rest.left(50).lastIndexOf(u',');
        const int cut = comma >= 0 ? comma + 1 : 50;
        lines << indent + rest.left(cut);
        rest = rest.mid(cut);
    }
    lines << indent + rest;
    // This run's charge takes the place of the open one: the organiser sees what is still unpaid.
    if (earlier.open) lines << indent + earlierChargeLine(earlier);
    return lines;
}

// The argument is the number of the last line the block needs, not a count of lines, which is why
// callers add to CurrentLine. A value past PageLastLine forces a new page.
void checkNewPage(int16_t needed) {
    shell::State& sh = shell::state();
    // A page that waits to be begun is begun whatever the block needs.
    if (sh.FirstPagePending) needed = static_cast<int16_t>(core::state().PageLastLine + 1);
    int16_t heads = 3;
    int16_t withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
}

// After a form feed the printer stands at a new page: the next block begins one, numbering on.
void pageFed() {
    shell::State& sh = shell::state();
    core::state().PageNumberBase = sh.PageNumber;
    sh.FirstPagePending = true;
}

// BeginListOutput runs only when a protocol is printed. The slips are needed without one too, so
// they may have to open the job themselves.
void ensurePrintJob() {
    if (!core::state().PrintJobOpen) shell::BeginPrintJob();
}

// The folder chosen last, else "A:" as the slip export and the backup see it.
QString mediumPreset() {
    const ServiceState& s = serviceState();
    if (!s.MediumFolder.isEmpty()) return s.MediumFolder;
    const QString folder = printing::MediumFolder(QStringLiteral("A:"), false);
    // The default medium in the data folder is there to be chosen.
    if (!folder.isEmpty() && !QFileInfo::exists(folder) &&
        QFileInfo(folder).absolutePath() == QFileInfo(rt::dataFolder()).absoluteFilePath())
        QDir().mkpath(folder);
    return folder;
}

// Writes the copy beside its name, renames it and compares it with the source.
bool copyTo(const QString& target) {
    QFile source(dtausPath());
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    source.close();
    // Source and target may be the same file if the data folder was chosen. The steps below would
    // then replace DTAUS1 by itself and report a copy that does not exist on the medium.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(dtausPath()).absoluteFilePath()) return false;
    // The temporary file lies beside the target, so the rename stays on one file system. The
    // process number keeps two running programs from writing to the same name.
    const QString temp = target + QStringLiteral(".~") + QString::number(QCoreApplication::applicationPid());
    {
        std::unique_ptr<QFile> f = createPrivate(temp);
        if (!f) return false;
        const bool written = f->write(bytes) == bytes.size() && f->flush();
        f->close();
        if (!written) {
            QFile::remove(temp);
            return false;
        }
    }
    // QFile::rename does not replace an existing file, so the old one has to go first. By then the
    // new bytes are written and flushed; a failure up to here leaves the old copy in place.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temp);
        return false;
    }
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        return false;
    }
    // The hook, if one is set, runs before the file is read back, so the comparison covers the
    // state it leaves. A difference counts as a failed copy, although a file then stands under the
    // target name.
    if (serviceState().AfterMediumCopy) serviceState().AfterMediumCopy(target);
    QFile copy(target);
    return copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes;
}

// Done means copied and compared. Skipped and Cancelled both leave the file uncopied, and
// FinishDtaus then keeps it under another name; Cancelled also suppresses the second protocol.
enum class Copy { Done, Skipped, Cancelled };

Copy copyToMedium() {
    core::State& c = core::state();
    ServiceState& s = serviceState();
    for (;;) {
        c.MessageLines[1] = QStringLiteral("Datenträgeraustauschdatei ") + QStringLiteral("erzeugt.");
        c.MessageLines[2] = QString();
        c.MessageLines[3] = QStringLiteral("Bitte legen Sie eine 3.5'' Diskette in Laufwerk 'A:'.");
        core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 2, -1);
        if (!go()) return Copy::Cancelled;
        platform::Prompt prompt;
        prompt.kind = platform::PromptKind::Folder;
        prompt.title = QStringLiteral("Laufwerk 'A:'");
        prompt.value = mediumPreset();
        const platform::Reply reply = platform::get().interaction->ask(prompt);
        // Leaving the folder dialog without a choice does not cancel the run. It leads back to the
        // message about the disk, where the run can be cancelled.
        if (!reply.accepted || reply.value.toString().isEmpty()) continue;
        s.MediumFolder = QDir::cleanPath(reply.value.toString());
        const QString target = QDir(s.MediumFolder).filePath(kDtausName);
        const QFileInfo existing(target);
        // Only a file changed today raises the question; an older one is overwritten without
        // asking. Both dates are compared as text, so the pattern must match the form of
        // TodayText.
        if (existing.exists() &&
            existing.lastModified().toString(QStringLiteral("dd.MM.yy")) == c.TodayText) {
            c.MessageLines[1] = QStringLiteral("Es ist schon eine ") +
                                QStringLiteral("Datenträgeraustauschdatei ") +
                                QStringLiteral("mit heutigem Datum vorhanden!");
            c.MessageLines[2] = QString();
            c.MessageLines[3] =
                QStringLiteral("Datenträgeraustauschdatei ") + QStringLiteral("Überschreiben?");
            c.DefaultAnswerKey = QStringLiteral("N");
            core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 1, -1);
            if (!go()) return Copy::Cancelled;
            // Refusing to overwrite starts again from the first message, so that another disk or
            // folder can be chosen.
            if (c.AnswerFlag != -1) continue;
        }
        // After a failed copy the same target is tried again once the message is confirmed,
        // without asking for the folder anew.
        for (;;) {
            if (copyTo(target)) return Copy::Done;
            c.MessageLines[1] = QStringLiteral("Laufwerk '") + QStringLiteral("A:") +
                                QStringLiteral("' nicht bereit oder Diskette voll oder schreibgeschützt!");
            c.ExtraButtonCaption = QStringLiteral("Kopieren &überspringen");
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            const bool skip = c.ExtraAnswer == -1;
            // The answer is cleared at once, so that a later message does not find this one's
            // button still pressed.
            c.ExtraAnswer = 0;
            if (skip) {
                // Skipping is a decision to go on, so the flags must not read as a cancellation.
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                return Copy::Skipped;
            }
            if (!go()) return Copy::Cancelled;
        }
    }
}

// An uncopied file is not lost to the next syndicate's DTAUS1.
void keepUncopied() {
    core::State& c = core::state();
    const ServiceState& s = serviceState();
    const QString kept = keptDtausPath(s.SyndicateNumber);
    // A file kept earlier for the same syndicate gives way to the new one, since each syndicate
    // has one name for it.
    rt::deleteFile(kept);
    if (!rt::renameFile(dtausPath(), kept)) return;
    // The notice must not change how the run goes on: after a cancelled copy the flag stays
    // cancelled, whatever closes this message.
    const int16_t saved = c.ContinueFlag;
    c.MessageLines[1] = QStringLiteral("Die Datenträgeraustauschdatei wurde nicht kopiert.");
    c.MessageLines[2] = QStringLiteral("Sie bleibt erhalten als:");
    c.MessageLines[3] = kept;
    core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.ContinueFlag = saved;
    c.BreakFlag = 0;
}

void printSlipLabel(const QString& label, const QString& value) {
    printLine(QString(8, u' ') + PadLabel(label, 38) + value);
}

// The counts and sums come straight from ServiceState, so both slips must be printed before any of
// them is cleared for the next syndicate.
void printSlip(const QString& copyName) {
    const core::State& c = core::state();
    const ServiceState& s = serviceState();
    const bool credit = shell::commandMap().PayOutWinsCommand;
    const QString margin(8, u' ');
    WriteBlankLines(2);
    printLine(margin + QStringLiteral("Datenträger-Begleitzettel"));
    printLine(margin + QString(25, u'='));
    WriteBlankLines(1);
    printLine(margin + QStringLiteral("(Ausfertigung für den ") + copyName + QStringLiteral(")"));
    WriteBlankLines(3);
    printLine(margin + QStringLiteral("Belegloser Datenträgeraustausch"));
    WriteBlankLines(2);
    printSlipLabel(QStringLiteral("Sammel") + (credit ? QStringLiteral("gut") : QStringLiteral("last")) +
                       QStringLiteral("schriftauftrag an"),
                   s.SenderBankName);
    WriteBlankLines(2);
    printSlipLabel(QStringLiteral("Name der Datenträgeraustauschdatei"), kDtausName);
    printSlipLabel(QStringLiteral("Verwendeter Datenträger"), QStringLiteral("3.5"));
    printSlipLabel(QStringLiteral("Erstellungsdatum"), c.TodayText);
    WriteBlankLines(2);
    printSlipLabel(QStringLiteral("Anzahl der Datensätze C"), QString::number(s.CRecordCount));
    printSlipLabel(QStringLiteral("Summe DM der Datensätze C"), amountText(s.AmountSum));
    printSlipLabel(QStringLiteral("Kontrollsumme der Kontonummern"), QString::number(s.AccountSum));
    printSlipLabel(QStringLiteral("Kontrollsumme der Bankleitzahlen"), QString::number(s.BankCodeSum));
    WriteBlankLines(3);
    printLine(margin + bold(QStringLiteral("Absender")));
    printLine(margin + QString(8, u'-'));
    WriteBlankLines(1);
    printSlipLabel(QStringLiteral("Bankleitzahl"), s.SenderBankCode);
    // The detour over a number drops leading zeros: 0001234 is printed as 1234.
    printSlipLabel(QStringLiteral("Kontonummer"), QString::number(s.SenderAccount.toLongLong()));
    printSlipLabel(QStringLiteral("Name / Firmenname"), s.SenderName);
    WriteBlankLines(4);
    printLine(margin + s.SyndicateTown + QStringLiteral(", ") + QStringLiteral("den ") + c.TodayText);
    WriteBlankLines(3);
    printLine(margin + QStringLiteral("Stempel / Unterschriften ") + QString(30, u'_'));
    WriteBlankLines(15);
    printLine(margin + bold(QStringLiteral("Erstellt mit '") + c.ProgramName + QStringLiteral("'")));
    printLine(margin + bold(c.ProgramTitle));
    WriteFormFeed();
    // The form feed has already ended the page. This makes the next block begin a new page with
    // its head lines, so that nothing is printed right behind the slip.
    pageFed();
}

void printNonDtaProtocol() {
    core::State& c = core::state();
    ServiceState& s = serviceState();
    shell::State& sh = shell::state();
    QFile f(nonDtaPath());
    if (!f.open(QIODevice::ReadOnly)) return;
    const QStringList lines = rt::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    const QString savedTitle = core::state().CommandTitle;
    // The page head of this second protocol needs its own title; the title of the run is put back
    // at the end, since the next syndicate's pages use it again.
    core::state().CommandTitle =
        QStringLiteral("Protokoll Mitglieder ohne Datenträgeraustausch vom ") + c.TodayText;
    pageFed();
    for (qsizetype i = 0; i < lines.size() && go(); ++i) {
        // Each stored line ends with CR LF, so the split yields one empty piece at the end, which
        // is not a line of the protocol. Two lines give three pieces.
        if (i == lines.size() - 1 && lines[i].isEmpty()) break;
        checkNewPage(static_cast<int16_t>(sh.CurrentLine + 7));
        if (!go()) break;
        printLine(lines[i]);
    }
    if (go()) {
        checkNewPage(static_cast<int16_t>(sh.CurrentLine + 2));
        if (go()) printLine(QString());
        if (go()) PrintBookingTotal(s.NonDtaSum);
    }
    core::state().CommandTitle = savedTitle;
}

bool protocolOn() {
    return serviceState().ProtocolPrinted;
}

void writeHeldMembers() {
    ServiceState& s = serviceState();
    tickets::State& t = tickets::state();
    // SaveTicket has to write members here, so member mode is switched on for the loop and then
    // set back to what it was. CurrentMemberRecord afterwards holds the last saved member.
    const bool mode = t.MemberMode;
    t.MemberMode = true;
    for (const HeldMemberRecord& held : s.HeldMembers) {
        t.CurrentMemberRecord = held.record;
        t.RecordValid = true;
        tickets::SaveTicket(held.member);
    }
    t.MemberMode = mode;
    s.HeldMembers.clear();
}

// Passed leaves the member out and goes on with the next; Cancelled ends the loop over the
// members.
enum class MemberCheck { Ok, Passed, Cancelled };

// The notice of a member whose account the file cannot take.
MemberCheck memberAccountNotice(int32_t member, const QString& name, bool missing) {
    core::State& c = core::state();
    c.MessageLines[1] =
        missing ? QStringLiteral("Kein Konto") + QStringLiteral(" in Satz") + rt::Str(member) +
                      QStringLiteral(" vorhanden!")
                : QStringLiteral("Ungültige Bankverbindung in Satz") + rt::Str(member) + QStringLiteral("!");
    c.MessageLines[2] = QStringLiteral("Mitspieler") + QStringLiteral(": ") + name;
    c.MessageLines[3] = QStringLiteral("Satz wird ignoriert, oder er kann aktualisiert werden!");
    c.ExtraButtonCaption = QStringLiteral("Satz &aktualisieren");
    core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 2, -1);
    const bool update = c.ExtraAnswer == -1;
    c.ExtraAnswer = 0;
    if (update) {
        // Acts as OK: the member is passed over, the loop goes on.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
    return go() ? MemberCheck::Passed : MemberCheck::Cancelled;
}

// Ends the syndicate without its file: nothing of it is booked.
void discard() {
    ServiceState& s = serviceState();
    s.HeldMembers.clear();
    // The flag is forced to 0 because FinishDtaus deletes an open file only when the run is
    // cancelled or has no payment; otherwise it would complete and copy it. The old value is
    // restored afterwards.
    const int16_t saved = core::state().ContinueFlag;
    core::state().ContinueFlag = 0;
    FinishDtaus();
    core::state().ContinueFlag = saved;
}

// The members of the open syndicate: their payments, protocol blocks and held bookings.
void writeMembers(const DtausSender& sender, bool credit) {
    core::State& c = core::state();
    ServiceState& s = serviceState();
    tickets::State& t = tickets::state();
    shell::State& sh = shell::state();
    bool firstDta = true;
    t.MemberMode = true;
    c.TicketLevel = false;
    for (int32_t m = 1; m <= c.HighestTicketNumber; ++m) {
        tickets::LoadTicket(m, 0);
        if (!t.RecordValid) continue;
        // Must come before CalcMemberCharge, which works on the same record and may replace the
        // open charge by the new one. A credit run has no earlier charge to report.
        const EarlierCharge earlier = credit ? EarlierCharge{} : earlierCharge(t.CurrentMemberRecord);
        int64_t amount = 0;
        CalcMemberCharge(amount, m);
        s.MemberAmountCents = amount;
        if (!go()) break;
        // Examples: 0 with a changed record is held and counted; 0 with an unchanged one, a
        // negative amount or 100000000000 cents is passed over without a booking.
        if (amount < 1 || amount > kMaxAmountCents) {
            // A booking without payment (the fee offset to 0) is kept; an amount the file cannot
            // carry is refused and books nothing.
            if (amount == 0 && memberRecordChanged()) {
                s.HeldMembers.push_back({m, t.CurrentMemberRecord});
                ++s.RunMembersBooked;
            }
            continue;
        }
        const tickets::MemberRecord& r = t.CurrentMemberRecord;
        const QString memberCode = bankNumber(rightTrimmed(rt::getFixed(r.BankCode))).toUpper();
        const QString memberName = rightTrimmed(rt::getFixed(r.Name));
        const QString memberAccountTyped = rightTrimmed(rt::getFixed(r.Account));
        const QString memberAccount = bankNumber(memberAccountTyped);
        const QString memberBank = rightTrimmed(rt::getFixed(r.Bank));
        // A member goes into the bank file only with a bank code and the country mark "D-". All
        // others are collected in the second protocol.
        const bool dta =
            !memberCode.isEmpty() && rt::getFixed(r.Land).trimmed().toUpper() == QStringLiteral("D-");
        MemberCheck check = MemberCheck::Ok;
        // An account whose text has the value 0 counts as missing, for both kinds of member. The
        // stricter test of bank code and account applies only to members of the bank file.
        if (rt::Val(memberAccountTyped) == 0)
            check = memberAccountNotice(m, memberName, true);
        else if (dta && (!validBankCode(memberCode) || !validAccount(memberAccount)))
            check = memberAccountNotice(m, memberName, false);
        if (check == MemberCheck::Cancelled) break;
        // The member was not put into HeldMembers, so what CalcMemberCharge changed in the record
        // is dropped and nothing is booked.
        if (check == MemberCheck::Passed) continue;
        const rt::Currency money = rt::Currency::fromCents(amount);
        QStringList block;
        if (dta) {
            DtausPayment p;
            p.bankCode = memberCode;
            p.account = memberAccount;
            p.name = memberName;
            p.purpose1 = s.PurposeLine1;
            p.purpose2 = s.PurposeLine2;
            // Every payout gets 51. A debit gets 04 if DebitAuthorized is set for the member and
            // 05 if not.
            p.textKey = credit              ? QStringLiteral("51")
                        : t.DebitAuthorized ? QStringLiteral("04")
                                            : QStringLiteral("05");
            p.amountCents = amount;
            DtausCRecord cr{};
            if (!makeCRecord(sender, p, cr)) {
                if (memberAccountNotice(m, memberName, false) == MemberCheck::Cancelled) break;
                continue;
            }
            // The sums are raised only after the record is written, so they cover exactly the C
            // records in the file. WriteDtausTrailer puts these same totals into the E record.
            writeRecord(cr);
            s.AmountSum += money;
            s.AccountSum += memberAccount.toLongLong();
            s.BankCodeSum += memberCode.toLongLong();
            ++s.CRecordCount;
            s.CRecordWritten = true;
            block = protocolBlock(m, bankText(memberName), memberCode, bankText(memberBank), memberAccount,
                                  amount, bankText(s.PurposeLine1), bankText(s.PurposeLine2), earlier);
        } else {
            s.NonDtaSum += money;
            s.NonDtaMet = true;
            block = protocolBlock(m, memberName, memberCode, memberBank, memberAccountTyped, amount,
                                  s.PurposeLine1, s.PurposeLine2, earlier);
        }
        // The record is held and not saved, because the file may still fail or be cancelled.
        // writeHeldMembers stores it once the syndicate is finished.
        s.HeldMembers.push_back({m, t.CurrentMemberRecord});
        ++s.RunMembersBooked;
        ShowMemberProgress(m);
        // Showing the progress also handles pending events, so a cancellation by the user can
        // arrive in the line above and is caught before the block is printed.
        if (!go()) break;
        if (protocolOn()) {
            if (dta) {
                // The first block of the bank file asks for a line past the page's end and so
                // begins a page. Later ones ask for seven more lines, which moves a block near the
                // bottom to the next page.
                checkNewPage(firstDta ? static_cast<int16_t>(core::state().PageLastLine + 1)
                                      : static_cast<int16_t>(sh.CurrentLine + 7));
                firstDta = false;
                for (const QString& line : block)
                    if (go()) printLine(line);
            } else {
                appendNonDta(block);
            }
        }
        if (!go()) break;
    }
}

}  // namespace

QString dtausPath() {
    return QDir(rt::dataFolder()).filePath(kDtausName);
}

// Pads the number to five digits: syndicate 12 gives DTAUS1.00012. The name depends on the number
// alone, so a later kept file of the same syndicate has the same name.
QString keptDtausPath(int32_t number) {
    return QDir(rt::dataFolder())
        .filePath(kDtausName + u'.' + QString::number(number).rightJustified(5, u'0'));
}

QString nonDtaPath() {
    return QDir(rt::dataFolder()).filePath(kNonDtaName);
}

QString PadLabel(const QString& label, int width) {
    QString s = label;
    // With width 38, a label of 12 characters gets a space and 24 dots, 37 in all, and then the
    // colon and a space. Labels of 36 characters or more are not filled and push their value to
    // the right.
    if (s.size() < width - 2) s = s + u' ' + QString(width - 1 - s.size() - 1, u'.');
    return s + QStringLiteral(": ");
}

void WriteBlankLines(int count) {
    for (int i = 0; i < count && go(); ++i) printLine(QString());
}

void WriteFormFeed() {
    // The flag is raised for this one write and then restored, so that the lines printed next are
    // not treated as control codes.
    const bool saved = core::state().ControlCodeWrite;
    core::state().ControlCodeWrite = true;
    shell::WriteOutputLine(core::state().CrFormFeed);
    core::state().ControlCodeWrite = saved;
}

void PrintProgressText(const QString& text) {
    shell::FormControls* form = core::state().OutputForm.get();
    // Without an output form there is nowhere to show the text. With a form but no drawing surface
    // the lines are still stored in XPlainLines.
    if (!form) return;
    form->XPlainLines = text.split(u'\r');
    if (platform::Surface* box = form->XPlain.surface.get()) {
        box->cls();
        box->setCurrentX(0);
        box->setCurrentY(0);
        for (const QString& line : form->XPlainLines) box->print(line, true);
    }
}

void ShowMemberProgress(int32_t member) {
    // Events are handled before the flag is tested, so a cancellation clicked during the last
    // member stops the display at once. The leading carriage return in the text makes an empty
    // first line.
    shell::processPendingEvents();
    if (go())
        PrintProgressText(QStringLiteral("\r") + QString(12, u' ') + QStringLiteral("Bearbeite ") +
                          QStringLiteral("Mitspieler") + rt::Str(member));
}

void PrintBookingTotal(rt::Currency sum) {
    // The 53 columns of the label equal the 11, 2 and 40 before the amount in protocolBlock, so
    // the total stands below the amounts.
    printLine(bold(QStringLiteral("*** Total ***").leftJustified(53) + amountText(sum).rightJustified(23)));
    WriteFormFeed();
    pageFed();
}

void WriteDtausTrailer() {
    const ServiceState& s = serviceState();
    DtausERecord e{};
    // The trailer repeats the count and the sums of the C records. If they do not fit into the
    // record, the whole file is given up, since it is not valid without its E record.
    if (!makeERecord(s.CRecordCount, s.AmountSum.toCents(), s.AccountSum, s.BankCodeSum, e)) {
        closeDtaus(true);
        removeNonDta();
        rt::RaiseRecordFileError(dtausPath(), rt::RecordOp::Write, 61, kSource);
    }
    writeRecord(e);
}

// Ends the syndicate's output in one of three ways: with no file open it only clears away
// NONDTA.TXT; after a cancellation or without any payment it deletes the file; otherwise it
// completes, copies and documents it. Callers set ContinueFlag to 0 to force the deletion.
void FinishDtaus() {
    core::State& c = core::state();
    ServiceState& s = serviceState();
    if (!s.DtausOpen) {
        removeNonDta();
        return;
    }
    // Taken before the branches, so that a syndicate whose members all lie outside the bank
    // procedure still gets its second protocol.
    bool printSecond = go();
    if (!go() || !s.CRecordWritten) {
        closeDtaus(true);
    } else {
        WriteDtausTrailer();
        closeDtaus(false);
        // Set before the copy on purpose of the booking: from here the payments exist in a
        // complete file, and WriteDtaus books the members even if copying is skipped or cancelled.
        s.FileFinished = true;
        const Copy copied = copyToMedium();
        if (copied != Copy::Done) keepUncopied();
        if (copied == Copy::Done) {
            ensurePrintJob();
            if (go()) printSlip(QStringLiteral("Empfänger"));
            if (go()) printSlip(QStringLiteral("Absender"));
            // The count is cleared only after both slips, which print it.
            s.CRecordCount = 0;
        }
        printSecond = copied != Copy::Cancelled && go();
    }
    if (printSecond && s.NonDtaMet && protocolOn() && s.NonDtaOpen) {
        ensurePrintJob();
        if (go()) printNonDtaProtocol();
    }
    removeNonDta();
    if (core::state().PrintJobOpen) {
        // Closing the print job must not turn a cancelled run into one that goes on. If the run
        // was not cancelled, the result of closing the job stands.
        const int16_t saved = c.ContinueFlag;
        shell::EndPrintJob(0);
        if (saved != -1) c.ContinueFlag = saved;
    }
}

void WriteDtaus() {
    core::State& c = core::state();
    ServiceState& s = serviceState();
    tickets::State& t = tickets::state();
    shell::State& sh = shell::state();
    const bool credit = shell::commandMap().PayOutWinsCommand;
    s.HeldMembers.clear();
    s.FileFinished = false;
    if (t.CurrentSyndicateHeader.MemberCount < 1) {
        leaveMemberMode();
        return;
    }
    const tickets::TicketNameRecord& ticket = t.CurrentTicketRecord;
    const QString bankCode = bankNumber(rightTrimmed(rt::getFixed(ticket.BankCode))).toUpper();
    // A file still open has to be finished first: there is room for one at a time, and its sums
    // and sender fields would be overwritten below.
    if (s.DtausOpen) {
        FinishDtaus();
        if (!go()) {
            leaveMemberMode();
            return;
        }
    }
    // The sender: a syndicate the bank file cannot name gets no file, and its members are never
    // added to another syndicate's.
    const QString name = rightTrimmed(rt::getFixed(ticket.Name));
    const QString bankName = rightTrimmed(rt::getFixed(ticket.Bank)).toUpper();
    const QString account = bankNumber(rightTrimmed(rt::getFixed(ticket.Account)));
    QString missing;
    // The first missing item is the one reported, so the order of the tests is the order in which
    // the user is told what to fill in.
    if (name.isEmpty())
        missing = QStringLiteral("Firma");
    else if (!validBankCode(bankCode))
        missing = QStringLiteral("Bankleitzahl");
    else if (bankName.isEmpty())
        missing = QStringLiteral("Name");
    else if (!validAccount(account))
        missing = QStringLiteral("Kontonummer") + QStringLiteral(" für einziehende Bank");
    if (!missing.isEmpty()) {
        senderError(missing);
        leaveMemberMode();
        return;
    }
    s.SenderName = bankText(name);
    s.SenderBankName = bankText(bankName);
    s.SenderBankCode = bankCode;
    s.SenderAccount = account;
    // keepUncopied names the file by this number.
    s.SyndicateNumber = sh.LoopIndex;
    DtausSender sender;
    sender.debit = !credit;
    sender.bankCode = bankCode;
    sender.account = account;
    sender.name = name;
    // The dots are removed: 05.03.98 becomes 050398.
    sender.date = QString(c.TodayText).remove(u'.');
    DtausARecord a{};
    if (!makeARecord(sender, a)) {
        senderError(QStringLiteral("Firma"));
        leaveMemberMode();
        return;
    }
    dtausFile() = createPrivate(dtausPath());
    if (!dtausFile()) rt::RaiseRecordFileError(dtausPath(), rt::RecordOp::Open, 75, kSource);
    // Set only once the file exists, since FinishDtaus and discard rely on the flag to know
    // whether there is a file to finish or delete.
    s.DtausOpen = true;
    writeRecord(a);
    core::state().HeadLines[1] = QStringLiteral("BANK: ") + s.SenderBankName + QStringLiteral(", ") +
                                 QStringLiteral("BLZ: ") + bankCode + QStringLiteral(", ") +
                                 QStringLiteral("KONTO: ") + account;
    // The totals start at zero for each file. This comes after the finishing of an older file
    // above, which still needed its own.
    s.CRecordCount = 0;
    s.AmountSum = rt::Currency{};
    s.AccountSum = s.BankCodeSum = 0;
    s.NonDtaSum = rt::Currency{};
    s.CRecordWritten = false;
    s.NonDtaMet = false;
    s.SyndicateTown = rightTrimmed(rt::getFixed(ticket.Town));
    if (protocolOn()) {
        core::state().ScreenOutput = false;
        core::state().PrinterRequested = true;
        int16_t pass = 0;
        int16_t reset = -1;
        shell::BeginListOutput(pass, reset);
        core::state().PageNumberBase = 0;
        // No page is begun yet; the first protocol block begins it, with the bank line set above
        // as its head.
        sh.FirstPagePending = true;
        if (!go()) {
            discard();
            leaveMemberMode();
            return;
        }
    }
    try {
        writeMembers(sender, credit);
    } catch (...) {
        // A failure on the way: nothing of this syndicate stays behind, neither file nor booking.
        s.HeldMembers.clear();
        // If writeRecord failed, it has already removed both files. Repeating it does no harm,
        // because closeDtaus copes with a file that is no longer open.
        closeDtaus(true);
        removeNonDta();
        leaveMemberMode();
        throw;
    }
    // Printing can itself be cancelled, so the test for a cancellation follows after the total.
    if (go() && protocolOn() && s.CRecordWritten) PrintBookingTotal(s.AmountSum);
    if (!go()) {
        discard();
        leaveMemberMode();
        return;
    }
    const bool payments = s.CRecordWritten;
    FinishDtaus();
    // Books in two cases: the file was completed, or no payment had to go into it and the run was
    // not cancelled. Payments without a completed file book nothing. If five payments are in the
    // file and only the copy is cancelled, all held members are booked, for the file is complete.
    if (s.FileFinished || (!payments && go())) writeHeldMembers();
    s.HeldMembers.clear();
    leaveMemberMode();
}

}  // namespace numaris::syndicate
