/*
 * Deletes the data files of one ticket, or the ticket as a whole, once the user has agreed, and
 * hands the caller the ticket number to go on with. DeleteTicket loads the record, asks up to two
 * questions and removes the files that namesToDelete picks; the scope comes from
 * DeleteAllGameTypes and DeleteAllCountries in the shared ticket state. Answers come back through
 * ContinueFlag and AnswerFlag of the core state, where -1 means yes or go on. DeleteTicket removes
 * no file before the last answer, and saves the record after the file step.
 */
#include "tickets/ticket_delete.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "core/catalogue_tickets.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/ticket_contents.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"
#include "tickets/ticket_texts.h"
#include "tickets/tip_file.h"

namespace numaris::tickets {

namespace {

// The negated range test also catches NaN, which fails both comparisons. Anything out of range
// gives 0, and a fraction is cut off: 12.9 becomes 12.
int32_t numberOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

// The country extension of the data files (".GER", with the state number ".G10").
QString countryExtension() {
    const auto& c = core::state();
    QString e = c.CountryFileExt;
    if (c.StateFileNames && e.size() >= 2) e = e.left(e.size() - 2) + c.CountryNumberText.right(2);
    return e;
}

}  // namespace

// Builds one wildcard pattern and keeps the matching names in their order. LO49STDS.GER becomes
// L?49STDS.GER, for all countries L?49STDS.*, and with state file names and a number text ending
// in 10 L?49STDS.G10. typeFileName is not looked at when allGameTypes is set, so it may be empty
// then.
QStringList namesToDelete(const QStringList& names, bool allGameTypes, bool allCountries,
                          const QString& typeFileName) {
    QString pattern;
    if (allGameTypes) {
        // Every file of the folder with the country's extension; of every country: every file.
        pattern = allCountries ? QStringLiteral("*") : QStringLiteral("*") + countryExtension();
    } else {
        pattern = typeFileName;
        pattern.replace(QLatin1Char('O'), QLatin1Char('?'));
        const int dot = static_cast<int>(pattern.lastIndexOf(QLatin1Char('.')));
        if (allCountries && dot >= 0)
            pattern = pattern.left(dot) + QStringLiteral(".*");
        else if (core::state().StateFileNames && pattern.size() >= 2)
            pattern = pattern.left(pattern.size() - 2) + core::state().CountryNumberText.right(2);
    }
    QStringList out;
    for (const QString& n : names)
        if (rt::isPlainName(n) && rt::wildcardMatch(pattern, n)) out << n;
    return out;
}

void DeleteTicket(QString& numberText) {
    auto& c = core::state();
    State& t = state();
    int32_t n = numberOf(numberText);
    LoadTicket(n, -1);
    if (!t.RecordValid || n > c.HighestTicketNumber || (n == 1 && c.TicketLevel)) {
        c.MessageLines.clear();
        if (!t.RecordValid || n > c.HighestTicketNumber)
            core::SetNotExistingMessage(rt::Str(n));
        else
            core::SetCannotDeleteMessage(n);
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        numberText = QString::number(n);
        return;
    }
    // In MemberMode only the member goes: its marker is cleared, the record written and the count
    // in header record 1 lowered, but not below 0. The early return keeps the ticket's folder and
    // files out of it.
    if (core::state().SyndicateCommand && t.MemberMode) {
        t.CurrentMemberRecord.Marker = 0;
        PutTicketRecord(n);
        if (rt::RecordFile* f = rt::FileTable::instance().file(t.MemberFileNumber)) {
            SyndicateHeader h{};
            rt::GetRecord(*f, 1, h, QStringLiteral("Mitspielerdatei"));
            h.MemberCount = std::max<int32_t>(h.MemberCount - 1, 0);
            rt::PutRecord(*f, 1, h, QStringLiteral("Mitspielerdatei"));
            t.CurrentSyndicateHeader = h;
        }
        numberText = QString::number(n);
        return;
    }
    if (core::state().SyndicateCommand) t.DeleteAllGameTypes = t.DeleteAllCountries = true;
    const QString folder = ticketFolderOf(n);
    const QString folderPath = rt::resolvePath(folder.chopped(1));
    // Without a folder the file steps are skipped but the record is still handled, so a ticket
    // whose folder has vanished can be deleted too.
    const bool searchable = !folderPath.isEmpty() && QFileInfo(folderPath).isDir();
    const QStringList present = searchable ? rt::listFiles(folderPath, QStringLiteral("*")) : QStringList();
    const bool anyFile = !namesToDelete(present, true, t.DeleteAllCountries, QString()).isEmpty();

    c.TicketTitleStale = false;
    QString address;
    FormatAddressLine(-1, address);
    c.MessageLines.clear();
    ConfirmTicketAction(rt::Str(n), address, QStringLiteral("löschen"), 1);
    if (c.ContinueFlag != -1 || c.AnswerFlag != -1) {
        numberText.clear();
        return;
    }
    if (searchable) {
        if (!t.DeleteAllGameTypes) {
            if (!anyFile) {
                numberText.clear();
                return;
            }
            shell::PrepareEvaluation();
            if (c.ContinueFlag != -1) {
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                numberText.clear();
                return;
            }
        }
        c.MessageLines.clear();
        int16_t count = 0;
        // TicketCount is lent to the listing and put back at once, so the number survives if the
        // user declines below.
        const int32_t keptCount = core::state().TicketCount;
        core::state().TicketCount = n;
        ListTicketContents(0, 0, -1, count, t.DeleteAllGameTypes ? -1 : 0);
        core::state().TicketCount = keptCount;
        if (count > 0) {
            int longest = 0;
            for (int i = 3; i < count + 3; ++i) longest = std::max<int>(longest, c.MessageLines.at(i).size());
            const int last = count + 4;
            core::AskDeleteTicketGames(QString::number(n), count, static_cast<int16_t>(last));
            for (int i : {1, last}) {
                QString& line = c.MessageLines[i];
                const int pad = std::max<int>(0, (longest + 4 - static_cast<int>(line.size())) / 2);
                line = QString(pad, QLatin1Char(' ')) + line + QString(pad, QLatin1Char(' '));
            }
            // Blanks used as padding line up only in a fixed-width font. The flag is cleared right
            // after the box so that later messages are not affected.
            c.FixedFontMessage = true;
            core::ShowMessage(-1, static_cast<int16_t>(last), QStringLiteral("HINWEIS"), -1, 1, -1);
            c.FixedFontMessage = false;
            if (c.ContinueFlag != -1 || c.AnswerFlag != -1) {
                numberText.clear();
                return;
            }
        }
        for (const QString& name : namesToDelete(present, t.DeleteAllGameTypes, t.DeleteAllCountries,
                                                 core::GetDataFileName(c.GameTypeCode)))
            rt::deleteFile(folderPath + QLatin1Char('/') + name);
    }
    bool wasHighest = false;
    if (!t.DeleteAllGameTypes) {
        GetGameFormSuffix(QString(), QString(), 0, c.GameTypeCode, c.DrawWeekday, c.NumberRange);
    } else if (t.DeleteAllCountries) {
        t.CurrentTicketRecord.Marker = 0;
        wasHighest = n == c.HighestTicketNumber;
        ClearGameFormSlots();
        // The folder is listed afresh, so files that appeared after the first listing go as well.
        // rmdir removes only an empty folder, which is why the files must go first.
        if (searchable) {
            for (const QString& name : rt::listFiles(folderPath, QStringLiteral("*")))
                if (rt::isPlainName(name)) rt::deleteFile(folderPath + QLatin1Char('/') + name);
            QDir().rmdir(folderPath);
        }
    }
    const bool keptDelete = t.DeleteMode;
    t.DeleteMode = t.DeleteAllGameTypes && t.DeleteAllCountries;
    SaveTicket(n);
    t.DeleteMode = keptDelete;
    const int32_t deleted = n;
    // Ticket 1 is the fallback when the search finds no other. n may change here, so the deleted
    // number is kept aside for the comparison below.
    if (n > 1) {
        int16_t found = 0;
        FindTicketNumber(1, n, 1, 0, found);
        if (found == 0) n = 1;
        SetTicketCount(wasHighest ? -1 : 0, n);
    }
    numberText = QString::number(n);
    // TicketFolder holds text such as 00012\, of which Val reads the leading number. If that is
    // the ticket just handled, ticket n is loaded and made the active one, and an open tip file is
    // reopened for it.
    if (deleted == numberOf(c.TicketFolder)) {
        LoadTicket(n, -1);
        SetTicketFolder(QString::number(n), -1);
        if (t.TipFileOpen) {
            c.ReopenTipFile = true;
            OpenTicketFiles(-1);
        }
    }
}

}  // namespace numaris::tickets
