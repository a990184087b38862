/*
 * Prints the rows, selection numbers or lottery numbers of the current system on the printer or
 * the screen. SetOutputOptions and LayoutOutputOptions prepare the box for choosing the output;
 * RunListOutput then reads the choice into shared flags and starts ListSystemRows. That method
 * picks what to list from the edit mode, builds title and head lines and prints entry by entry,
 * with the shell handling passes, pages and aborts. ContinueFlag is the common signal: -1 means go
 * on, and other values end the output.
 */
#include "systems/system_listing.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/dialog_controls.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/companions.h"
#include "systems/halvo_files.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_rows.h"

namespace numaris::systems {

using core::ControlProp;

void SetOutputOptions(core::DialogControls& form) {
    // Set to -1 beforehand so that the check below shows whether the call supplied any captions.
    core::state().OptionCount = -1;
    shell::SetStatisticsOptionTexts(false);
    // Where the table of options stays empty (Poland, Euro-Lotto) the two outputs keep their names.
    const bool named = core::state().OptionCount >= 1;
    const QString fixed[2] = {QStringLiteral("Ausgabe auf &Drucker"),
                              QStringLiteral("Ausgabe auf Bildschi&rm")};
    form.setCaption(QStringLiteral("OptionExplain"),
                    QStringLiteral("Nach Auswahl des Ausgabe- gerätes 'Ok' anklicken."));
    for (int i = 0; i < 2; ++i) {
        const QString o = core::indexed(QStringLiteral("OutputOption"), i);
        form.setCaption(o, named ? core::state().OptionCaptions.at(i) : fixed[i]);
        form.set(o, ControlProp::Visible, true);
        // The screen is preselected.
        form.set(o, ControlProp::Value, i == 1 ? -1 : 0);
    }
}

void LayoutOutputOptions(core::DialogControls& form) {
    auto get = [&](const char* c, ControlProp p) { return form.get(QString::fromLatin1(c), p).toInt(); };
    const int width = get("OptionFrame", ControlProp::Width);
    const int height = get("OptionFrame", ControlProp::Height);
    // Places the box left of the button with a gap of 2.5 % of its width: button at 3000 and width
    // 1000 give 1975.
    form.set(QStringLiteral("OptionFrame"), ControlProp::Left,
             int(get("ListButton", ControlProp::Left) - 1.025 * width));
    // Centres the box on the button's height: button top 500 and height 300 with a box 900 high
    // give 200.
    form.set(QStringLiteral("OptionFrame"), ControlProp::Top,
             get("ListButton", ControlProp::Top) - (height - get("ListButton", ControlProp::Height)) / 2);
    form.set(QStringLiteral("OptionFrame"), ControlProp::Visible, true);
}

void TakeListOutputOptions(core::DialogControls& form) {
    auto& c = core::state();
    form.set(QStringLiteral("OptionFrame"), ControlProp::Visible, false);
    core::state().PrinterRequested =
        form.get(core::indexed(QStringLiteral("OutputOption"), 0), ControlProp::Value).toInt() != 0;
    // With neither option chosen the screen is used, so there is always an output.
    core::state().ScreenOutput =
        form.get(core::indexed(QStringLiteral("OutputOption"), 1), ControlProp::Value).toInt() != 0 ||
        !core::state().PrinterRequested;
    if (core::state().PrinterRequested && core::CheckSystemName() != -1) c.ListRequest = true;
}

// The choice is read before the form is touched; with printer output alone the form stays visible.
void RunListOutput(core::DialogControls& form) {
    TakeListOutputOptions(form);
    if (core::state().ScreenOutput) form.set(QString(), ControlProp::Visible, false);
    ListSystemRows();
}

void ListSystemRows() {
    auto& c = core::state();
    auto& y = state();
    auto& sh = shell::state();
    // The sum display may be switched on for this listing alone; both exits put the old value
    // back.
    const bool keptHalvo = c.HalvoSystemActive;
    // Lottery numbers take precedence over selection numbers, and rows are the default.
    enum class Mode {
        Lottery,
        Selection,
        Rows
    } mode = y.LosEditMode         ? Mode::Lottery
             : y.SelectionEditMode ? Mode::Selection
                                   : Mode::Rows;
    int64_t count = 0, length = 0;
    QString unit, subject;
    int16_t heads = 1;
    if (mode == Mode::Lottery) {
        count = core::state().TicketCount;
        unit = QStringLiteral(" Schein");
        core::state().HeadLines[2] = QString();
        // The blanks match the width of the number and its ": " in front of each entry, so the
        // name stands above its column.
        core::state().HeadLines[3] = QString(y.CountDigitCount + 2, u' ') + c.ExtraLotteryName;
        subject = QStringLiteral("Losnummern ") + c.ExtraLotteryName;
        length = y.LosFileLength;
        heads = 3;
    } else if (mode == Mode::Selection) {
        count = 1;
        subject = QStringLiteral("Auswahl-Zahlen");
    } else {
        count = y.SystemRowCount;
        unit = QStringLiteral(" Spiel");
        subject = y.ReadySystemEditMode ? QStringLiteral("Spiele") : QStringLiteral("Auswahlspiele");
        length = y.SystemFileLength;
        if (!c.HalvoSystemActive && c.SystemName.contains(QLatin1String("00-HALVO"))) {
            c.HalvoSystemActive = true;
            AccessValueFile(0);
        }
        if (c.HalvoSystemActive) {
            core::state().HeadLines[2] = QStringLiteral("Unterer Grenzwert ") +
                                         rt::Format(double(y.HalvoLowerLimit), QStringLiteral("#,##0")) +
                                         QStringLiteral(", Oberer Grenzwert ") +
                                         rt::Format(double(y.HalvoUpperLimit), QStringLiteral("#,##0"));
            heads = 2;
        }
    }
    QString title = subject + QStringLiteral(" für System '") + c.SystemName + u'\'';
    if (mode != Mode::Selection) {
        // A count of 1 gives "1 Spiel", others, 0 included, the plural "Spiele".
        title += QStringLiteral(" (") + rt::Format(double(count), QStringLiteral("#,##0")) + unit +
                 (count != 1 ? QStringLiteral("e") : QString()) + u')';
        CheckListNotEmpty(length, count);
        // Nothing to list: the flags go back to "go on", whereas a finished listing returns with
        // ContinueFlag 0.
        if (c.ContinueFlag == 0) {
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            c.HalvoSystemActive = keptHalvo;
            return;
        }
    }
    // From 26 numbers on a row is split over two lines, the first taking the odd one: 27 become 14
    // and 13.
    const int lines = c.NumbersPerTip >= 26 ? 2 : 1;
    const int perLine = lines == 1 ? c.NumbersPerTip : c.NumbersPerTip / 2 + (c.NumbersPerTip % 2);
    const QString keptHead = core::state().HeadLines[1];
    core::state().HeadLines[1] = title;
    sh.RunFirstIndex = 1;
    // The loop index has 32 bits, so a larger count is capped.
    sh.RunLastIndex = int32_t(std::min<int64_t>(count, INT32_MAX));
    SetCountFormats(count);
    const int16_t keptLineCount = c.LineCount;
    int16_t pass = 0, reset = -1;
    std::array<int16_t, 50> row{};
    // The loop does not advance pass itself; it is handed to BeginListOutput and FinishListOutput.
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (c.ContinueFlag != -1) break;
        c.LineCount = heads;
        sh.FirstPagePending = true;
        // Entries per page, at least one: 60 lines hold 30 rows of two lines.
        sh.PageLineCount = int16_t(std::max(1, core::state().PageLastLine / lines));
        bool ended = false;
        for (sh.LoopIndex = sh.RunFirstIndex; !ended && sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
            const int32_t i = sh.LoopIndex;
            shell::CheckUserAbort();
            if (c.ContinueFlag != -1) break;
            c.SkipNextEvent = false;
            if (sh.CurrentLine + lines > core::state().PageLastLine || sh.FirstPagePending) {
                // On the screen and for the first page a line past the page end is passed,
                // otherwise the line the row would reach.
                int16_t line =
                    int16_t(c.ScreenDeviceActive || sh.FirstPagePending ? core::state().PageLastLine + 1
                                                                        : sh.CurrentLine + lines);
                int16_t cnt = c.LineCount;
                int16_t withHeads = -1;
                shell::CheckNewPage(line, core::state().HeadLines, cnt, withHeads);
                if (c.ContinueFlag != -1) break;
            }
            // Set during the page check, this passes over the current row without printing it.
            if (c.SkipNextEvent) {
                c.SkipNextEvent = false;
                continue;
            }
            // ReadLosRecord gets no index, so the record number is set before it is called.
            y.LosRecordNo = i;
            QString text;
            bool invalid = false;
            const QString number = rt::Format(
                rt::Format(double(i), c.FieldFormat.isEmpty() ? QStringLiteral("#") : c.FieldFormat),
                y.CountTextFormat);
            const QString prefix = number + QStringLiteral(": ");
            if (mode == Mode::Lottery) {
                QString record, s77, s6;
                ReadLosRecord(s77, s6);
                text = s77 + u',' + s6;
            } else {
                if (mode == Mode::Selection) {
                    std::copy_n(c.CurrentRow.begin(), std::min(c.CurrentRow.size(), row.size()), row.begin());
                } else {
                    // Cleared so that numbers of the previous row cannot remain after a short or
                    // failed read.
                    row.fill(0);
                    int16_t ok = 0;
                    QString bad;
                    int32_t index = i;
                    ReadSystemRow(std::span<int16_t>(row), index, ok, bad, 0);
                    invalid = ok == 0;
                }
                PrintRowNumbers(std::span<const int16_t>(row), perLine, text, lines, prefix);
                // Split rows are finished here, as PrintRowNumbers received the prefix and line
                // count; sum and highlight apply to single-line rows.
                if (lines > 1) continue;
                // Adds the value of each number and the total: values 10 and 25 appear as " ( 10+
                // 25=35)". A number outside the table counts as 0.
                if (c.HalvoSystemActive && mode == Mode::Rows) {
                    QString values;
                    int32_t sum = 0;
                    for (int k = 1; k <= c.NumbersPerTip && k < int(row.size()); ++k) {
                        const int n = row[size_t(k)];
                        const int v =
                            n >= 0 && size_t(n) < y.BankNumbers.size() ? y.BankNumbers[size_t(n)] : 0;
                        if (!values.isEmpty()) values += u'+';
                        values +=
                            rt::Format(rt::Format(double(v), QStringLiteral("##0")), QStringLiteral("@@@"));
                        sum += v;
                    }
                    text += QStringLiteral(" (") + values + u'=' +
                            rt::Format(double(sum), QStringLiteral("#,##0")) + u')';
                }
            }
            QString out = prefix + text;
            if (c.ScreenDeviceActive && mode != Mode::Selection) out += QStringLiteral("  ");
            // Marks the current game and rows that could not be read, on the screen only; the
            // normal colour is set again right after printing.
            const bool highlight = c.ScreenDeviceActive && mode != Mode::Selection &&
                                   (i == y.CurrentGame || (invalid && mode == Mode::Rows));
            if (highlight) shell::SetOutputForeColor(c.HighlightColor);
            shell::PrintLine(sh.OutputLine, sh.OutputColumnX, out);
            if (highlight) shell::SetOutputForeColor(c.SurfaceForeColor);
            sh.CurrentLine = sh.OutputLine;
            ended = c.ContinueFlag != -1;
            if (mode == Mode::Selection) break;
        }
        // Also reached after an abort, since the breaks above leave just the row loop.
        shell::FinishListOutput(pass, -1);
    }
    shell::SetWideOutput(0);
    core::state().HeadLines[1] = keptHead;
    c.LineCount = keptLineCount;
    // The listed page goes: the grid comes back over an empty window.
    shell::ClearOutputBox();
    shell::RestoreStatusPanels();
    c.HalvoSystemActive = keptHalvo;
    c.BreakFlag = 0;
    c.ContinueFlag = 0;
}

}  // namespace numaris::systems
