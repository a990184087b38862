/*
 * Turns the stored prices of the country's parameter record into currency amounts, picks from them
 * the price, slip fee and run-time limits of the current game, and reads the current ticket's
 * stake file. LoadPrices fills the price globals of the shared state; SetGamePrice, GetSlipFee and
 * SetExtraGameStakes then only choose among them, so it has to run first. The stake file stays
 * open between reads, with its state kept in the same shared object, until CloseStakeFile is
 * called.
 */
#include "core/prices.h"

#include <QDir>

#include "core/calendar.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"

namespace numaris::core {

namespace {

// The comparison is strict: the limit week itself does not count as before.
bool weekBefore(int16_t year, int16_t week, int16_t firstYear, int16_t firstWeek) {
    return year < firstYear || (year == firstYear && week < firstWeek);
}

bool newRulesEra() {
    return core::state().NewRulesEra;
}

constexpr int kEvalMarkerOffset = 18;  // StakeRecord.EvalMarker

TipFileBase tipBase() {
    return required(priceHooks().TipBase, "TipBase")();
}

// The prices and fees of WinParRecord in currency units: the one place that knows their stored
// units. The extra lotteries are stored in hundredths, everything else in hundredths x the divisor.
struct RecordPrices {
    rt::Currency form1, form2, form3, spirale, extra1, extra2;
    rt::Currency normalOneWeek, normalWeeks, systemOneWeek, systemWeeks, spiraleOneWeek, spiraleWeeks;
};

RecordPrices pricesOfRecord(const WinParRecord& w, bool poland) {
    // One divisor, found from the form-3 price, serves every scaled field of the record. With
    // divisor 10 a stored 1250 is divided by 1000 and gives 1.25; with divisor 1 a stored 125 is
    // divided by 100 and gives the same.
    const int64_t perUnit = int64_t{PriceDivisor(w.PriceForm3, poland, w.PriceMarker2 == kMarkerValid)} * 100;
    auto scaled = [perUnit](int16_t stored) { return rt::Currency::fromScaled(stored, perUnit); };
    RecordPrices p;
    p.form1 = scaled(w.PriceForm1);
    p.form2 = scaled(w.PriceForm2);
    p.form3 = scaled(w.PriceForm3);
    p.spirale = scaled(w.GluecksspiralePrice);
    p.extra1 = rt::Currency::fromCents(w.ExtraLottery1Price);
    p.extra2 = rt::Currency::fromCents(w.ExtraLottery2Price);
    p.normalOneWeek = scaled(w.FeeNormalOneWeek);
    p.normalWeeks = scaled(w.FeeNormalWeeks);
    p.systemOneWeek = scaled(w.FeeSystemOneWeek);
    p.systemWeeks = scaled(w.FeeSystemWeeks);
    p.spiraleOneWeek = scaled(w.FeeGluecksspiraleOneWeek);
    p.spiraleWeeks = scaled(w.FeeGluecksspiraleWeeks);
    return p;
}

// The flags of a game that its rule era and its minimum stake depend on.
struct GameFlags {
    bool selection = false;   // AuswahlwetteGame
    bool doubleDraw = false;  // DoubleDrawGame
    bool wednesday = false;   // WednesdayDraw
    bool spirale = false;     // GluecksspiraleGame
};

constexpr GameFlags kSelectionGame{true, false, false, false};
constexpr GameFlags kWednesdayGame{false, true, true, false};

GameFlags currentGameFlags() {
    const State& s = state();
    return {s.AuswahlwetteGame, s.DoubleDrawGame, s.WednesdayDraw, s.GluecksspiraleGame};
}

void setGameFlags(const GameFlags& f) {
    State& s = state();
    s.AuswahlwetteGame = f.selection;
    s.DoubleDrawGame = f.doubleDraw;
    s.WednesdayDraw = f.wednesday;
    s.GluecksspiraleGame = f.spirale;
}

// The two-draw test comes first, so a game with both flags gets that minimum. A raised price is
// also written to the form price in the state, which LoadPrices relies on; a price that is high
// enough changes nothing.
void raiseToMinimumStake(const GameFlags& game, rt::Currency& price) {
    if (!newRulesEra()) return;
    State& s = state();
    if (game.doubleDraw) {
        // The test uses 0.62, so a price of exactly 0.62 is kept, and only a lower one is
        // replaced.
        if (price < rt::Currency::fromCents(62)) {
            price = rt::Currency::fromRaw(6250);
            s.GameFormPrice2 = price;
        }
    } else if (game.selection) {
        if (price < rt::Currency::fromCents(125)) {
            price = rt::Currency::fromCents(125);
            s.GameFormPrice3 = price;
        }
    }
}

// The minimum stake of `game` in its rule era for the current week, whatever game is current. The
// era computation reads the game from the state, so the flags are set for it and put back after.
void applyMinimumStakeOf(const GameFlags& game, rt::Currency& price) {
    // Only the four game flags are put back. Whatever SetRulesForDrawWeek set for the borrowed
    // game stays in the state.
    const GameFlags current = currentGameFlags();
    setGameFlags(game);
    SetRulesForDrawWeek(0);
    raiseToMinimumStake(game, price);
    setGameFlags(current);
}

}  // namespace

int PriceDivisor(int16_t storedPriceForm3, bool poland, bool dialogScaled) {
    // A marked record with 800 in form 3 keeps divisor 10 and reads as 0.80; the loop below would
    // lower the divisor to 1 and make it 8.00.
    int divisor = poland ? 1000 : 10;
    // The guess from the form-3 price would take a price below one unit for an old record's.
    if (dialogScaled) return divisor;
    // Outside Poland 1250 is not below 100 x 10, so the divisor stays 10, while 125 is below and
    // brings it to 1. For Poland a stored 800 is below 6 x 1000 but not below 6 x 100, so the
    // divisor becomes 100. A price of 0 ends at 1.
    const int floorValue = poland ? 6 : 100;
    while (storedPriceForm3 < floorValue * divisor && divisor > 1) divisor /= 10;
    return divisor;
}

void LoadPrices(int16_t flag) {
    if (flag != -1) return;
    State& s = state();
    const RecordPrices p = pricesOfRecord(s.WinParRecord, s.PolandActive);

    // With Poland active both extra lottery prices keep their earlier values, and the second is
    // taken only for a German state.
    if (!s.PolandActive) {
        s.ExtraLottery1Price = p.extra1;
        if (s.GermanStateActive) s.ExtraLottery2Price = p.extra2;
    }

    s.GameFormPrice3 = p.form3;
    if (s.GermanStateActive) {
        // The selection game alone: with Lotto am Mittwoch current, its era and minimum would be
        // taken for the two-draw game's; with the Glücksspirale current, no era would apply.
        s.GamePrice = s.GameFormPrice3;
        // GamePrice is just a working variable here; a raised minimum reaches GameFormPrice3
        // inside raiseToMinimumStake, so that price must be assigned beforehand. SetGamePrice at
        // the end gives GamePrice its real value.
        applyMinimumStakeOf(kSelectionGame, s.GamePrice);
    }

    s.NormalSlipFeeOneWeek = p.normalOneWeek;
    s.NormalSlipFeeWeeks = p.normalWeeks;
    s.SystemSlipFeeOneWeek = p.systemOneWeek;
    s.SystemSlipFeeWeeks = p.systemWeeks;

    if (s.GermanStateActive || s.PolandActive) {
        // Without the dialog's mark the record's own price is not used and 5 units apply.
        s.GluecksspiralePrice =
            s.WinParRecord.PriceMarker2 == kMarkerValid ? p.spirale : rt::Currency::fromInt(5);
        const rt::Currency zero{};
        // A fee of zero or less falls back to the normal slip fee, so the normal fees must already
        // be loaded above.
        s.GluecksspiraleSlipFeeOneWeek = p.spiraleOneWeek > zero ? p.spiraleOneWeek : s.NormalSlipFeeOneWeek;
        s.GluecksspiraleSlipFeeWeeks = p.spiraleWeeks > zero ? p.spiraleWeeks : s.NormalSlipFeeWeeks;
    }

    if (!s.AustriaActive) {
        s.GameFormPrice1 = p.form1;
        // Here GameFormPrice2 is left as it was.
        const bool noWednesday = s.EuroLottoActive || (s.SwitzerlandActive && !s.Rules1997);
        if (!noWednesday) {
            s.GameFormPrice2 = p.form2;
            // The Wednesday game alone, whatever form is current.
            s.GamePrice = s.GameFormPrice2;
            applyMinimumStakeOf(kWednesdayGame, s.GamePrice);
            // Runs after the minimum stake, so for Switzerland the Wednesday price ends up at
            // least as high as form 1.
            if (s.SwitzerlandActive && s.GameFormPrice1 > s.GameFormPrice2)
                s.GameFormPrice2 = s.GameFormPrice1;
        }
    }

    core::state().RulesSwitched = false;
    s.RulesSwitchPending = false;
    BuildGameMenus();
    SetGamePrice();
}

// The price follows the number range, and for "49", "42" and "45" the Wednesday flag as well. A
// range not listed gives a price of zero rather than keeping the old one.
void SetGamePrice() {
    State& s = state();
    rt::Currency p{};
    if (s.NumberRange == QLatin1String("49"))
        p = s.WednesdayDraw ? s.GameFormPrice2 : s.GameFormPrice1;
    else if (s.NumberRange == QLatin1String("42") || s.NumberRange == QLatin1String("45"))
        p = s.WednesdayDraw ? s.GameFormPrice2 : s.GameFormPrice3;
    else if (s.NumberRange == QLatin1String("38"))
        p = s.GameFormPrice1;
    else if (s.NumberRange == QLatin1String("GL"))
        p = s.GluecksspiralePrice;
    s.GamePrice = p;
}

// Uses the rule era as last computed and does not work it out again, so the era must already fit
// the current game and week. Like the loading path it may also change the form price in the state.
void ApplyMinimumStake(rt::Currency& price) {
    raiseToMinimumStake(currentGameFlags(), price);
}

void GetSlipFee(int16_t weeks, rt::Currency& fee) {
    const State& s = state();
    // Zero and negative run lengths count as one week.
    const bool oneWeek = weeks <= 1;
    if (s.GluecksspiraleGame) {
        fee = oneWeek ? s.GluecksspiraleSlipFeeOneWeek : s.GluecksspiraleSlipFeeWeeks;
    } else if (s.GameType != 1) {
        fee = oneWeek ? s.SystemSlipFeeOneWeek : s.SystemSlipFeeWeeks;
    } else if (!oneWeek) {
        fee = s.NormalSlipFeeWeeks;
    } else {
        fee = s.NormalSlipFeeOneWeek;
        if (s.BayernActive) {
            // Despite the name this is the first week without the cap, because weekBefore is
            // strict: in year 96 week 26 is the last capped one, or week 27 for a two-draw game.
            // Only the one-week fee of game type 1 gets here.
            const int16_t lastCapped = s.DoubleDrawGame ? 28 : 27;
            const rt::Currency cap = rt::Currency::fromCents(35);
            if (weekBefore(s.CurrentWeekYear, s.CurrentWeekNumber, 96, lastCapped) && fee > cap) fee = cap;
        }
    }
}

void SetExtraGameStakes() {
    State& s = state();
    SetRulesForDrawWeek(0);
    s.TicketSpiel77Stake = s.ExtraLottery1Played ? s.ExtraLottery1Price : rt::Currency{};
    s.TicketSuper6Stake = s.ExtraLottery2Played ? s.ExtraLottery2Price : rt::Currency{};
}

void SelectTypeLimits() {
    SelectTipCountLimits();
    State& s = state();
    // An index of 0 means there is no such type; without the test for > 0 a GameType of 0 would
    // match it.
    const bool kombi = s.KombiPlusTypeIndex > 0 && s.GameType == s.KombiPlusTypeIndex;
    const bool spirale =
        s.GluecksspiraleGame || (s.GluecksspiraleTypeIndex > 0 && s.GameType == s.GluecksspiraleTypeIndex);
    auto pair = [&](int16_t def, int16_t max) {
        s.DefaultRunWeeks = def;
        s.MaxRunWeeks = max;
    };
    auto normal = [&] { pair(s.TicketMaxRunWeeksNormal, s.MaxRunWeeksNormal); };
    auto system = [&] { pair(s.TicketMaxRunWeeksSystem, s.MaxRunWeeksSystem); };
    if (spirale)
        pair(s.TicketMaxRunWeeksSpirale, s.MaxRunWeeksSpirale);
    else if (kombi) {
        // A combination game without its own file variant takes the normal limits below system
        // index 6 and the system limits from 6 on.
        if (s.KombiFileVariant)
            pair(s.TicketMaxRunWeeksKombi, s.MaxRunWeeksKombi);
        else if (s.SystemIndex < 6)
            normal();
        else
            system();
    } else if (s.GameType == 2)
        system();
    else if (s.GameType == 3)
        pair(s.TicketMaxRunWeeksVew, s.MaxRunWeeksVew);
    else
        normal();

    // Has to come last, since it replaces the limits chosen above with a single week for online
    // selection tickets in these three countries.
    const int16_t c = s.CountryNumber;
    if (s.AuswahlwetteGame && s.OnlineTicketMode && (c == 1 || c == 3 || c == 12)) pair(1, 1);
}

QString stakeFilePathOf(const QString& tipFilePath) {
    // The tip file's name has twelve characters; without one there is no stake file name.
    if (tipFilePath.size() < 12) return QString();
    QString path = tipFilePath;
    // A separator there would put the stake file into another folder.
    const QChar replaced = path[path.size() - 11];
    if (replaced == u'/' || replaced == u'\\') return QString();
    // In a twelve-character name this is the second character: "ABCDEFGH.DAT" gives
    // "A7CDEFGH.DAT". A folder in front does not matter, as the place is counted from the end.
    path[path.size() - 11] = QLatin1Char('7');
    return path;
}

bool OpenStakeFile() {
    State& s = state();
    // An open file is kept without comparing paths, so CloseStakeFile must run before another
    // ticket's file is wanted.
    if (s.StakeFileOpen) return true;
    s.StakeFilePath = stakeFilePathOf(tipBase().tipFilePath);
    if (s.StakeFilePath.isEmpty()) return false;
    const QString path =
        QDir::isAbsolutePath(s.StakeFilePath) ? s.StakeFilePath : rt::resolvePath(s.StakeFilePath);
    if (path.isEmpty()) return false;
    rt::RecordFile* f = rt::FileTable::instance().open(kStakeFileNo, path, kStakeRecordLength);
    if (!f || !f->isOpen()) return false;
    s.StakeFileNo = kStakeFileNo;
    s.StakeRecordLength = kStakeRecordLength;
    s.LastFileLength = f->sizeBytes();
    // A file of up to 160 bytes, two records of 80, counts as having no week records.
    s.StakeFileHasRecords = s.LastFileLength > 2 * kStakeRecordLength;
    s.StakeFileOpen = true;
    return true;
}

void CloseStakeFile() {
    State& s = state();
    if (s.StakeFileOpen) rt::FileTable::instance().close(kStakeFileNo);
    s.StakeFileOpen = false;
}

// A negative index names the draw itself: -5 with a record offset of 2 reads record 7. Zero or
// more asks for the current week. If the file does not open, index and record stay unchanged.
void ReadCurrentWeekStake(int32_t& index) {
    State& s = state();
    if (!OpenStakeFile()) return;
    const TipFileBase base = tipBase();
    int32_t drawIndex = 0;
    if (index < 0) {
        drawIndex = -index;
    } else {
        drawIndex = GetAbsWeek(s.CurrentWeekYear, base.baseYear, s.CurrentWeekNumber, base.baseWeek);
        // A week before the ticket's base leaves index as the caller passed it, so a value that
        // did not change can mean that nothing was read.
        if (drawIndex < base.baseWeek) return;
    }
    s.DrawIndexResult = drawIndex;
    index = drawIndex + base.recordOffset;
    // Without week records the week reads as unplayed, never as the previous ticket's record.
    if (!s.StakeFileHasRecords) {
        s.CurrentStakeRecord.fill(0);
        return;
    }
    rt::RecordFile* f = rt::FileTable::instance().file(kStakeFileNo);
    // If the read fails, index and DrawIndexResult already hold the new values.
    if (!f || !f->get(index, s.CurrentStakeRecord.data())) return;
    if (core::state().DrawEvaluationMode && (!core::state().DrawPresent || core::state().DrawChangePending)) {
        // While a draw is being evaluated but is absent or about to change, the ticket's own
        // marker replaces the one read, low byte first. Only the copy in memory changes; the file
        // is not written here.
        const int16_t marker = required(priceHooks().TicketWeekEvalMarker, "TicketWeekEvalMarker")();
        s.CurrentStakeRecord[kEvalMarkerOffset] = char(marker & 0xFF);
        s.CurrentStakeRecord[kEvalMarkerOffset + 1] = char((marker >> 8) & 0xFF);
    }
}

}  // namespace numaris::core
