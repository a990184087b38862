#include "core/prices.h"

#include <QDir>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/standins.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/state.h"

namespace numaris::core {

namespace {

bool weekBefore(int16_t year, int16_t week, int16_t firstYear, int16_t firstWeek) {
    return year < firstYear || (year == firstYear && week < firstWeek);
}

void computeRuleEra() {
    SetRulesForDrawWeek(0);
}

bool newRulesEra() {
    return shell::state().NewRulesEra;
}

constexpr int kEvalMarkerOffset = 18;  // StakeRecord.EvalMarker

}  // namespace

int PriceDivisor(int16_t storedPriceForm3, bool poland) {
    int divisor = poland ? 1000 : 10;
    const double floorValue = poland ? 6 : 100;
    while (storedPriceForm3 / double(divisor) < floorValue && divisor > 1) divisor /= 10;
    return divisor;
}

void LoadPrices(int16_t flag) {
    if (flag != -1) return;
    State& s = state();
    const WinParRecord& w = s.WinParRecord;

    if (!s.PolandActive) {
        s.ExtraLottery1Price = w.ExtraLottery1Price / 100.0f;
        if (s.GermanStateActive) s.ExtraLottery2Price = w.ExtraLottery2Price / 100.0f;
    }

    const int divisor = PriceDivisor(w.PriceForm3, s.PolandActive);
    const float d = float(divisor);
    s.GameFormPrice3 = w.PriceForm3 / d;

    if (s.GermanStateActive) {
        const bool savedSelection = s.AuswahlwetteGame;
        const bool savedDouble = s.DoubleDrawGame;
        const bool savedWednesday = s.WednesdayDraw;
        const bool savedSpirale = s.GluecksspiraleGame;
        // The selection game alone: with Lotto am Mittwoch current, its era and minimum would be
        // taken for the two-draw game's; with the Glücksspirale current, no era would apply.
        s.AuswahlwetteGame = true;
        s.DoubleDrawGame = false;
        s.WednesdayDraw = false;
        s.GluecksspiraleGame = false;
        computeRuleEra();
        s.GamePrice = s.GameFormPrice3 / 100;
        ApplyMinimumStake(s.GamePrice);
        s.AuswahlwetteGame = savedSelection;
        s.DoubleDrawGame = savedDouble;
        s.WednesdayDraw = savedWednesday;
        s.GluecksspiraleGame = savedSpirale;
    }

    s.NormalSlipFeeOneWeek = w.FeeNormalOneWeek / d;
    s.NormalSlipFeeWeeks = w.FeeNormalWeeks / d;
    s.SystemSlipFeeOneWeek = w.FeeSystemOneWeek / d;
    s.SystemSlipFeeWeeks = w.FeeSystemWeeks / d;

    if (s.GermanStateActive || s.PolandActive) {
        s.GluecksspiralePrice = w.PriceMarker2 == kMarkerValid ? w.GluecksspiralePrice / d : 500.0f;
        s.GluecksspiraleSlipFeeOneWeek = w.FeeGluecksspiraleOneWeek / d;
        s.GluecksspiraleSlipFeeWeeks = w.FeeGluecksspiraleWeeks / d;
        if (s.GluecksspiraleSlipFeeOneWeek <= 0) s.GluecksspiraleSlipFeeOneWeek = s.NormalSlipFeeOneWeek;
        if (s.GluecksspiraleSlipFeeWeeks <= 0) s.GluecksspiraleSlipFeeWeeks = s.NormalSlipFeeWeeks;
    }

    if (!s.AustriaActive) {
        s.GameFormPrice1 = w.PriceForm1 / d;
        const bool noWednesday = s.EuroLottoActive || (s.SwitzerlandActive && !s.Rules1997);
        if (!noWednesday) {
            s.GameFormPrice2 = w.PriceForm2 / d;
            const bool savedDouble = s.DoubleDrawGame;
            const bool savedWednesday = s.WednesdayDraw;
            const bool savedSelection = s.AuswahlwetteGame;
            const bool savedSpirale = s.GluecksspiraleGame;
            // The Wednesday game alone, whatever form is current.
            s.DoubleDrawGame = true;
            s.WednesdayDraw = true;
            s.AuswahlwetteGame = false;
            s.GluecksspiraleGame = false;
            computeRuleEra();
            s.GamePrice = s.GameFormPrice2 / 100;
            ApplyMinimumStake(s.GamePrice);
            s.DoubleDrawGame = savedDouble;
            s.WednesdayDraw = savedWednesday;
            s.AuswahlwetteGame = savedSelection;
            s.GluecksspiraleGame = savedSpirale;
            if (s.SwitzerlandActive && s.GameFormPrice1 > s.GameFormPrice2)
                s.GameFormPrice2 = s.GameFormPrice1;
        }
    }

    shell::state().RulesSwitched = false;
    s.RulesSwitchPending = false;
    if (priceHooks().UpdateGameMenus) priceHooks().UpdateGameMenus();
    SetGamePrice();
}

void SetGamePrice() {
    State& s = state();
    float p = 0;
    if (s.NumberRange == QLatin1String("49"))
        p = s.WednesdayDraw ? s.GameFormPrice2 : s.GameFormPrice1;
    else if (s.NumberRange == QLatin1String("42") || s.NumberRange == QLatin1String("45"))
        p = s.WednesdayDraw ? s.GameFormPrice2 : s.GameFormPrice3;
    else if (s.NumberRange == QLatin1String("38"))
        p = s.GameFormPrice1;
    else if (s.NumberRange == QLatin1String("GL"))
        p = s.GluecksspiralePrice;
    s.GamePrice = p / 100;
}

void ApplyMinimumStake(float& price) {
    if (!newRulesEra()) return;
    State& s = state();
    if (s.DoubleDrawGame) {
        if (price < 0.62f) {
            price = 0.625f;
            s.GameFormPrice2 = 62.5f;
        }
    } else if (s.AuswahlwetteGame) {
        if (price < 1.25f) {
            price = 1.25f;
            s.GameFormPrice3 = 125.0f;
        }
    }
}

void GetSlipFee(int16_t weeks, float& fee) {
    const State& s = state();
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
            const int16_t lastCapped = s.DoubleDrawGame ? 28 : 27;
            if (weekBefore(s.CurrentWeekYear, s.CurrentWeekNumber, 96, lastCapped) && fee > 35) fee = 35;
        }
    }
}

void SetExtraGameStakes() {
    State& s = state();
    computeRuleEra();
    s.TicketSpiel77Stake =
        s.ExtraLottery1Played ? rt::Currency::fromDouble(double(s.ExtraLottery1Price) * 100) : rt::Currency{};
    s.TicketSuper6Stake =
        s.ExtraLottery2Played ? rt::Currency::fromDouble(double(s.ExtraLottery2Price) * 100) : rt::Currency{};
}

void SelectTypeLimits() {
    SelectTipCountLimits();
    State& s = state();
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

    const int16_t c = s.CountryNumber;
    if (s.AuswahlwetteGame && s.OnlineTicketMode && (c == 1 || c == 3 || c == 12)) pair(1, 1);
}

QString stakeFilePathOf(const QString& tipFilePath) {
    // The tip file's name has twelve characters; without one there is no stake file name.
    if (tipFilePath.size() < 12) return QString();
    QString path = tipFilePath;
    path[path.size() - 11] = QLatin1Char('7');
    return path;
}

bool OpenStakeFile() {
    State& s = state();
    if (s.StakeFileOpen) return true;
    const TipFileBase base = priceHooks().TipBase ? priceHooks().TipBase() : TipFileBase{};
    s.StakeFilePath = stakeFilePathOf(base.tipFilePath);
    if (s.StakeFilePath.isEmpty()) return false;
    const QString path =
        QDir::isAbsolutePath(s.StakeFilePath) ? s.StakeFilePath : rt::resolvePath(s.StakeFilePath);
    if (path.isEmpty()) return false;
    rt::RecordFile* f = rt::FileTable::instance().open(kStakeFileNo, path, kStakeRecordLength);
    if (!f || !f->isOpen()) return false;
    s.StakeFileNo = kStakeFileNo;
    s.StakeRecordLength = kStakeRecordLength;
    s.LastFileLength = f->sizeBytes();
    s.StakeFileHasRecords = s.LastFileLength > 2 * kStakeRecordLength;
    s.StakeFileOpen = true;
    return true;
}

void CloseStakeFile() {
    State& s = state();
    if (s.StakeFileOpen) rt::FileTable::instance().close(kStakeFileNo);
    s.StakeFileOpen = false;
}

void ReadCurrentWeekStake(int32_t& index) {
    State& s = state();
    if (!OpenStakeFile()) return;
    const PriceHooks& h = priceHooks();
    const TipFileBase base = h.TipBase ? h.TipBase() : TipFileBase{};
    int32_t drawIndex = 0;
    if (index < 0) {
        drawIndex = -index;
    } else {
        drawIndex = GetAbsWeek(s.CurrentWeekYear, base.baseYear, s.CurrentWeekNumber, base.baseWeek);
        if (drawIndex < base.baseWeek) return;
    }
    s.DrawIndexResult = drawIndex;
    index = drawIndex + base.recordOffset;
    if (!s.StakeFileHasRecords) return;
    rt::RecordFile* f = rt::FileTable::instance().file(kStakeFileNo);
    if (!f || !f->get(index, s.CurrentStakeRecord.data())) return;
    const auto& sh = shell::state();
    if (sh.DrawEvaluationMode && (!draws::WeekDrawPresent() || sh.DrawChangePending)) {
        const int16_t marker = h.TicketWeekEvalMarker ? h.TicketWeekEvalMarker() : int16_t(0);
        s.CurrentStakeRecord[kEvalMarkerOffset] = char(marker & 0xFF);
        s.CurrentStakeRecord[kEvalMarkerOffset + 1] = char((marker >> 8) & 0xFF);
    }
}

}  // namespace numaris::core
