/*
 * Writes what a ticket's folder holds for each game form: the generated games with their week
 * ranges, the standard games, and whether own systems exist. ListTicketContents sets the current
 * game in the core state to one form and play type after another, because the file and format
 * helpers read it there, and KeptGame puts the caller's game back at the end. LineBuilder collects
 * and wraps the segments, writeOrAdd sends the lines to the output or into a message, and
 * DrawColouredSegments draws the names again in colour on the screen.
 */
#include "tickets/ticket_contents.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

namespace numaris::tickets {

namespace {

// The constructor copies the current game from the core state and restore writes it back. Values
// derived from the game are not kept, so they must be worked out again after restore.
struct KeptGame {
    QString range, typeCode, letter;
    int16_t type, form, drawWeekday;
    KeptGame() {
        const auto& c = core::state();
        range = c.NumberRange;
        typeCode = c.GameTypeCode;
        letter = c.GameFormLetter;
        type = c.GameType;
        form = c.GameForm;
        drawWeekday = c.DrawWeekday;
    }
    void restore() const {
        auto& c = core::state();
        c.NumberRange = range;
        c.GameTypeCode = typeCode;
        c.GameFormLetter = letter;
        c.GameType = type;
        c.GameForm = form;
        c.DrawWeekday = drawWeekday;
    }
};

// "ww/yy" of a slot text (week and year, two characters each); "**/**" for an open end.
QString slotWeekShown(const QString& text) {
    if (text.trimmed() == QStringLiteral("****")) return QStringLiteral("**/**");
    // Blanks count as zeros, so the slot text " 524" is shown as "05/24".
    QString s = text.left(4).leftJustified(4, QLatin1Char(' '));
    s.replace(QLatin1Char(' '), QLatin1Char('0'));
    return s.left(2) + QLatin1Char('/') + s.mid(2, 2);
}

// A range has ended when its last week lies before the draw week of the program start.
bool rangeEnded(const QString& lastText) {
    const auto& c = core::state();
    if (lastText.trimmed() == QStringLiteral("****")) return false;
    QString s = lastText.left(4);
    s.replace(QLatin1Char(' '), QLatin1Char('0'));
    int16_t year = 0;
    // A year that cannot be read counts as not ended, so a damaged text does not mark a range as
    // over.
    if (!core::yearOfRecordText(s.mid(2, 2), year)) return false;
    const int week = s.left(2).toInt();
    // Within the current year both sides are compared as year times 100 plus week: last week 10/24
    // gives 2410, a start in 12/24 gives 2412, so the range has ended. A range that ends in the
    // start week itself is still running. For other years the year alone decides.
    if (year == c.CurrentWeekYear) {
        int16_t startYear = 0;
        core::yearOfRecordText(c.StartDrawYearText.right(2), startYear);
        const int startWeek = c.StartDrawWeekText.trimmed().toInt();
        return int32_t(year % 100) * 100 + week < int32_t(startYear % 100) * 100 + startWeek;
    }
    return year < c.CurrentWeekYear;
}

QString rightAligned(const QString& text, int width) {
    // A text longer than the width comes back uncut, so the column then shifts instead of losing
    // letters.
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// One line under construction with its wrapping: a segment that does not fit goes on a new line
// that starts with blanks up to the separator and the separator.
struct LineBuilder {
    QString sep;
    int indent = 0;  // columns before the separator
    int lead = 7;    // blanks the written line starts with (none in a message)
    int maxWidth = 0;
    QString text;
    // Counts over all lines, not just the current one. The first segment therefore gets no comma
    // and is never wrapped, however long it is.
    int segments = 0;
    QStringList done;  // full lines before the current one
    // Filled by the caller for the screen only: positions[k] is the column at which names[k]
    // starts, so both must grow together.
    std::vector<int16_t> positions;
    QStringList names;
    void start(const QString& label, const QString& separator, int width, int leading) {
        sep = separator;
        indent = width;
        lead = leading;
        text = label + separator;
    }
    // Appends a segment; returns the column where it starts on the written line.
    int append(const QString& segment) {
        // The comma and blank count towards the width: lead 7, a text of 60 and a segment of 15
        // make 7 + 60 + 17 = 84, which goes on a new line when maxWidth is 80. The full line then
        // keeps a comma at its end.
        const QString add = segments > 0 ? QStringLiteral(", ") + segment : segment;
        if (segments > 0 && lead + text.size() + add.size() > maxWidth) {
            done << text + QLatin1Char(',');
            text = QString(indent, QLatin1Char(' ')) + sep + segment;
        } else {
            text += add;
        }
        ++segments;
        // With lead 7, a label of 14 and a separator of 3 columns the first segment starts at
        // column 24, and so does one that opens a wrapped line.
        return lead + static_cast<int>(text.size() - segment.size());
    }
};

void writeOrAdd(const QString& prefix, const QString& line, bool messageMode, int16_t& lineCount) {
    auto& c = core::state();
    auto& sh = shell::state();
    if (messageMode) {
        // lineCount grows in message mode only, and the first line lands in entry 3, so the
        // entries below stay as the caller filled them. The prefix is dropped there.
        ++lineCount;
        c.MessageLines[lineCount + 2] = line;
        return;
    }
    shell::PrintLine(sh.OutputLine, 0, prefix + line);
}

bool ownSystemsExist(const QString& folder) {
    // The ticket's folder is searched for all four patterns, the common data folder for the last
    // one only. An empty folder name skips the first search.
    const QString path = rt::resolvePath(folder);
    if (!path.isEmpty() && !folder.isEmpty()) {
        for (const QString& p : {QStringLiteral("*.DA*"), QStringLiteral("*.SP*"), QStringLiteral("*.EZ*"),
                                 QStringLiteral("EZ*.?_?")})
            if (!rt::listFiles(path, p).isEmpty()) return true;
    }
    return !rt::listFiles(rt::dataFolder(), QStringLiteral("EZ*.?_?")).isEmpty();
}

}  // namespace

QString FormatPlayFormText(int32_t games, int16_t systemCode, int16_t systemNumber, int16_t withRunWeeks) {
    const auto& c = core::state();
    QString text = systems::GetSpielformName(c.GameType, false).trimmed();
    // Type 1 and the Glücksspirale type show the bare name. Kombi-Plus adds the system code with
    // two digits, 7 as "07", and the other types add the system number, so each call uses at most
    // one of the two arguments.
    if (c.GameType >= 2 && !(c.GluecksspiraleTypeIndex != 0 && c.GameType == c.GluecksspiraleTypeIndex)) {
        if (c.KombiPlusTypeIndex != 0 && c.GameType == c.KombiPlusTypeIndex)
            text += QLatin1Char(' ') + QStringLiteral("%1").arg(systemCode, 2, 10, QLatin1Char('0'));
        else
            text += rt::Str(systemNumber);
    }
    if (games > 0) text += QStringLiteral(" (") + QString::number(games) + QLatin1Char(')');
    if (withRunWeeks != 0) {
        // The run weeks come from the shared state and not from an argument, so the standard game
        // must have been read before. With 12 games the text ends in " (12) [5]" for 5 weeks and
        // in " (12) [*]" for 0 or less.
        const int16_t runs = state().StandardRunWeeks;
        text += QStringLiteral(" [") + (runs <= 0 ? QStringLiteral("*") : QString::number(runs)) +
                QLatin1Char(']');
    }
    return text;
}

void DrawColouredSegments(int32_t colour, const std::vector<int16_t>& positions, const QStringList& texts) {
    auto& sh = shell::state();
    if (sh.PrinterOutput || !sh.OutputDevice) return;
    shell::SetOutputForeColor(colour);
    for (size_t k = 0; k < positions.size() && k < static_cast<size_t>(texts.size()); ++k) {
        // The row comes from OutputLine as PrintLine left it, so the call must follow the written
        // line before another one is printed. Column 24 with a CharWidth of 8 gives x = 192.
        sh.OutputDevice->setCurrentY(double(sh.OutputLine - 1) * sh.LineHeight);
        sh.OutputDevice->setCurrentX(double(positions[k]) * sh.CharWidth);
        sh.OutputDevice->print(texts[static_cast<qsizetype>(k)], false);
    }
    shell::SetOutputForeColor(core::state().SurfaceForeColor);
}

// Goes through the forms, and in each first through the play types with generated games, then
// through the standard-game files. currentFormOnly limits it to the caller's form and allGameTypes
// 0 to the caller's play type, which also leaves the standard games unread. lineCount returns the
// number of message lines and stays 0 for direct output.
void ListTicketContents(int16_t currentFormOnly, int16_t /*selectMode*/, int16_t messageMode,
                        int16_t& lineCount, int16_t allGameTypes) {
    auto& c = core::state();
    auto& sh = shell::state();
    State& t = state();
    const KeptGame kept;
    const bool message = messageMode != 0;
    const bool printer = sh.PrinterOutput;
    // A message gets 10 columns less than the output, 70 of 80, but no line is planned below 20.
    const int maxWidth = std::max<int>(20, sh.OutputColumns - (message ? 10 : 0));
    lineCount = 0;
    const QString folder = ticketFolderOf(static_cast<int32_t>(core::state().TicketCount));

    // Label and separator.
    int width = 14;
    // For a single form its name alone sets the label width. Otherwise the longest caption counts,
    // less one column for the "&" that StripAccessKeys removes later.
    if (currentFormOnly != 0) {
        width = static_cast<int>(c.GameFormName.size());
    } else {
        for (int f = 1; f <= c.GameFormCount && f < 5; ++f)
            width =
                std::max<int>(width, static_cast<int>(c.GameFormCaptions[static_cast<size_t>(f)].size()) - 1);
    }
    const QString sep = (currentFormOnly != 0 || c.CountryNumber == core::kCountryAustria)
                            ? QStringLiteral("  ---  ")
                            : QStringLiteral(" | ");
    int lastForm = c.GameFormCount;
    // A syndicate command under a German state stops at form 3, so the Spirale form 4 is left out.
    if (core::state().SyndicateCommand && c.GermanStateActive) lastForm = std::min<int>(lastForm, 3);
    const int firstForm = currentFormOnly != 0 ? kept.form : 1;
    if (currentFormOnly != 0) lastForm = kept.form;

    bool aborted = false;
    // The bounds 1 to 4 also hold for the caller's own form, so another value there gives no pass
    // instead of an index outside the form tables.
    for (int form = firstForm; form <= lastForm && form >= 1 && form < 5 && !aborted; ++form) {
        c.GameForm = static_cast<int16_t>(form);
        const bool spirale = form == 4 && c.GermanStateActive;
        c.NumberRange = c.GameFormRanges[static_cast<size_t>(form)];
        int16_t weekday = c.MainDrawWeekday;
        if (form == 2 || (form == 4 && c.PolandOrEuroActive)) weekday = 3;
        if (currentFormOnly != 0) weekday = kept.drawWeekday;
        c.DrawWeekday = weekday;
        c.GameFormLetter = c.WeekdayNames[static_cast<size_t>(std::clamp<int>(weekday, 0, 7))].left(1);
        QString label = currentFormOnly != 0
                            ? c.GameFormName
                            : shell::StripAccessKeys(c.GameFormCaptions[static_cast<size_t>(form)]);
        label = rightAligned(label.toUpper(), width);

        LineBuilder stored;
        stored.maxWidth = maxWidth;
        // The lead of 7 matches the 7 columns of the prefix written before each line; if one
        // changes without the other, the coloured names miss their places.
        stored.start(label, sep, width, message ? 0 : 7);
        LineBuilder standard;
        standard.maxWidth = maxWidth;
        standard.start(rightAligned(QStringLiteral("Standardspiele"), width), sep, width, message ? 0 : 7);
        bool anyEnded = false, anyRunning = false, anyStandard = false;
        std::vector<std::pair<int, QString>> endedSegments;

        std::vector<int16_t> types;
        if (spirale)
            types.push_back(c.GluecksspiraleTypeIndex);
        else if (allGameTypes != 0)
            for (int16_t ty = 1; ty <= c.GameTypeCount; ++ty) types.push_back(ty);
        else
            types.push_back(kept.type);
        for (int16_t type : types) {
            if (c.KombiPlusTypeIndex != 0 && type == c.KombiPlusTypeIndex &&
                !core::IsGameTypeOpen(c.GameForm))
                continue;
            c.GameType = type;
            if (type >= 0 && type < static_cast<int16_t>(c.GameTypeCodeList.size()))
                c.GameTypeCode = c.GameTypeCodeList[static_cast<size_t>(type)];
            // The count is asked only for system types when all types are listed. Type 1 and the
            // Spirale keep the 1 and are looked up directly, while a count of 0 skips the type.
            int16_t used = 1;
            if (allGameTypes != 0 && type >= 2 && !spirale) {
                CountStoredGameForms(c.NumberRange, used);
                systems::SetSpielformSystem();
            }
            core::SelectTipCountLimits();
            if (used == 0) continue;
            QString first, last;
            int16_t marker = 0, value = 0;
            GetGameFormFileName(first, last, marker, c.GameTypeCode, weekday, c.NumberRange, value);
            // Without a valid marker or a first week nothing is stored for this type. A blank last
            // week means a range of one week, shown as "05/24" and not as "05/24-05/24".
            if (marker != kValidMarker || first.trimmed().isEmpty()) continue;
            if (last.trimmed().isEmpty()) last = first;
            const bool ended = rangeEnded(last);
            if (ended)
                anyEnded = true;
            else
                anyRunning = true;
            QString segment;
            if (!spirale) {
                // A negative value leaves no system number to show, so the bare type code stands
                // in. value is passed as code and as number because FormatPlayFormText picks by
                // type.
                if (value < 0 && type >= 2)
                    segment = c.GameTypeCode.trimmed() + QLatin1Char(' ');
                else
                    segment = FormatPlayFormText(c.GamesPerTicket, value, value, 0) + QLatin1Char(' ');
            }
            const QString shownFirst = slotWeekShown(first), shownLast = slotWeekShown(last);
            QString range = shownFirst;
            if (shownLast != shownFirst) range += QLatin1Char('-') + shownLast;
            QString nameText = segment.trimmed();
            QString rangeText = range;
            if (ended && printer) {
                QString on, off;
                shell::GetInlineBoldCodes(on, off);
                rangeText = on + range + off;
            }
            const int at = stored.append(segment + rangeText);
            if (!message && !printer) {
                // Only the name is coloured, so the game count from " (" on is cut off. The ended
                // range starts right behind the segment: column 24 plus 9 characters gives 33.
                const int cut = nameText.indexOf(QStringLiteral(" ("));
                stored.positions.push_back(static_cast<int16_t>(at));
                stored.names << (cut >= 0 ? nameText.left(cut) : nameText);
                if (ended) endedSegments.emplace_back(at + static_cast<int>(segment.size()), range);
            }
        }

        // Standard games.
        if (allGameTypes != 0 && !core::state().SyndicateCommand && !spirale && !t.NumberFileOpen) {
            const bool keptStd = core::state().StandardGameMode,
                       keptPref = core::state().PreferredNumbersMode;
            core::state().StandardGameMode = core::state().PreferredNumbersMode = false;
            const QString keptName = t.CurrentFileName;
            for (int16_t type = 1; type <= c.GameTypeCount; ++type) {
                if (c.KombiPlusTypeIndex != 0 && type == c.KombiPlusTypeIndex &&
                    !core::IsGameTypeOpen(c.GameForm))
                    continue;
                c.GameType = type;
                c.GameTypeCode = c.GameTypeCodeList[static_cast<size_t>(type)];
                // Type and system tables must be set before the path is built, since
                // GetTicketFilePath is given nothing but the folder.
                systems::SetSpielformSystem();
                t.CurrentFileName = GetTicketFilePath(folder);
                OpenNumberFile(-1);
                if (t.NumberFileOpen && core::state().LastFileLength > 0) {
                    // Type 1 has one record, a system type one for each system. SystemIndex and
                    // CurrentIndex move together, so that the record read and the system named
                    // belong to each other.
                    const int16_t count = type == 1 ? int16_t(1) : c.SystemCount;
                    const int16_t keptIndex = c.SystemIndex;
                    for (int16_t index = 1; index <= count; ++index) {
                        c.SystemIndex = index;
                        t.CurrentIndex = index;
                        ReadStandardGame(c.MaxTipsPerTicket);
                        if (t.NumberFileEntries <= 0) continue;
                        c.GamesPerTicket = t.NumberFileEntries;
                        const auto& sys = systems::state();
                        const size_t i = static_cast<size_t>(index);
                        const QString seg = FormatPlayFormText(
                            t.NumberFileEntries,
                            i < sys.SystemCodeTable.size() ? sys.SystemCodeTable[i] : int16_t(0),
                            i < sys.SystemNumberTable.size() ? sys.SystemNumberTable[i] : int16_t(0), -1);
                        const int at = standard.append(seg);
                        anyStandard = true;
                        if (!message && !printer) {
                            const int cut = seg.indexOf(QStringLiteral(" ("));
                            standard.positions.push_back(static_cast<int16_t>(at));
                            standard.names << (cut >= 0 ? seg.left(cut) : seg);
                        }
                    }
                    c.SystemIndex = keptIndex;
                }
                CloseNumberFile(t.CurrentFileName, 0);
            }
            t.CurrentFileName = keptName;
            core::state().StandardGameMode = keptStd;
            core::state().PreferredNumbersMode = keptPref;
        }

        const QString noGames = spirale ? QStringLiteral("*** Keine generierten Spielscheine ***")
                                        : QStringLiteral("*** Keine generierten Spiele ***");
        // In a message an empty form gets this text only for command 6001 with standard games
        // present. The append raises segments to 1, which the message branch below tests.
        if (stored.segments == 0 && (!message || (core::state().CommandId == 6001 && anyStandard)))
            stored.append(noGames);
        // anyStandard stays false here, so this text reaches the direct output but no message.
        if (!anyStandard) standard.append(QStringLiteral("*** Keine Standardspiele ***"));

        if (!message) {
            QString prefix = QStringLiteral("    ");
            if (printer && anyEnded) {
                QString on, off;
                shell::GetInlineBoldCodes(on, off);
                prefix += on + QStringLiteral("-->") + off;
            } else {
                prefix += QStringLiteral("   ");
            }
            for (const QString& l : stored.done) writeOrAdd(prefix, l, false, lineCount);
            writeOrAdd(stored.done.isEmpty() ? prefix : QStringLiteral("       "), stored.text, false,
                       lineCount);
            // A stop leaves both loops by break, so the own-systems line is dropped but the
            // caller's game is still put back below.
            if (c.ContinueFlag != -1) {
                aborted = true;
                break;
            }
            if (!printer) {
                DrawColouredSegments(c.DrawNumberColor, stored.positions, stored.names);
                // Ended ranges are drawn again as separate output lines in the highlight colour.
                // The row is clamped because the coordinate has 16 bits.
                for (const auto& [col, text] : endedSegments)
                    shell::AddOutputLine(text, static_cast<int16_t>(col * sh.CharWidth),
                                         static_cast<int16_t>(std::clamp<int32_t>(
                                             int32_t(sh.OutputLine - 1) * sh.LineHeight, 0, 32767)),
                                         false, c.HighlightColor);
                if (!endedSegments.empty()) {
                    core::state().BlinkPhase = -1;
                    shell::DrawOutputLine(core::state().OutputLineCount, true, false);
                }
            }
            if (!spirale && !core::state().SyndicateCommand) {
                for (const QString& l : standard.done)
                    writeOrAdd(QStringLiteral("       "), l, false, lineCount);
                writeOrAdd(QStringLiteral("       "), standard.text, false, lineCount);
                if (c.ContinueFlag != -1) {
                    aborted = true;
                    break;
                }
                if (!printer) DrawColouredSegments(c.TipNumberColor, standard.positions, standard.names);
            }
        } else {
            // A message leaves out a form whose ranges have all ended; command 6001 shows it all
            // the same.
            if ((core::state().CommandId == 6001 || anyRunning) && stored.segments > 0) {
                for (const QString& l : stored.done) writeOrAdd(QString(), l, true, lineCount);
                writeOrAdd(QString(), stored.text, true, lineCount);
            }
            if (anyStandard) {
                for (const QString& l : standard.done) writeOrAdd(QString(), l, true, lineCount);
                writeOrAdd(QString(), standard.text, true, lineCount);
            }
        }
    }

    if (!aborted) {
        const bool own = ownSystemsExist(folder);
        const QString line =
            rightAligned(QStringLiteral(" EIGENE SYSTEME"), width) + sep + QStringLiteral("*** ") +
            (own ? QStringLiteral("V") : QStringLiteral("Nicht v")) + QStringLiteral("orhanden ***");
        // The direct output names own systems in either case, whereas a message for command 6003
        // drops the line when there are none.
        if (!message)
            writeOrAdd(QStringLiteral("       "), line, false, lineCount);
        else if (!(core::state().CommandId == 6003 && !own))
            writeOrAdd(QString(), line, true, lineCount);
    }
    // The order matters: the game must be back before the system tables and then the tip limits
    // are worked out from it, or they would belong to the last form listed.
    kept.restore();
    systems::SetSpielformSystem();
    core::SelectTipCountLimits();
}

}  // namespace numaris::tickets
