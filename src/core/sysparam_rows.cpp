/*
 * Builds, checks and stores the number fields for prices, maximum run weeks and maximum tip
 * counts. Values go from State into an input table and from there into row models as text. On the
 * way back, PricePage checks all its prices together in StorePrices, while RowPage checks a field
 * at a time in CheckRowInput and its store methods pass the results on to the ticket code. Rows
 * must be built before they are entered or stored, because building also settles the mode, the
 * formats and the saved values the later steps rely on. The focused field and its format are
 * shared through input().
 */
#include "core/sysparam_rows.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/country.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/utilities.h"
#include "core/winpar.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_limits.h"
#include "tickets/ticket_records.h"

namespace numaris::core {

namespace {

// Returns a reference, so one mapping serves both reading in BuildInputRows and writing in
// StorePrices. Share rows have no global here; the syndicate paths do not call this.
rt::Currency& priceGlobal(PriceSlot slot) {
    State& s = state();
    switch (slot) {
        case PriceSlot::Form1:
            return s.GameFormPrice1;
        case PriceSlot::Form2:
            return s.GameFormPrice2;
        case PriceSlot::Form3:
            return s.GameFormPrice3;
        case PriceSlot::Spirale:
            return s.GluecksspiralePrice;
        case PriceSlot::Extra1:
            return s.ExtraLottery1Price;
        case PriceSlot::Extra2:
            return s.ExtraLottery2Price;
        case PriceSlot::NormalOne:
            return s.NormalSlipFeeOneWeek;
        case PriceSlot::NormalWeeks:
            return s.NormalSlipFeeWeeks;
        case PriceSlot::SystemOne:
            return s.SystemSlipFeeOneWeek;
        case PriceSlot::SystemWeeks:
            return s.SystemSlipFeeWeeks;
        case PriceSlot::SpiraleOne:
            return s.GluecksspiraleSlipFeeOneWeek;
        case PriceSlot::SpiraleWeeks:
            return s.GluecksspiraleSlipFeeWeeks;
        default:
            return s.GameFormPrice1;
    }
}

QString priceCaption(const QString& name) {
    return QStringLiteral("Preis pro ") + name + QStringLiteral(" (") + state().CurrencyName +
           QStringLiteral("): ");
}

}  // namespace

// Collects value, caption and slot of every row in three parallel lists, then makes row models
// from those to be shown. An entry added to one list needs its partner in the others, or prices
// end up under the wrong name.
void PricePage::BuildInputRows() {
    State& s = state();
    InputState& in = input();
    in.FrameFieldCount = 2;
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    changed = false;
    rows.clear();
    rowSlots.clear();
    // Kept for the life of the rows, so entering and storing follow the mode they were built in
    // even if State changes meanwhile.
    syndicate = core::state().SyndicateCommand;
    std::vector<rt::Currency> table;  // the value each row shows
    std::vector<QString> captions;
    // Share prices have two decimals, up to four integer digits and one row for each game type.
    // There are neither extra lottery nor fee rows.
    if (syndicate) {
        priceDecimals = 2;
        fieldIntegerDigits = 4;
        firstFeeRow = 0;
        int16_t forms = 0, types = 0;
        tickets::GetSyndicateGameCounts(forms, types);
        firstExtraLotteryRow = types;
        // Called before the loop, which reads its values from PriceInputTable, from entry 1.
        tickets::CopySharePrices();
        for (int i = 0; i < types; ++i) {
            table.push_back(s.PriceInputTable[static_cast<size_t>(std::min(i + 1, 15))]);
            captions.push_back(priceCaption(QStringLiteral("Anteil für &") +
                                            s.GameTypeListNames[static_cast<size_t>(std::min(i + 1, 4))]));
            rowSlots.push_back(PriceSlot::Share);
        }
        priceScale = 1;
    } else {
        priceDecimals = 3;
        fieldIntegerDigits = 2;
        priceScale = 1;
        // Under the old Swiss rules there are two form rows, and the second holds the price of
        // Form3. Row and slot differ there, so rowSlots must be used to find the price, never the
        // row number.
        const bool swissOld = s.SwitzerlandActive && !s.Rules1997;
        int forms;
        if (s.GermanStateActive || s.PolandActive)
            forms = 4;
        else if (s.EuroLottoActive || s.AustriaActive)
            forms = 1;
        else if (s.SwitzerlandActive)
            forms = s.Rules1997 ? 3 : 2;
        else
            forms = 4;
        const PriceSlot formSlots[] = {PriceSlot::Form1, PriceSlot::Form2, PriceSlot::Form3,
                                       PriceSlot::Spirale};
        for (int r = 0; r < forms; ++r) {
            const PriceSlot slot = (swissOld && r == 1) ? PriceSlot::Form3 : formSlots[r];
            rowSlots.push_back(slot);
            table.push_back(priceGlobal(slot));
            captions.push_back(priceCaption(
                s.AustriaActive ? QStringLiteral("Spiel")
                                : QStringLiteral("Spiel ") + s.GameFormCaptions[static_cast<size_t>(r + 1)]));
        }
        firstExtraLotteryRow = forms;
        // The second extra lottery has a row only where the first one has.
        if (s.HasZusatzzahl) {
            rowSlots.push_back(PriceSlot::Extra1);
            table.push_back(s.ExtraLottery1Price);
            captions.push_back(priceCaption(s.ExtraLottery1Name));
            if (s.Lotto49Country) {
                rowSlots.push_back(PriceSlot::Extra2);
                table.push_back(s.ExtraLottery2Price);
                captions.push_back(priceCaption(s.ExtraLottery2Name));
            }
        }
        // Fees start after whatever rows came before. In Germany with both extra lotteries that is
        // 4 + 2 = 6, and six fees make 12 rows in all.
        firstFeeRow = static_cast<int>(rowSlots.size());
        const PriceSlot fees[] = {PriceSlot::NormalOne,   PriceSlot::NormalWeeks, PriceSlot::SystemOne,
                                  PriceSlot::SystemWeeks, PriceSlot::SpiraleOne,  PriceSlot::SpiraleWeeks};
        const char* kinds[] = {"&Normalspiel", "&Systemspiel", "&Glücksspirale"};
        // Only Germany has the two Glücksspirale fees; elsewhere the list ends after the system
        // slips.
        const int feeRows = s.GermanStateActive ? 6 : 4;
        for (int r = 0; r < feeRows; ++r) {
            rowSlots.push_back(fees[r]);
            table.push_back(priceGlobal(fees[r]));
            // Fees come in pairs: r / 2 picks the kind and r % 2 the duration. So r = 3 is
            // Systemspiel for several weeks.
            captions.push_back(QStringLiteral("Spielschein ") + QString::fromUtf8(kinds[r / 2]) +
                               QStringLiteral(", ") +
                               (r % 2 == 0 ? QStringLiteral("1 Woche") : QStringLiteral("mehrere Wochen")));
        }
        if (s.PolandActive) {
            priceScale = 100;
            fieldIntegerDigits = 4;
        }
    }
    // Counts the fees too, even where they are not shown below.
    tableCount = static_cast<int>(table.size());
    // The table counts from 1 and entry 0 stays zero. In syndicate mode it already holds the share
    // prices the rows were read from and is left alone.
    if (!syndicate) {
        s.PriceInputTable.fill(rt::Currency{});
        for (size_t i = 0; i < table.size() && i + 1 < s.PriceInputTable.size(); ++i)
            s.PriceInputTable[i + 1] = table[i];
    }
    priceFormat = QStringLiteral("###,###.") + QString(priceDecimals, QLatin1Char('0'));
    in.FieldFormat = priceFormat;
    // Integer digits, decimals and one place for the separator: 2 + 3 + 1 = 6 for ordinary prices,
    // 4 + 2 + 1 = 7 for shares.
    in.FieldMaxLength = static_cast<int16_t>(fieldIntegerDigits + priceDecimals + 1);
    in.PriceDecimals = priceDecimals;
    // Österreich and Schweiz keep their fee values without showing them.
    const int shown = (!syndicate && (s.AustriaActive || s.SwitzerlandActive)) ? firstFeeRow : tableCount;
    // Cut to the shown rows, so that rowSlots and rows keep matching indexes.
    rowSlots.resize(static_cast<size_t>(shown));
    for (int i = 0; i < shown; ++i) {
        InputRow row;
        row.caption = captions[static_cast<size_t>(i)];
        row.field.Name = QStringLiteral("PriceInputField");
        row.field.Text = rt::Format(table[static_cast<size_t>(i)].toDouble(), priceFormat);
        row.field.ForeColor = s.InputTextColor;
        rows.push_back(row);
    }
    s.ControlsUpdating = was;
}

// Makes the row the one the shared input code works on. The format, decimals and length are set
// again because another page may have changed them since the rows were built.
void PricePage::EnterPriceField(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    InputState& in = input();
    in.FocusLeaving = false;
    EntryField& f = rows[static_cast<size_t>(row)].field;
    // Points into rows, so it is valid only until BuildInputRows clears them.
    in.FocusedField = &f;
    HighlightField(f);
    SelectAllText(f);
    in.PreviousFieldText = f.Text;
    in.FieldFormat = priceFormat;
    in.PriceDecimals = priceDecimals;
    in.FieldMaxLength = static_cast<int16_t>(priceDecimals + 3 + (fieldIntegerDigits - 2));
    // What the row's 16-bit field keeps (the share prices are limited by their length only).
    in.FieldMaxAmount = {};
    if (!syndicate && row < static_cast<int>(rowSlots.size())) {
        const PriceSlot slot = rowSlots[static_cast<size_t>(row)];
        const bool extra = slot == PriceSlot::Extra1 || slot == PriceSlot::Extra2;
        // Units the record keeps for one currency unit: extra lotteries are stored in hundredths,
        // the other prices ordinarily in thousandths.
        const int64_t perUnit = extra ? 100 : int64_t{100} * priceScale * 10;
        // The amount is in ten-thousandths. For an ordinary price 32767 * 10000 / 1000 = 327670,
        // that is 32.767; for an extra lottery the limit is 327.67.
        in.FieldMaxAmount = rt::Currency{int64_t{32767} * 10000 / perUnit};
    }
    RestoreNumLock();
}

// Texts set by the program do not count as a change.
void PricePage::PriceFieldChanged(int row) {
    if (state().ControlsUpdating || row < 0 || row >= static_cast<int>(rows.size())) return;
    changed = true;
    ParseNumberField(rows[static_cast<size_t>(row)].field);
}

// Works in three passes: read all texts, check all values, then write. When it returns false, the
// prices in State and the record are as before, but PriceInputTable already holds the new entries.
bool PricePage::StorePrices() {
    State& s = state();
    // One less than the table size, because entry 0 is not used for a row.
    const int count = std::min(static_cast<int>(rows.size()), static_cast<int>(s.PriceInputTable.size()) - 1);
    // The table is indexed by row from 1: the price each field shows, taken to four decimals.
    s.PriceInputTable.fill(rt::Currency{});
    for (int r = 1; r <= count; ++r) {
        QString text = rows[static_cast<size_t>(r - 1)].field.Text;
        StripNumberSeparators(text);
        // Val reads a text without a leading number as 0, so an empty field stores a price of 0.
        // The clamp turns negative input into 0 as well.
        s.PriceInputTable[static_cast<size_t>(r)] =
            rt::Currency::fromDouble(std::clamp(rt::Val(text), 0.0, 1.0e9));
    }
    // Share prices have their own store step and skip the 16-bit check and the record fields
    // below.
    if (syndicate) {
        tickets::StoreSharePrices();
        return true;
    }
    // Every value must fit its 16-bit field before anything changes.
    const int64_t scale = int64_t{priceScale} * 10;
    for (int r = 1; r <= count; ++r) {
        const PriceSlot slot = rowSlots[static_cast<size_t>(r - 1)];
        const bool extra = slot == PriceSlot::Extra1 || slot == PriceSlot::Extra2;
        const int64_t perUnit = extra ? 100 : 100 * scale;
        // At 1000 units, 32.767 gives 32767 and still fits; 32.768 is refused.
        if (s.PriceInputTable[static_cast<size_t>(r)].toScaled(perUnit) > 32767) {
            // The limit named to the user is cut, not rounded, to two decimals: 32.767 is shown as
            // 32.76, so the figure in the message is itself accepted.
            SetValueRangeMessage(std::floor(32767.0 * 100 / double(perUnit)) / 100.0);
            ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            // Input goes on after the message; CheckRowInput, for one, does nothing unless
            // ContinueFlag is -1.
            s.ContinueFlag = -1;
            s.BreakFlag = 0;
            return false;
        }
    }
    // Reached only when every row has passed. Fees without a shown row have no slot here and keep
    // their value in State.
    for (int r = 1; r <= count; ++r)
        priceGlobal(rowSlots[static_cast<size_t>(r - 1)]) = s.PriceInputTable[static_cast<size_t>(r)];
    WinParRecord& w = s.WinParRecord;
    w.PriceMarker2 = kMarkerValid;
    // Turns a price into its 16-bit record value, for example 1.25 into 1250 at scale 1. The clamp
    // matters for prices that had no row and so were not checked above.
    auto field = [&](const rt::Currency& units) {
        return static_cast<int16_t>(std::clamp<int64_t>(units.toScaled(100 * scale), INT16_MIN, INT16_MAX));
    };
    w.PriceForm1 = field(s.GameFormPrice1);
    w.PriceForm2 = field(s.GameFormPrice2);
    w.PriceForm3 = field(s.GameFormPrice3);
    // Elsewhere the record's Glücksspirale price and fees are left untouched.
    if (s.Lotto49Country) {
        w.GluecksspiralePrice = field(s.GluecksspiralePrice);
        w.FeeNormalOneWeek = field(s.NormalSlipFeeOneWeek);
        w.FeeNormalWeeks = field(s.NormalSlipFeeWeeks);
        w.FeeSystemOneWeek = field(s.SystemSlipFeeOneWeek);
        w.FeeSystemWeeks = field(s.SystemSlipFeeWeeks);
        w.FeeGluecksspiraleOneWeek = field(s.GluecksspiraleSlipFeeOneWeek);
        w.FeeGluecksspiraleWeeks = field(s.GluecksspiraleSlipFeeWeeks);
    }
    if (s.HasZusatzzahl) {
        // Hundredths here, not thousandths: 2.50 is stored as 250.
        w.ExtraLottery1Price = rt::CInt(s.ExtraLottery1Price.toDouble() * 100);
        w.ExtraLottery2Price = rt::CInt(s.ExtraLottery2Price.toDouble() * 100);
    }
    // Comes after the record's price fields have been filled, and the country's price block after
    // that.
    LoadPrices(-1);
    w.PriceMarker = kMarkerValid;
    CountryPriceBlock(s.CountryNumber, -1);
    return true;
}

// Follows the order of the rows but counts from 0. For weeks the fourth is Spirale and the fifth
// Kombi; for tips the fourth is Kombi and the fifth is unused.
void RowPage::FillRowMaxima(bool weeks) {
    const State& s = state();
    if (weeks)
        rowMaxima = {s.MaxRunWeeksNormal, s.MaxRunWeeksSystem, s.MaxRunWeeksVew, s.MaxRunWeeksSpirale,
                     s.MaxRunWeeksKombi};
    else
        rowMaxima = {s.MaxTipsNormal, s.MaxTipsSystem, s.MaxTipsVew, s.MaxTipsKombi, 0};
}

// Weeks may have three digits, tip counts two. The format is shared with the price page, so it has
// to be set anew whenever the rows change their kind.
void RowPage::SetRowFieldFormat(bool weeks) {
    InputState& in = input();
    in.FieldFormat = weeks ? QStringLiteral("###") : QStringLiteral("##");
    in.FieldMaxLength = weeks ? 3 : 2;
}

// Loads the values of one kind into its input table; page 3 means run weeks, any other page tip
// counts. The row texts are filled separately by SetRuntimeInputFieldsData.
void RowPage::BuildInputRows(int page) {
    State& s = state();
    InputState& in = input();
    in.FrameFieldCount = static_cast<int16_t>(page);
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    runWeeksChanged = tipCountsChanged = false;
    in.PriceDecimals = 0;
    const bool weeks = page == 3;
    SetRowFieldFormat(weeks);
    if (weeks) {
        // Taken before the defaults are loaded, so RestoreRunWeeks can bring the ticket's own
        // limits back. Kombi is at index 3 and Spirale at 4 here, the reverse of RunWeeksInput
        // below.
        savedRunWeeks_ = {s.TicketMaxRunWeeksNormal, s.TicketMaxRunWeeksSystem, s.TicketMaxRunWeeksVew,
                          s.TicketMaxRunWeeksKombi, s.TicketMaxRunWeeksSpirale};
        runPageSetUp = true;
        if (s.DefaultParamsMode) tickets::LoadRangeDefaults(-1);
        // Entry 0 is a filler: the entries are numbered like the rows, from 1.
        s.RunWeeksInput = {0,
                           double(s.TicketMaxRunWeeksNormal),
                           double(s.TicketMaxRunWeeksSystem),
                           double(s.TicketMaxRunWeeksVew),
                           double(s.TicketMaxRunWeeksSpirale),
                           double(s.TicketMaxRunWeeksKombi)};
        // Row 4, Spirale, exists only in Germany, and row 5, Kombi, only in Bayern.
        runRowCount = s.GermanStateActive ? (s.BayernActive ? 5 : 4) : 2;
    } else {
        // Saved ahead of LoadRunsDefaults for the same reason as the run weeks above.
        savedTipCounts_ = {s.TicketMaxTipsNormal, s.TicketMaxTipsSystem, s.TicketMaxTipsVew,
                           s.TicketMaxTipsKombi};
        tipPageSetUp = true;
        if (s.DefaultParamsMode) tickets::LoadRunsDefaults(-1);
        // Kombi is capped at the general maximum, so the field does not open with a value its own
        // check would refuse.
        s.TipCountInput = {0,
                           double(s.TicketMaxTipsNormal),
                           double(s.TicketMaxTipsSystem),
                           double(s.TicketMaxTipsVew),
                           double(std::min(s.TicketMaxTipsKombi, s.MaxTipsKombi)),
                           0};
        // One row fewer than for weeks in Germany, because Spirale has no tip count.
        tipRowCount = s.GermanStateActive ? (s.BayernActive ? 4 : 3) : 2;
    }
    s.ControlsUpdating = was;
}

// Both kinds share the same row models, so switching overwrites captions and texts. The numbers
// survive in RunWeeksInput and TipCountInput, from which the rows are refilled. BuildInputRows
// must have run for this kind, since it sets the row count.
void RowPage::SetRuntimeInputFieldsData(bool weeks) {
    State& s = state();
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    isWeeks = weeks;
    SetRowFieldFormat(weeks);
    const QString kind = weeks ? QStringLiteral("Laufzeit (Wochen)") : QStringLiteral("Tipp-Anzahl");
    for (int r = 1; r <= rowCount(weeks); ++r) {
        QString name;
        // Row 4 changes its meaning: Spirale for weeks, taken from the form captions, but Kombi
        // for tips. Kombi for weeks is row 5.
        if (r <= 3)
            name = s.GameTypeCaptions[static_cast<size_t>(r)];
        else if (r == 4)
            name = weeks ? s.GameFormCaptions[4] : s.GameTypeCaptions[4];
        else
            name = s.GameTypeCaptions[4];
        InputRow& row = rows[static_cast<size_t>(r)];
        row.caption =
            QStringLiteral("Maximale ") + kind + QStringLiteral(" für ") + name + QStringLiteral(": ");
        const double v =
            weeks ? s.RunWeeksInput[static_cast<size_t>(r)] : s.TipCountInput[static_cast<size_t>(r)];
        row.field.Text = rt::Format(v, input().FieldFormat);
        row.field.Name = QStringLiteral("RuntimeInputField");
        row.visible = true;
    }
    // Hides what the other kind may have left visible, for instance row 5 in Bayern when going
    // from weeks to tips.
    for (int r = rowCount(weeks) + 1; r <= 5; ++r) rows[static_cast<size_t>(r)].visible = false;
    s.ControlsUpdating = was;
}

// In Germany weeks have one row more than tips, 5 against 4 or 4 against 3, so this last row is
// the one to show or hide when the full dialog changes kind.
void RowPage::ShowLastRunWeeksRow(bool weeks) {
    if (fullDialog && state().GermanStateActive && runRowCount > 0)
        rows[static_cast<size_t>(runRowCount)].visible = weeks;
}

// The row comes in from 0, while the models and the remembered texts count from 1; hence row + 1
// throughout.
void RowPage::EnterRowField(int row) {
    if (row < 0 || row >= 5) return;
    InputState& in = input();
    in.FocusLeaving = false;
    EntryField& f = rows[static_cast<size_t>(row + 1)].field;
    in.FocusedField = &f;
    HighlightField(f);
    SelectAllText(f);
    // The text CheckRowInput falls back to when the new entry is refused.
    rememberedText[static_cast<size_t>(row + 1)] = f.Text;
    RestoreNumLock();
}

// Checks one field and, if it passes, puts the number into the input table of its kind. The table
// therefore keeps the last accepted value whatever the field shows.
void RowPage::CheckRowInput(int row, bool weeks, int16_t maximum, bool leaving) {
    State& s = state();
    // While ContinueFlag is anything but -1 nothing is checked.
    if (s.ContinueFlag != -1 || row < 0 || row >= 5) return;
    if (!s.ControlsUpdating) (weeks ? runWeeksChanged : tipCountsChanged) = true;
    EntryField& f = rows[static_cast<size_t>(row + 1)].field;
    QString text = f.Text.trimmed();
    // An empty field is tolerated while the user is still typing, but not on leaving.
    if (text.isEmpty() && !leaving) return;
    // GenerateMode is switched on just for the range check and then given back its former value.
    const bool generate = core::state().GenerateMode;
    core::state().GenerateMode = true;
    int16_t step = 0, kind = weeks ? int16_t(-1) : int16_t(0);
    CheckNumberRange(text, step, maximum, false, kind);
    core::state().GenerateMode = generate;
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    f.Text = text;
    s.ControlsUpdating = was;
    // The checked text is a plain number or "Keine"; it is read directly, since the money-field
    // parser does nothing while the leave check holds ControlsUpdating.
    const double value = rt::Val(text);
    // The ends 1 and maximum are both allowed. "Keine" reads as 0 and is refused like any value
    // below 1.
    if (value > maximum || value < 1) {
        // Str puts a blank before a positive number, so the text before it needs none.
        s.MessageLines[1] = QStringLiteral("Wert muß mindestens 1 und höchstens") +
                            rt::Str(int32_t{maximum}) + QStringLiteral(" sein!");
        ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        s.SkipNextEvent = true;
        // Putting the old text back must not count as the user's input. The field is marked as
        // focused again so that the entry can be corrected there.
        s.ControlsUpdating = true;
        f.Text = rememberedText[static_cast<size_t>(row + 1)];
        s.ControlsUpdating = was;
        f.HasFocus = true;
        s.ContinueFlag = -1;
        s.BreakFlag = 0;
    } else {
        (weeks ? s.RunWeeksInput : s.TipCountInput)[static_cast<size_t>(row + 1)] = value;
    }
}

// Hands the checked weeks to the ticket code. In ticket edit mode they go into the current
// ticket's record, which is saved; otherwise the country's ticket defaults are loaded again.
void RowPage::StoreRunWeeks() {
    State& s = state();
    tickets::State& t = tickets::state();
    const int32_t ticket = static_cast<int32_t>(rt::Val(t.SelectedNumberText));
    if (runWeeksChanged) {
        // Must come first: the RangeEdit values copied below are read after this call.
        tickets::TakeRangeInput(rt::flag(s.BayernActive), rt::flag(s.DefaultParamsMode));
        if (core::state().TicketDataEditMode) {
            auto& r = t.CurrentTicketRecord;
            r.MaxRunWeeks[0] = t.RangeEditNormal;
            r.MaxRunWeeks[1] = t.RangeEditSystem;
            // Fields for rows the region does not show keep what the record held.
            if (s.GermanStateActive) {
                r.MaxRunWeeks[2] = t.RangeEditVew;
                r.MaxRunWeeksSpirale = t.RangeEditSpirale;
            }
            if (s.BayernActive) r.MaxRunWeeksKombi = t.RangeEditKombi;
            r.RangeMarker = kMarkerValid;
            tickets::SaveTicket(ticket);
        } else {
            tickets::LoadCountryTicketDefaults(s.CountryNumber, -1);
        }
    }
    // Runs even if nothing was changed, because opening the page in DefaultParamsMode already
    // called for the defaults. Outside that mode the call has no effect, so the new values stay.
    RestoreRunWeeks(false);
}

// Works like StoreRunWeeks on the tip counts. Kombi sits in the MaxTips array itself, at index 3,
// while for weeks it has a field of its own.
void RowPage::StoreTipCounts() {
    State& s = state();
    tickets::State& t = tickets::state();
    const int32_t ticket = static_cast<int32_t>(rt::Val(t.SelectedNumberText));
    if (tipCountsChanged) {
        tickets::TakeRunsInput(rt::flag(s.BayernActive), rt::flag(s.DefaultParamsMode));
        if (core::state().TicketDataEditMode) {
            auto& r = t.CurrentTicketRecord;
            r.MaxTips[0] = t.RunsEditNormal;
            r.MaxTips[1] = t.RunsEditSystem;
            if (s.GermanStateActive) r.MaxTips[2] = t.RunsEditVew;
            if (s.BayernActive) r.MaxTips[3] = t.RunsEditKombi;
            r.RunsMarker = kMarkerValid;
            tickets::SaveTicket(ticket);
        } else {
            tickets::LoadCountryTicketDefaults(s.CountryNumber, -1);
        }
    }
    RestoreTipCounts(false);
}

// Brings back the limits saved by BuildInputRows. With force it does so in any mode, otherwise
// only in DefaultParamsMode. If the page was never set up nothing was saved, and it returns
// without touching State.
void RowPage::RestoreRunWeeks(bool force) {
    State& s = state();
    if (!runPageSetUp || !(force || s.DefaultParamsMode)) return;
    s.TicketMaxRunWeeksNormal = savedRunWeeks_[0];
    s.TicketMaxRunWeeksSystem = savedRunWeeks_[1];
    s.TicketMaxRunWeeksVew = savedRunWeeks_[2];
    s.TicketMaxRunWeeksKombi = savedRunWeeks_[3];
    s.TicketMaxRunWeeksSpirale = savedRunWeeks_[4];
    // SetRangeValues takes Spirale before Kombi, so indexes 4 and 3 are passed crosswise on
    // purpose. Straightening them would swap the two limits.
    tickets::SetRangeValues(savedRunWeeks_[0], savedRunWeeks_[1], savedRunWeeks_[2], savedRunWeeks_[4],
                            savedRunWeeks_[3]);
}

// Same rules as for the run weeks, but with its own set-up mark, since either page can have been
// opened without the other.
void RowPage::RestoreTipCounts(bool force) {
    State& s = state();
    if (!tipPageSetUp || !(force || s.DefaultParamsMode)) return;
    s.TicketMaxTipsNormal = savedTipCounts_[0];
    s.TicketMaxTipsSystem = savedTipCounts_[1];
    s.TicketMaxTipsVew = savedTipCounts_[2];
    s.TicketMaxTipsKombi = savedTipCounts_[3];
    tickets::SetRunsValues(savedTipCounts_[0], savedTipCounts_[1], savedTipCounts_[2], savedTipCounts_[3]);
}

}  // namespace numaris::core
