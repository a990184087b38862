/*
 * Fills HTML result page templates for up to three countries by replacing text placeholders with
 * draw results, payouts and random tips, then writes each page to the web folder and to a copy
 * folder. ExportHtmlResults checks the folders, loads a template and hands its bytes to a
 * PageBuilder, which changes them in place. The builder walks through the country's game forms in
 * order, and for each it selects the game in the shared state, opens its histories, and turns the
 * last ten weeks into numbered blocks. Nearly everything passes through core, draw and ticket
 * state, so selecting a game, setting a week and reading its records must keep their order. Page
 * bytes are Windows-1252, so inserted text goes through htmlText or rt::toCp1252 unless it is
 * plain ASCII.
 */
#include "draws/html_export.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/calendar.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/state.h"
#include "generation/tip_generation.h"
#include "platform/platform.h"
#include "platform/setting_keys.h"
#include "printing/tip_formats.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "systems/own_system_names.h"
#include "tickets/state.h"
#include "tickets/week_file.h"

namespace numaris::draws {

namespace {

// Templates beyond this size are refused: a page is built in memory several times over.
constexpr qint64 kMaxTemplateBytes = 16 * 1024 * 1024;

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kRedOn = QByteArrayLiteral("<font COLOR=\"#FF0000\">");
// A bare closing tag that ends whichever font element was opened last, not just a red one.
const QByteArray kRedOff = QByteArrayLiteral("</font>");
const QByteArray kBall =
    QByteArrayLiteral("<img src=\"../kavendo/balloran.gif\" border=0 height=14 width=14>");
const QByteArray kHeaderMarker = QByteArrayLiteral("<!--#WEBBOTHEADER#-->");
const QByteArray kFooterMarker = QByteArrayLiteral("<!--#WEBBOTFOOTER#-->");

QByteArray disclaimer() {
    // Two font elements are open at the end, the red one and the smaller size, hence the closing
    // tag twice.
    return kRedOn + rt::toCp1252(QStringLiteral("<font size=-1> (Ohne Gewähr)")) + kRedOff + kRedOff;
}

// What sets one country's page apart. The letter serves both in the placeholders and in the
// template's file name, and the position of a letter in forms, counted from 1, is the form number
// given to SelectGameForm.
struct CountryRow {
    int16_t country;
    char letter;
    const char* anchor;
    const char* forms;  // the game-form letters of forms 1, 2, ...
    // Appended to the country's draw word for the range text, so it must suit the word that
    // core::GetDrawWord returns there.
    const char* pluralEnding;
    int16_t weekday;
};
// The order is part of the interface: the index argument of ExportHtmlResults picks a row by its
// position, 1 to 3.
const CountryRow kRows[3] = {{7, 'D', "Germany", "SMAG", "en", 6},
                             {17, 'A', "Austria", "S", "n", 7},
                             {19, 'C', "Switzerland", "SMX", "en", 6}};

// Yields the fallback when no platform or settings store is installed, and also when the stored
// value is blank, so an emptied setting acts like a missing one.
QString settingFolder(const QString& key, const QString& fallback) {
    const platform::Platform* p = platform::installed() ? &platform::get() : nullptr;
    if (!p || !p->settings) return fallback;
    const QString v = p->settings->value(key, fallback).toString();
    return v.trimmed().isEmpty() ? fallback : v;
}

// A folder setting on disk: absolute as given, else inside the data folder.
QString folderOnDisk(const QString& stored) {
    if (QDir::isAbsolutePath(stored)) return QDir::cleanPath(stored);
    // Relative names are brought to backslashes without a trailing one before they are resolved,
    // so "HTML/WEB/" and "HTML\WEB" lead to the same folder.
    QString name = stored;
    name.replace(u'/', u'\\');
    while (name.endsWith(u'\\')) name.chop(1);
    return rt::resolvePath(name);
}

// Shows one or two lines; an empty line2 lowers the line count to 1. ContinueFlag ends at -1
// whatever the message left in it, so an error on one page does not stop the run.
void showError(const QString& line1, const QString& line2 = QString()) {
    core::State& c = core::state();
    c.MessageLines[1] = line1;
    c.MessageLines[2] = line2;
    core::ShowMessage(-1, line2.isEmpty() ? 1 : 2, QStringLiteral("FEHLER"), -1, 2, -1);
    c.ContinueFlag = -1;
}

// The size is tested before anything is read, and exactly 16 MiB still passes. After a read error
// bytes may hold part of the file, so callers use it only when the result is true.
bool readWhole(const QString& path, QByteArray& bytes) {
    QFile f(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    if (f.size() > kMaxTemplateBytes) return false;
    bytes = f.readAll();
    return f.error() == QFile::NoError;
}

bool writePage(const QString& path, const QByteArray& page) {
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // The page goes to the temporary path that rt::rebuildFile supplies. Both the byte count and
    // the flush are tested because QFile buffers its output, and a full disk may show up only at
    // the flush.
    return rt::rebuildFile(path, [&](const QString& temp) {
        QFile f(temp);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(page) == page.size() &&
               f.flush();
    });
}

// The week's result block and its title, built as the page shows them.
struct WeekData {
    // In tenths of the currency unit, negative for a jackpot, as htmlMoney expects it.
    int32_t lotteryPayout = 0;
    float spiel77 = 0, super6 = 0;
};

// Builds one country's page. It keeps references to the row and the page bytes, so both must
// outlive it, and it serves for one run, since a placeholder is gone once it is replaced.
class PageBuilder {
  public:
    // startYear / startWeek: the draw week current when the run began.
    PageBuilder(const CountryRow& row, QByteArray& page, int16_t startYear, int16_t startWeek)
        : row_(row), page_(page), startYear_(startYear), startWeek_(startWeek) {}
    void run();

  private:
    // "#" + country + game + name + "#", and the table-of-contents entry "#L" + ... + "WEEK" + nn + "#".
    QByteArray placeholder(const QByteArray& name) const {
        // Row letter D, game letter S and the name WEEK01 give #DSWEEK01#; the matching contents
        // entry is #LDSWEEK01#.
        return "#" + QByteArray(1, row_.letter) + gameLetter_ + name + "#";
    }
    QByteArray contentsPlaceholder(const QByteArray& nn) const {
        return "#L" + QByteArray(1, row_.letter) + gameLetter_ + "WEEK" + nn + "#";
    }
    // Replaces every occurrence; a placeholder the template does not hold is passed over silently.
    void replace(const QByteArray& what, const QByteArray& with) { page_.replace(what, with); }
    void game(int form);
    void nextDraw();
    QByteArray weekBlock(const QString& header, bool saturdayPass);
    QString caption(int form) const;

    const CountryRow& row_;
    QByteArray& page_;
    int16_t startYear_, startWeek_;
    char gameLetter_ = 'S';
    QString drawWord_;
    QString plural_;
    std::map<int16_t, WeekData> saturday_;  // the Saturday pass's extra lottery by week number
};

QString PageBuilder::caption(int form) const {
    const core::State& c = core::state();
    // Only the German branch looks at the form argument. The others describe the game now selected
    // in the core state, so SelectGameForm must have run before. The ampersand removed below is a
    // menu shortcut mark that has no place on the page.
    if (c.GermanStateActive) {
        QString text = c.GameFormCaptions[size_t(std::clamp(form, 1, 4))];
        text.remove(u'&');
        return text;
    }
    if (c.NumberRange == QLatin1String("38")) return QStringLiteral("TOTO-X");
    if (c.SwitzerlandActive)
        return QStringLiteral("Lotto") + QStringLiteral(" (") +
               (c.WednesdayDraw ? QStringLiteral("Mittwoch") : QStringLiteral("Samstag")) +
               QStringLiteral(")");
    return QStringLiteral("Lotto");
}

// Fills the next-draw header and the random tips. It needs the histories already opened, because
// the next week follows from HisLastIndex, and it leaves the current draw week moved.
void PageBuilder::nextDraw() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    // The week after the last history week, not before the week current at the start.
    const int16_t startYear = startYear_, startWeek = startWeek_;
    c.IndexBaseYear = d.HisFirstYear;
    c.IndexBaseWeek = d.HisFirstWeek;
    const int32_t started = core::GetAbsWeek(startYear, d.HisFirstYear, startWeek);
    // Both values are week indexes on the history's scale. With a last index of 520 and a start
    // week at 518 the next draw is 521; with the start week at 523 it is 523, so an outdated
    // history never announces a past week.
    const int32_t next = c.DrawHistoryAvailable ? std::max(d.HisLastIndex + 1, started) : started;
    core::SetCurrentDrawWeek(next);
    core::state().DrawCompareMode = false;
    QString header;
    printing::FormatTipHeader(header, 3);
    replace(placeholder("ZIEHUNG"), htmlText(header));
    int32_t corrections = 0;
    // The random tips of the page are drawn without any filter, whoever runs the export.
    const bool exporting = core::state().HtmlExportCommand;
    // The flag is raised only around the generation and then put back to its former value, so
    // later code sees the caller's setting.
    core::state().HtmlExportCommand = true;
    generation::GenerateTipRows(corrections, 0);
    core::state().HtmlExportCommand = exporting;
    QByteArray tips = "<PRE>";
    // The number is padded to two places so that rows 1 to 9 line up with 10 to 14 in the
    // preformatted block.
    for (int n = 1; n <= std::clamp<int>(c.GamesPerTicket, 0, 14); ++n) {
        QString rowText;
        systems::FormatRowText(static_cast<int16_t>(n), rowText);
        tips += "<B>" +
                htmlText(QStringLiteral("Spiel ") + rt::Format(QString::number(n), QStringLiteral("@@")) +
                         QStringLiteral(": ")) +
                "</B>" + htmlText(rowText) + kCrLf;
    }
    tips += "</PRE>";
    replace(placeholder("TIP"), tips);
}

// A head line of the draw as the page shows it: without the week's header (the block's title shows
// it), the ":  " gaps and leading blanks.
QByteArray drawLine(QString line, const QString& header) {
    // The header is removed together with its colon and blank where that form occurs, otherwise
    // alone. For header H, the line "H:  Zahlen:  1 2" becomes " Zahlen:  1 2", and the blank in
    // front goes further down.
    if (!header.isEmpty()) {
        if (line.contains(header + QStringLiteral(": ")))
            line.remove(header + QStringLiteral(": "));
        else
            line.remove(header);
    }
    QString kept;
    for (qsizetype i = 0; i < line.size();) {
        // A colon with two blanks is dropped, except directly after "Zahlen", where it separates
        // the label from the drawn numbers.
        if (line.mid(i, 3) == QLatin1String(":  ") && !kept.endsWith(QLatin1String("Zahlen"))) {
            i += 3;
            continue;
        }
        kept += line[i++];
    }
    while (kept.startsWith(u' ')) kept.remove(0, 1);
    QByteArray bytes = htmlText(kept);
    // The red tags are put in after escaping; put in earlier, they would be escaped too and appear
    // as text.
    bytes.replace("Gewinnerwartung", kRedOn + "Gewinnerwartung" + kRedOff);
    return bytes;
}

// Builds the block for the week that is current in the core state. The caller must have loaded
// that week's draw into CurrentDrawWeek and set HisReadIndex.
QByteArray PageBuilder::weekBlock(const QString& header, bool saturdayPass) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    // A reference into the shared state, not a copy, so whatever the payout read further down
    // changes in the record is seen through it.
    DrawWeekRecord& w = d.CurrentDrawWeek;
    QByteArray b = kCrLf + "<hr width=100% align=center size=2>" + "<H3>" +
                   htmlText(QStringLiteral("Ergebnis ")) + kRedOn + htmlText(caption(c.GameForm)) + kRedOff +
                   htmlText(QStringLiteral(" für ") + drawWord_ + QStringLiteral(" ") + header) +
                   disclaimer() + "</H3>" + "</PRE>" + "<B>" + "<U>" + kRedOn + "Gewinnzahlen" + kRedOff +
                   "</U>" + kCrLf + "<PRE>";
    if (c.GluecksspiraleGame) {
        // Entries 1 to 7 are the class numbers; 8 and 9 are shown as Prämienzahl 1 and 2.
        for (int n = 1; n <= 9; ++n) {
            const QString word = n <= 7 ? QStringLiteral("Zahl") : QStringLiteral("Prämienzahl");
            const int shown = n <= 7 ? n : n - 7;
            QString label = QString::number(shown) + QStringLiteral(". ") + word + QStringLiteral(": ");
            // Pads each label to 17 characters, so the digits of both kinds start in the same
            // column.
            label = label.leftJustified(3 + 12 + 2, u' ');
            const QString digits =
                rt::Format(double(std::max<int32_t>(w.SpiralNumbers[n - 1], 0)), QStringLiteral("0000000"));
            // Class n shows its last n digits, leading zeros included: the number 45 in class 3 is
            // formatted as 0000045 and shown as 045. The two Prämienzahlen show all seven digits,
            // and a negative entry was raised to 0 before.
            b += htmlText(label) + kRedOn + htmlText(digits.right(n <= 7 ? n : 7)) + kRedOff + kCrLf;
        }
        b += kCrLf;
    }
    // The drawn numbers as the listings' head lines give them.
    {
        const int first = c.OwnSystemMode ? 2 : 1;
        // The three lines are emptied first, so one that BuildTicketHeader does not fill is
        // skipped below instead of repeating the previous week's text.
        for (int i = first + 1; i <= first + 3; ++i) core::state().HeadLines[i].clear();
        const bool compare = core::state().DrawCompareMode;
        // Compare mode is on just for this call and then restored. The argument is a bit set: 1
        // for the first extra lottery, 2 for the second.
        core::state().DrawCompareMode = true;
        BuildTicketHeader(int16_t((c.PlayExtraLottery1 ? 1 : 0) | (c.PlayExtraLottery2 ? 2 : 0)));
        core::state().DrawCompareMode = compare;
        for (int i = first + 1; i <= first + 3; ++i) {
            const QString line = core::state().HeadLines.at(i);
            if (line.isEmpty()) continue;
            b += drawLine(line, header) + kCrLf;
        }
    }
    if (!c.GluecksspiraleGame) {
        b += QByteArray("</PRE>") + "<U>" + kRedOn + "Gewinnquoten" + kRedOff + "</U>" + kCrLf + "<PRE>";
        // The payout history is read at the same index as the draw history, which makes both
        // records belong to the same week. If the file is closed or the record is not valid, the
        // note about missing payouts appears instead.
        d.QuoReadIndex = d.HisReadIndex;
        int16_t valid = 0;
        if (d.QuoFileOpen) ReadQuoRecord(valid, -1);
        if (valid != 0) {
            for (int n = 1; n <= std::clamp<int>(d.PayoutClassCount, 0, 7); ++n)
                b += htmlText(QStringLiteral("Klasse") + rt::Str(int32_t(n)) + QStringLiteral(": ")) +
                     htmlMoney(w.PayoutsA[n - 1]) + kCrLf;
        } else {
            b += kRedOn + "Noch keine Gewinnquoten vorhanden" + kRedOff + kCrLf;
        }
    }
    if (core::CheckExtraGamesWeek(tickets::state().ExtraLotteryStartYear,
                                  tickets::state().ExtraLotteryStartWeek) == -1) {
        // On the Glücksspirale page the lottery's name gives way to blanks of the same length, and
        // the amount is trimmed because it needs no column there.
        b += c.GluecksspiraleGame
                 ? QByteArray(QString(c.ExtraLottery1Name + QStringLiteral(": ")).size(), ' ')
                 : kCrLf + htmlText(c.ExtraLottery1Name + QStringLiteral(": "));
        // Zero means that no payout is recorded. A negative amount passes this test, and htmlMoney
        // marks it as a jackpot.
        if (c.PlayExtraLottery1 && core::state().StoredLotteryPayoutValid && w.LotteryPayout != 0)
            b += htmlText(QStringLiteral("Klasse") + QStringLiteral(" 1") + QStringLiteral(": ")) +
                 (c.GluecksspiraleGame ? htmlMoney(w.LotteryPayout).trimmed() : htmlMoney(w.LotteryPayout));
        else
            b += kRedOn + "Noch keine Gewinnquoten vorhanden" + kRedOff;
        b += kCrLf;
    }
    // Stored only after the payout read above, so the read payout is included. The week number is
    // enough as a key because the pass covers at most ten consecutive weeks, in which no number
    // repeats.
    if (saturdayPass && saturday_.size() < 10)
        saturday_[c.CurrentWeekNumber] = WeekData{w.LotteryPayout, w.Spiel77Number, w.Super6Number};
    b += kCrLf + "<a href=\"#" + QByteArray(row_.anchor) + "\">" + kBall +
         htmlText(QStringLiteral("Zurück zum Anfang")) + "</a>" + "</B>";
    b += "</PRE>";
    return b;
}

// Produces all parts of one game form, counted from 1. It changes the selected game, the index
// base and the current week, and does not restore them, so each form sets up what it needs itself.
void PageBuilder::game(int form) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    auto& t = tickets::state();
    gameLetter_ = row_.forms[form - 1];
    // A form the country does not offer under the rules in force (the Swiss Wednesday game before
    // 1997) gets nothing; its placeholders stay.
    if (form > c.GameFormCount) return;
    core::SelectGameForm(static_cast<int16_t>(form), 1);
    c.GameType = 1;
    c.SystemIndex = 1;
    // 14 is the wish; once SelectTipCountLimits has run for the selected game, its
    // MaxTipsPerTicket may lower it.
    c.GamesPerTicket = 14;
    core::SelectTipCountLimits();
    c.GamesPerTicket = std::min(c.GamesPerTicket, c.MaxTipsPerTicket);
    tickets::SetExtraLotteryStart();
    drawWord_ = core::GetDrawWord();
    plural_ = drawWord_ + QString::fromLatin1(row_.pluralEnding);
    // The game's histories; nothing is created for a game without them.
    bool weekFile = false;
    if (c.GluecksspiraleGame) {
        t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
        // The week file is opened only if it already exists, so the export leaves no empty file
        // behind.
        if (!rt::existingDataFile(t.ParFilePath).isEmpty()) {
            tickets::OpenParFile();
            tickets::InitParFile(-1);
            weekFile = t.ParFileOpen;
        }
        OpenHistoryFiles(0);
    } else {
        OpenHistoryFiles(0);
    }
    // Opening the files may have changed the flag, so it is set back to continue before the page
    // work starts.
    c.ContinueFlag = -1;
    if (!c.GluecksspiraleGame) nextDraw();
    if (shell::MainView* view = shell::mainView())
        view->SetMainCaption(true, caption(form) + QStringLiteral("  ---  ") + c.CountryName);

    // Only this pass fills saturday_. It is form 1, so it runs before the forms that read the
    // values.
    const bool saturdayPass = c.GermanStateActive && form == 1;
    const bool swissWednesday = row_.letter == 'C' && gameLetter_ == 'M';
    int block = 0;
    QString newest, oldest;
    bool oldestHadDraw = false;
    const bool history = c.GluecksspiraleGame ? weekFile : (c.DrawHistoryAvailable && d.HisFileOpen);
    if (history) {
        core::state().DrawEvaluationMode = true;
        auto& week = generation::serviceState().CurrentTicketWeek;
        week.Factor1 = week.Factor2 = 1;
        int32_t last = d.HisLastIndex, firstIndex = d.HisFirstIndex;
        if (c.GluecksspiraleGame) {
            last = t.Fend1;
            firstIndex = t.Fbeg1;
            // Week indexes count from the first week of the file in use. The Glücksspirale indexes
            // come from the week file, so the base must change with them, or each index would name
            // a wrong week.
            c.IndexBaseYear = t.WeekFileBaseYear;
            c.IndexBaseWeek = t.WeekFileBaseWeek;
        } else {
            c.IndexBaseYear = d.HisFirstYear;
            c.IndexBaseWeek = d.HisFirstWeek;
        }
        // At most ten weeks: a last index of 520 gives 511 to 520, and a history that begins at
        // 515 gives 515 to 520. If the history holds no week, the last index lies below the first
        // and the loop does not run.
        const int32_t lowest = std::max(last - 9, firstIndex);
        // Runs from the newest week back, so block 01 is the latest draw.
        for (int32_t index = last; index >= lowest; --index) {
            core::SetCurrentDrawWeek(index);
            // Follows the week change because the rules depend on the draw week, and comes before
            // the class count and the record read.
            core::SetRulesForDrawWeek(0);
            bool drawn = false;
            if (c.GluecksspiraleGame) {
                // Only a record that holds this week's draw makes a block.
                rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo);
                DrawWeekRecord r{};
                if (f && f->get(index + t.File1Offset, r)) {
                    d.CurrentDrawWeek = r;
                    // The slot may hold another week or no draw, so the marker, the week and the
                    // year must all match the current week.
                    drawn = r.DrawMarker == kDrawMarker && rt::getFixed(r.WeekText) == c.CurrentWeekDigits &&
                            rt::getFixed(r.YearText) == core::recordYearText(c.CurrentWeekYear);
                }
                // The other branch reads this flag after ReadHisRecord; that read does not take
                // place here, so it is set by hand.
                core::state().DrawPresent = drawn;
            } else {
                generation::SetWinClassCount();
                d.HisReadIndex = index;
                ReadHisRecord();
                drawn = core::state().DrawPresent;
            }
            // Noted before the skip below, because the range text depends on whether the oldest
            // visited week has a draw.
            if (index == lowest) oldestHadDraw = drawn;
            // A skipped week uses up no block number: if 520 has no draw and 519 has one, 519
            // becomes block 01.
            if (!drawn) continue;
            // Form 3 and the Glücksspirale show the extra lottery as the Saturday pass stored it
            // for the same week. This must follow the record read, which would overwrite it;
            // without a stored week the record's own values stay.
            if ((c.GameForm == 3 || c.GluecksspiraleGame) && c.GermanStateActive) {
                const auto it = saturday_.find(c.CurrentWeekNumber);
                if (it != saturday_.end()) {
                    d.CurrentDrawWeek.LotteryPayout = it->second.lotteryPayout;
                    d.CurrentDrawWeek.Spiel77Number = it->second.spiel77;
                    d.CurrentDrawWeek.Super6Number = it->second.super6;
                }
            }
            QString header;
            core::state().DrawCompareMode = false;
            printing::FormatTipHeader(header, 3);
            // The first drawn week gives the newest header and stays, while the oldest is
            // overwritten until the last drawn week remains.
            if (newest.isEmpty()) newest = header;
            oldest = header;
            ++block;
            const QByteArray nn = rt::toCp1252(rt::Format(double(block), QStringLiteral("00")));
            const QString title = QStringLiteral("Ergebnis ") + caption(form) + QStringLiteral(" für ") +
                                  drawWord_ + QStringLiteral(" ") + header;
            replace(placeholder("WEEK" + nn), weekBlock(header, saturdayPass));
            replace(contentsPlaceholder(nn), kBall + htmlText(title));
            // In the Swiss Wednesday template each block sits inside an HTML comment marked with
            // its number. Removing both marks makes the block visible, and blocks without a week
            // stay hidden.
            if (swissWednesday) {
                replace("<!--" + nn, QByteArray());
                replace(nn + "-->", QByteArray());
            }
        }
        core::state().DrawEvaluationMode = false;
        // A span from oldest to newest appears only if the oldest visited week had a draw;
        // otherwise the newest header stands alone, and without any drawn week the text is empty.
        QString range = newest;
        if (oldestHadDraw && !oldest.isEmpty())
            range = plural_ + QStringLiteral(" von ") + oldest + QStringLiteral(" bis ") + newest;
        replace(placeholder("RANGE"), htmlText(range));
    }
    // A Wednesday game without any week shows the block 00 its template may hold.
    if (swissWednesday && block == 0) {
        replace("<!--00", QByteArray());
        replace("00-->", QByteArray());
    }
}

// Sets up the country and then builds its forms in ascending order. The country number comes first
// because the game parameters are loaded for it.
void PageBuilder::run() {
    core::State& c = core::state();
    c.CountryNumber = row_.country;
    core::SetOnlineTicketMode();
    core::SetCountryGameParams();
    // The page built before this one may have ended on the Glücksspirale, so the flag is cleared
    // before the first form.
    c.GluecksspiraleGame = false;
    c.SystemIndex = 1;
    c.MainDrawWeekday = row_.weekday;
    c.DrawWeekday = c.MainDrawWeekday;
    const QDateTime now = platform::installed() && platform::get().clock ? platform::get().clock->now()
                                                                         : QDateTime::currentDateTime();
    // Qt counts Monday as 1 to Sunday as 7, while the name table begins with Sunday at 0; the
    // remainder turns 7 into 0 and leaves the other days unchanged.
    const int weekday = now.date().dayOfWeek() % 7;
    replace("#Datum#", htmlText(c.WeekdayNames[size_t(weekday)] + QStringLiteral(", den ") +
                                rt::FormatDateTime(now, QStringLiteral("dd.mm.yy, hh:mm"))));
    // Changes the template's own wording, before any block is inserted. The search text must be
    // converted too, since the umlaut is a single byte in the page.
    if (row_.letter == 'A')
        replace(rt::toCp1252(QStringLiteral(" für Ziehung")), rt::toCp1252(QStringLiteral(" für Runde")));
    // Set after the country setup, so it holds for all forms whatever SetOnlineTicketMode chose
    // above.
    c.OnlineTicketMode = true;
    const int forms = int(qstrlen(row_.forms));
    for (int form = 1; form <= forms; ++form) game(form);
}

}  // namespace

// Resolves the three folders and checks them in the order templates, web, copy. Only the first one
// missing is reported, quoted as it is set rather than as resolved; an empty error means that all
// three exist.
HtmlFolders htmlFolders() {
    namespace keys = platform::keys;
    HtmlFolders f;
    const QString templates = settingFolder(keys::HtmlTemplateFolder, QStringLiteral("HTML\\VORLAGEN"));
    const QString web = settingFolder(keys::HtmlWebFolder, QStringLiteral("HTML\\WEB"));
    // Without a setting of its own the copy folder is the web folder as set, not the built-in
    // default.
    const QString copy = settingFolder(keys::HtmlCopyFolder, web);
    f.templates = folderOnDisk(templates);
    f.web = folderOnDisk(web);
    f.copy = folderOnDisk(copy);
    if (f.templates.isEmpty() || !QFileInfo(f.templates).isDir())
        f.error =
            QStringLiteral("Der Vorlagen-Ordner '") + templates + QStringLiteral("' ist nicht vorhanden!");
    else if (f.web.isEmpty() || !QFileInfo(f.web).isDir())
        f.error = QStringLiteral("Der Web-Ordner '") + web + QStringLiteral("' ist nicht vorhanden!");
    else if (f.copy.isEmpty() || !QFileInfo(f.copy).isDir())
        f.error = QStringLiteral("Der Kopie-Ordner '") + copy + QStringLiteral("' ist nicht vorhanden!");
    return f;
}

QByteArray htmlText(const QString& text) {
    // Escapes the markup characters but keeps blanks, on which the column alignment in
    // preformatted blocks relies.
    return rt::toCp1252(text.toHtmlEscaped());
}

// Takes tenths of the currency unit: 123456 stands for 12345.6 units and is shown with two
// decimals, right-aligned to 13 places. The same amount negative is shown without its sign, in red
// and followed by "Jackpot".
QByteArray htmlMoney(int64_t tenths) {
    const double units = double(tenths < 0 ? -tenths : tenths) / 10.0;
    const QByteArray amount = htmlText(rt::Format(units, QStringLiteral("#,###.00")).rightJustified(13) +
                                       QStringLiteral(" ") + core::state().CurrencyName);
    if (tenths >= 0) return amount;
    return kRedOn + amount + " Jackpot" + kRedOff;
}

// Cuts the first ignored section out, both marks included: A, start mark, B, end mark, C becomes
// AC. If either mark is missing, the header is returned whole.
QByteArray headerPart(const QByteArray& header) {
    const qsizetype start = header.indexOf("<!Ignore Start>");
    if (start < 0) return header;
    const qsizetype end = header.indexOf("<!Ignore End>", start);
    if (end < 0) return header;
    return header.left(start) + header.mid(end + qsizetype(qstrlen("<!Ignore End>")));
}

// Index 0 builds all three pages and 1 to 3 a single one. A missing folder ends the export before
// any page is touched; a problem with one page is reported and the next country follows.
void ExportHtmlResults(int16_t index) {
    const HtmlFolders folders = htmlFolders();
    if (!folders.error.isEmpty()) {
        showError(folders.error, QStringLiteral("Bitte die Ordner der HTML-Formulare einstellen."));
        return;
    }
    const QString site = folders.web + QStringLiteral("/BrenvikSystems");
    QByteArray header;
    QByteArray footer;
    // Header and footer are optional: if one cannot be read, its marker simply stays in the page.
    const bool haveHeader = readWhole(rt::resolvePath(QStringLiteral("KAVENDO\\HEADER.HTM"), site), header);
    const bool haveFooter = readWhole(rt::resolvePath(QStringLiteral("KAVENDO\\FOOTER.HTM"), site), footer);
    if (haveHeader) header = headerPart(header);
    // Saved before the loop because building a page moves the current week, and all countries must
    // start from the same one.
    const int16_t startYear = core::state().CurrentWeekYear, startWeek = core::state().CurrentWeekNumber;
    for (int r = 0; r < 3; ++r) {
        if (index != 0 && index != r + 1) continue;
        const CountryRow& row = kRows[r];
        const QString name = QString(QChar::fromLatin1(row.letter)) + QStringLiteral("RESULTS.HTM");
        // The template first: without it the old page and its copy stay as they are.
        QByteArray page;
        const QString templatePath = rt::resolvePath(name, folders.templates);
        if (!readWhole(templatePath, page)) {
            showError(QStringLiteral("Die Vorlage '") + name + QStringLiteral("' kann nicht gelesen werden!"),
                      QStringLiteral("Die Seite '") + name + QStringLiteral("' bleibt unverändert."));
            continue;
        }
        PageBuilder(row, page, startYear, startWeek).run();
        // Inserted only if the page does not hold the same header already, so a template with the
        // header built in does not get it twice.
        if (haveHeader && !header.isEmpty() && !page.contains(header)) page.replace(kHeaderMarker, header);
        if (haveFooter && !footer.isEmpty() && !page.contains(footer)) page.replace(kFooterMarker, footer);
        const QString target = rt::resolvePath(QStringLiteral("KAVENSRV\\") + name, site);
        const QString copy = rt::resolvePath(name, folders.copy);
        if (!writePage(target, page))
            showError(QStringLiteral("Die Seite '") + QDir::toNativeSeparators(target) +
                      QStringLiteral("' kann nicht geschrieben werden!"));
        // Tried even if the first write failed, and left out when both paths are the same, so one
        // file is not written twice.
        if (copy != target && !writePage(copy, page))
            showError(QStringLiteral("Die Kopie '") + QDir::toNativeSeparators(copy) +
                      QStringLiteral("' kann nicht geschrieben werden!"));
    }
    shell::EndProgram();
}

}  // namespace numaris::draws
