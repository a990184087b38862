/*
 * Keeps one remark per ticket or member in a record file, at the record number typed as
 * SelectedNumberText. MemberMode chooses both the file and the record whose RemarkMarker tells
 * whether a remark exists. StoreRemarks() writes the file first and then sets that marker in
 * memory; LoadRemarks() trusts the marker and opens no file without it.
 */
#include "tickets/remarks.h"

#include <limits>

#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::tickets {

namespace {

int32_t recordNumber() {
    const double v = rt::Val(state().SelectedNumberText);
    // Written as a negated range so that a NaN fails too. 0 means no record; "12.7" gives 12.
    if (!(v >= 1 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

// Returns a reference, so an assignment changes the current member or ticket record itself.
int16_t& remarkMarker() {
    State& t = state();
    return t.MemberMode ? t.CurrentMemberRecord.RemarkMarker : t.CurrentTicketRecord.RemarkMarker;
}

QString remarkPath() {
    const QString name = QString::fromLatin1(kRemarkFileName);
    return rt::resolvePath(state().MemberMode ? core::state().TicketFolder + name : name);
}

// Strips the padding of a fixed-length field, NUL characters included; a text of blanks becomes
// empty and so counts as no remark.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == QChar())) --end;
    return text.left(end);
}

}  // namespace

// Returns the file number, which the caller must close, or 0 if there is no path or the open
// fails.
int OpenRemarkFile() {
    auto& files = rt::FileTable::instance();
    const int number = files.freeFile();
    const QString path = remarkPath();
    if (path.isEmpty() || !files.open(number, path, kRemarkRecordLength)) return 0;
    return number;
}

void StoreRemarks(const QString& text) {
    State& t = state();
    const QString remark = withoutTrailingBlanks(text);
    const int32_t n = recordNumber();
    // An emptied box clears a stored remark; a record without one leaves the file alone.
    const bool clearing = remark.isEmpty() && remarkMarker() == kValidMarker;
    if (n > 0 && (!remark.isEmpty() || clearing)) {
        const int no = OpenRemarkFile();
        // The record's remark mark changes only with a stored remark: the record is saved after it.
        if (no == 0) {
            const QString path = remarkPath();
            if (!path.isEmpty())
                rt::RaiseRecordFileError(path, rt::RecordOp::Open, rt::FileTable::instance().lastOpenError(),
                                         QStringLiteral("Memodatei"));
        } else {
            // Clearing overwrites the record with marker 0 and an empty text; the record keeps its
            // place, as its position is the ticket number.
            RemarkRecord r{};
            r.Marker = remark.isEmpty() ? 0 : kValidMarker;
            rt::putFixed(r.Text, remark.left(kRemarkTextLength));
            rt::RecordFile* f = rt::FileTable::instance().file(no);
            const bool written = f->put(n, r);
            // Path and error number are fetched before close(), because f is not to be used once
            // its number is released.
            const QString path = f->path();
            const int number = f->errorNumber();
            rt::FileTable::instance().close(no);
            if (!written)
                rt::RaiseRecordFileError(path, rt::RecordOp::Write, number, QStringLiteral("Memodatei"));
            remarkMarker() = r.Marker;
        }
    }
    if (core::state().SyndicateCommand && core::state().TicketLevel && !t.MemberMode) MarkSyndicateTicket();
}

// Leaves text untouched when there is no remark, no valid number or no file, so the caller's
// initial value stands.
void LoadRemarks(QString& text) {
    if (remarkMarker() != kValidMarker) return;
    const int32_t n = recordNumber();
    if (n <= 0) return;
    const int no = OpenRemarkFile();
    if (no == 0) return;
    RemarkRecord r{};
    rt::RecordFile* f = rt::FileTable::instance().file(no);
    const bool read = f->get(n, r);
    const QString path = f->path();
    const int number = f->errorNumber();
    rt::FileTable::instance().close(no);
    if (!read) rt::RaiseRecordFileError(path, rt::RecordOp::Read, number, QStringLiteral("Memodatei"));
    // The file's own marker is checked as well, since a cleared record can still be read.
    if (r.Marker == kValidMarker) text = withoutTrailingBlanks(rt::getFixed(r.Text));
}

}  // namespace numaris::tickets
