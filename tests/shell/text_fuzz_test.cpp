// Random arguments and modes from a fixed seed through every caption, title, name and explanation
// builder: nothing may read outside its tables (the sanitizer run checks), and the invariants hold.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "core/captions.h"
#include "core/listing_titles.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/control_texts.h"
#include "shell/main_explanations.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "statistics/graph_texts.h"
#include "statistics/pages.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::shell {
namespace {

// Runs 400 rounds of random state and random arguments through the text builders and checks what
// must hold for any input. In each round randomModes overwrites flags, counts, tables and names in
// the shared states, then the test calls the builders one after another, so what one leaves in the
// state reaches the next. One generator with a fixed seed feeds both, and adding or removing a
// draw shifts every value after it. The distributions and the evaluation order of arguments depend
// on the toolchain, so a failing round is sure to repeat only with the same one.
struct Rng {
    std::mt19937 gen{20261227};
    // The range -3 to 30 gives negative indexes, zero, valid ones and some beyond the end of a
    // short table.
    int16_t small() { return static_cast<int16_t>(std::uniform_int_distribution<int>(-3, 30)(gen)); }
    // Drawn as int between the limits of int16_t, both included, so the cast loses nothing.
    int16_t any16() {
        return static_cast<int16_t>(std::uniform_int_distribution<int>(
            std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())(gen));
    }
    int32_t any32() {
        return std::uniform_int_distribution<int32_t>(std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max())(gen);
    }
    // A uniform 32-bit draw almost never lands near zero, so about half the values come from
    // small() to reach small counts and indexes too.
    int32_t pick32() { return coin() ? any32() : small(); }
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(gen) == 1; }
    // Gives 0 to 14 characters, so empty texts occur. The alphabet holds accelerator marks,
    // separators, a carriage return and the letters of SYSTEM, which the directory text check
    // looks for.
    QString text() {
        static const QString alphabet = QStringLiteral("+=@& SYSTEM-ab9|\r.,");
        QString s;
        // The length is drawn once, in the loop's start. The distribution includes both its ends,
        // hence size() - 1 as the last index into the alphabet.
        for (int n = std::uniform_int_distribution<int>(0, 14)(gen); n > 0; --n)
            s += alphabet.at(
                std::uniform_int_distribution<int>(0, static_cast<int>(alphabet.size()) - 1)(gen));
        return s;
    }
    // Works for an array of any length. Elements are overwritten but never removed, so builders
    // meet empty captions in a table of the usual size.
    template <size_t N>
    void table(std::array<QString, N>& a) {
        for (QString& s : a) s = coin() ? text() : QString();
    }
    // The vector has 0 to 8 elements while its values run from -3 to 30, so a rank can point
    // outside the list it stands in.
    std::vector<int16_t> ranks() {
        std::vector<int16_t> v(static_cast<size_t>(std::uniform_int_distribution<int>(0, 8)(gen)));
        for (int16_t& x : v) x = small();
        return v;
    }
    std::vector<int32_t> values() {
        std::vector<int32_t> v(static_cast<size_t>(std::uniform_int_distribution<int>(0, 8)(gen)));
        for (int32_t& x : v) x = pick32();
        return v;
    }
};

// Each flag is drawn on its own, so contradictory modes occur, such as HalvoSystemActive together
// with NotHalvoSystem. Builders have to cope with these combinations too.
void randomModes(Rng& r) {
    core::State& c = core::state();
    State& s = state();
    // Pointers let one loop set flags that live in different states. A flag missing from both
    // lists is not varied here, and its place in the list decides which draw it receives.
    for (bool* f : {&c.HalvoSystemActive,
                    &c.OwnSystemMode,
                    &c.ThresholdOnlyOptions,
                    &c.DirectorySetMode,
                    &systems::state().SchemeSystem,
                    &systems::state().SchemeEditMode,
                    &systems::state().SelectionEditMode,
                    &systems::state().GarFamilyName,
                    &systems::state().GridBusy,
                    &systems::state().LosEditMode,
                    &systems::state().ManageSystemsMode,
                    &tickets::state().MemberMode,
                    &c.ListRequest,
                    &c.PatternSystemFlag,
                    &c.ExtraLotteryActive,
                    &c.PlayExtraLottery1,
                    &c.PlayExtraLottery2,
                    &c.NotPolandActive,
                    &c.AustriaActive,
                    &c.TicketStateMode,
                    &c.IgnoreTicketCountry,
                    &c.NotGluecksspirale,
                    &c.GluecksspiraleGame,
                    &c.ExtendedFunctions,
                    &c.NotExtendedFunctions,
                    &c.DrawHistoryAvailable,
                    &c.SlipExportMode,
                    &systems::state().SlipPrinterIsPrinter,
                    &c.StateFileNames,
                    &c.UsePreferredNumbers,
                    &c.QuantitativeFiltersOn,
                    &c.WeekOnlyInput,
                    &draws::serviceState().DrawCacheOpen,
                    &c.PolandOrEuroActive,
                    &c.HasZusatzzahl,
                    &c.GermanStateActive,
                    &c.KombiPlusOffered,
                    &c.KombiFilePresent,
                    &c.DoubleDrawGame,
                    &c.ShowBasisLine,
                    &c.NotEuroLotto,
                    &c.Lotto49Country,
                    &c.Lotto45Country,
                    &c.ScreenDeviceActive,
                    &c.NotHalvoSystem,
                    &c.AuswahlwetteGame,
                    &c.CombinedTicketReport})
        *f = r.coin();
    for (bool* f : {&core::state().SyndicateCommand,
                    &core::state().HypotheticalEvaluation,
                    &core::state().DrawEvaluationMode,
                    &core::state().FrequentCombinationsMode,
                    &core::state().PrintCommandMode,
                    &core::state().PrintStandardMode,
                    &core::state().PrintBlankMode,
                    &core::state().PrintOwnSystemsMode,
                    &core::state().OwnSystemsOnly,
                    &core::state().MultiTicketRun,
                    &core::state().GenerateMode,
                    &core::state().CurrentTicketCompare,
                    &core::state().PermanentTip,
                    &core::state().PreferredNumbersMode,
                    &core::state().GameListMode,
                    &core::state().HistoryListMode,
                    &core::state().AnalysisMode,
                    &core::state().CompareStandardGames,
                    &core::state().DrawCompareMode,
                    &core::state().WinningGamesOnly,
                    &core::state().OwnSystemAnalysisMode,
                    &core::state().WinAnalysisMode,
                    &core::state().StatisticsDisplayMode,
                    &core::state().MultipleAnalysisMode,
                    &core::state().WinExpectationMode,
                    &core::state().DistributionAnalysisMode,
                    &core::state().StatisticsEditMode,
                    &core::state().PartnerAnalysisMode,
                    &core::state().TipCheckMode,
                    &core::state().StatisticsCommand,
                    &core::state().PrinterRequested,
                    &core::state().WideLayout,
                    &s.HeadLineAsText,
                    &core::state().TicketAboveThreshold})
        *f = r.coin();
    c.GameType = r.small();
    c.GameFormCount = r.small();
    c.KombiPlusTypeIndex = r.small();
    c.CountryNumber = r.small();
    c.CurrentDrawNo = r.small();
    // The count takes any 16-bit value and SystemNumber a separate small one, so the number can be
    // negative or exceed the count.
    c.SystemCount = r.any16();
    c.SystemNumber = r.small();
    c.RunLengthWeeks = r.any16();
    c.MaxTipsPerTicket = r.any16();
    core::state().BankNumberCount = r.small();
    core::state().CommandId = r.any16();
    // Zero and negative line widths are included, so padding or centring computed from this width
    // can come out negative.
    s.CharsPerLine = r.any16();
    core::state().OutputFormWidth = r.any32();
    // Only a starting value: the option table builders called later in the round are expected to
    // set the count themselves.
    core::state().OptionCount = r.small();
    core::state().StatusId = r.small();
    s.LoopIndex = r.small();
    r.table(c.GameFormCaptions);
    r.table(c.GameTypeCaptions);
    r.table(c.GameTypeListNames);
    r.table(c.CountryNames);
    // The rank orders and the value lists below are drawn separately. Their lengths can differ,
    // for example 8 ranks beside an empty list of frequencies.
    c.FrequencyRankOrder = r.ranks();
    c.GapRankOrder = r.ranks();
    c.NumberFrequency = r.values();
    c.NumberGap = r.values();
    statistics::pagesState().BarometerValues = r.values();
    c.ExtraLottery1Name = r.text();
    c.ExtraLottery2Name = r.text();
    c.ExtraLotteryName = r.text();
}

TEST(TextFuzz, EveryBuilderStaysInsideItsTables) {
    // One platform serves all rounds, so a field that randomModes leaves out carries its value
    // from one round into the next.
    test::TestPlatform tp;
    Rng r;
    for (int round = 0; round < 400; ++round) {
        randomModes(r);
        // Captions on a dialog that has some controls and lacks others.
        core::ControlTable t;
        // Eight independent coins give 256 possible dialogs, from one with none of these controls
        // to one with all. The same table then passes through the caption builders in turn.
        for (const char* n : {"OkButton", "RangeFrame", "RangeOption(0)", "ShowWinOption", "SortSchein",
                              "lstColorElement", "Margins(0)", "Spiel77Option(1)"})
            if (r.coin()) t.add(n, core::ControlTable::buttonProps(), true);
        core::SetStandardButtons(t);
        core::SetButtonStyle(t, r.text(), r.text());
        // The random text may already contain an ampersand, so the count is at least one and not
        // exactly one.
        EXPECT_EQ(core::MakeAccelCaption(r.text(), QString()).count(QLatin1Char('&')) >= 1, true);
        QString text;
        // Half the calls pass no control table, so the null case runs as well.
        core::SetCountryOptionCaption(r.coin() ? &t : nullptr, text);
        core::SetExtraLotteryCaptions(t);
        core::SetSortOptionCaptions(t);
        core::SetStandardOptionCaptions(t);
        core::SetSortFrameCaptions(t);
        core::SetExtraLotteryFrameCaptions(t);
        core::FillColorElementList(t);
        core::SetRangeOptionCaptions(t, r.small());
        core::SetFileDialogCaptions(t);
        core::SetDeleteScopeCaptions(t);
        core::SetWinOptionCaptions(t);
        // The table may be null here too, yet text must not be empty afterwards.
        core::SetCompareOptionCaptions(r.coin() ? &t : nullptr, text, r.coin());
        EXPECT_FALSE(text.isEmpty());
        core::SetBlankTicketCaptions(t);
        core::SetPrinterOptionCaptions(t, r.coin());
        // Takes no arguments: it works from the state alone, so its variety comes entirely from
        // randomModes.
        core::SetAnalysisOptionCaptions();

        // Titles and sentences.
        QString run;
        core::GetRunTimeText(r.coin(), r.text(), run);
        core::GetAnalyseRangeText(r.text(), r.text(), r.pick32());
        QString suffix;
        core::SetGroupOptionCaptions(t, r.small(), r.small(), r.pick32(), r.pick32(), suffix);
        core::GetStatisticsBaseText(r.pick32(), r.text(), r.text(), r.text());
        core::GetWinExpectHeader();
        core::FormatCorrectionText(r.small(), r.pick32());
        shell::GetWinSentence();
        core::GetPairDrawnText(r.small(), r.text(), r.pick32());
        // The two value lists are drawn separately and can differ in length; the third list has a
        // single text and the last argument is empty.
        core::GetHighLowSumText(r.values(), r.values(), {r.text()}, {});
        const QString legend = core::GetHitLegendText(r.pick32());
        // A legend is either missing altogether or complete, with its leading marker and closing
        // full stop; nothing in between is accepted.
        EXPECT_TRUE(legend.isEmpty() ||
                    (legend.startsWith(QStringLiteral("  ---  ")) && legend.endsWith('.')));
        core::GetLockedListHeader();
        // The ordinary number 12345 is mixed with zero, negative and extreme ones. The result must
        // begin with seven blanks for each of them.
        EXPECT_TRUE(core::GetBankAccountText(r.coin() ? 12345 : r.pick32(), r.text(), r.text(), r.text())
                        .startsWith(QString(7, ' ')));
        QString entry = r.text();
        // entry is changed in place. At up to 14 characters a random text could hold the
        // six-letter word twice, and no occurrence may remain, whichever flag is passed.
        core::GetDirectoryText(entry, r.coin());
        EXPECT_FALSE(entry.contains(QStringLiteral("SYSTEM"))) << entry.toStdString();

        // Names.
        QString prefix, noun, word;
        core::GetNumberKindText(prefix, noun, word);
        // word may continue after prefix and noun, so only its beginning is compared.
        EXPECT_TRUE(word.startsWith(prefix + noun));
        core::GetSystemKindText(r.text(), r.text());
        QString number = r.text();
        core::StripNumberSeparators(number);
        core::AddPluralE(r.pick32(), number);
        core::GetMainTitle();
        // The result is left in SystemIndex and checked at once, before another call can change
        // it. It must lie within 0 to 10 for every mix of modes.
        core::FindSystemIndex();
        EXPECT_TRUE(core::state().SystemIndex >= 0 && core::state().SystemIndex <= 10);

        // Explanations.
        ExplainDigitKey(r.small());
        ExplainNumberSelect(r.any16());
        ExplainWeekEntry(r.coin(), r.small());
        ExplainDisplayMode(r.coin(), r.small());
        ExplainModeButton(r.coin());
        ExplainCountryAssign();
        ExplainOutputBox(r.small());
        ExplainOutputBoxPointer(r.coin());
        statistics::ExplainStatisticsGraph(QStringLiteral("Graphics"), r.small(), r.coin());
        // Follows the small numbers above with the full 16-bit range, where only 34 of 65,536
        // values lie between -3 and 30. The first call probes the table ends, this one numbers far
        // away.
        statistics::ExplainStatisticsGraph(QStringLiteral("Graphics"), r.any16(), false);
        ExplainGameFormButton(r.small());
        ExplainExtraLotteryCommand();
        ExplainLogo({r.text(), r.text()});

        // Option tables.
        int16_t entries = 0;
        SetScopeOptionTexts(r.coin(), entries);
        // OptionCount is the highest option index, not the number of options: with 4, options 0 to
        // 4 make 5 entries.
        EXPECT_EQ(entries, core::state().OptionCount + 1);
        // Called right after the table was filled and with an index that may lie outside it, so it
        // must tolerate negative and too large options.
        ExplainOption(r.small());
        SetPrintOutputTexts();
        SetStatisticsOptionTexts(r.coin());
        SetFilterTestOptionTexts();
        // Made random again so that the final check cannot pass merely on the count left by the
        // previous builder. Of the range -3 to 30, the four values up to 0 would fail it.
        core::state().OptionCount = r.small();
        SetMemberOptionTexts();
        // Reads the member options just set; the check after it also requires that explaining an
        // option leaves the count at 1 or more.
        ExplainOption(r.small());
        EXPECT_GE(core::state().OptionCount, 1);
    }
}

}  // namespace
}  // namespace numaris::shell
