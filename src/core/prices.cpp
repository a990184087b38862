#include "core/prices.h"

#include <QDate>
#include <QDir>
#include <cmath>

#include "core/game.h"
#include "core/state.h"
#include "draws/services.h"
#include "platform/platform.h"
#include "runtime/datapaths.h"
#include "runtime/recordfile.h"
#include "shell/command_frame.h"
#include "shell/state.h"

namespace numaris::core {

namespace {

// Fields of other topics that may not be in the state yet; absent ones read as off.
template <class S>
bool rules1997Of(const S& s) {
    if constexpr (requires { s.Rules1997; }) return s.Rules1997 != 0;
    else return false;
}

template <class S>
bool weekOf(const S& s, int16_t& year, int16_t& week) {
    if constexpr (requires { s.CurrentWeekYear; s.CurrentWeekNumber; }) {
        year = int16_t(s.CurrentWeekYear);
        week = int16_t(s.CurrentWeekNumber);
        return year > 0 && week > 0;
    } else {
        (void)s; (void)year; (void)week;
        return false;
    }
}

template <class S>
void clearRulesPending(S& s) {
    if constexpr (requires { s.RulesSwitchPending = false; }) s.RulesSwitchPending = false;
}

bool weekBefore(int16_t year, int16_t week, int16_t firstYear, int16_t firstWeek) {
    return year < firstYear || (year == firstYear && week < firstWeek);
}

// Stand-in of the calendar's rule era until it installs SetRulesForDrawWeek: the newer era by the
// first weeks of the rules, for the current game; only NewRulesEra is set.
void ruleEraStandIn() {
    const State& s = state();
    auto& sh = shell::state();
    const bool swissSelection = s.SwitzerlandActive && s.AuswahlwetteGame;
    if (s.GluecksspiraleGame || (!s.GermanStateActive && !swissSelection && !s.EuroLottoActive)) {
        sh.NewRulesEra = s.GluecksspiraleGame;
        return;
    }
    if (s.EuroLottoActive) {
        sh.NewRulesEra = true;
        return;
    }
    const DrawWeek w = currentDrawWeek();
    int16_t fy = 91, fw = 49;
    if (swissSelection) { fy = 96; fw = 25; }
    else if (s.AuswahlwetteGame) { fy = 96; fw = 6; }
    else if (s.WednesdayDraw || s.DoubleDrawGame) { fy = 95; fw = 49; }
    sh.NewRulesEra = !weekBefore(w.year, w.week, fy, fw);
}

void computeRuleEra() {
    const auto& hook = shell::frameHooks().SetRulesForDrawWeek;
    if (hook) hook(0);
    else ruleEraStandIn();
}

bool newRulesEra() { return shell::state().NewRulesEra; }

// 53-week years (years since 1900) for the week index stand-in.
constexpr int16_t kLongYears[] = {55, 61, 67, 72, 77, 82, 87, 92, 98, 104, 109, 115, 120, 126, 132,
                                  137, 143, 148, 154, 160, 165, 171, 176, 182, 188, 193, 199};

int32_t absWeekStandIn(int16_t year, int16_t baseYear, int16_t week) {
    int32_t longYears = 0;
    for (int16_t y : kLongYears) {
        if (baseYear <= y && y < year) ++longYears;
        else if (year <= y && y < baseYear) --longYears;
    }
    return int32_t(year - baseYear) * 52 + longYears + week;
}

constexpr int kEvalMarkerOffset = 18;  // StakeRecord.EvalMarker

}  // namespace

PriceHooks& priceHooks() {
    static PriceHooks h;
    return h;
}

DrawWeek currentDrawWeek() {
    DrawWeek w;
    if (weekOf(state(), w.year, w.week)) return w;
    // Without the calendar's current week: the ISO week of today's date.
    const QDate today = platform::get().clock->now().date();
    int isoYear = today.year();
    w.week = int16_t(today.weekNumber(&isoYear));
    w.year = int16_t(isoYear - 1900);
    return w;
}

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
        s.AuswahlwetteGame = true;
        // The selection game's minimum must not be taken for the two-draw game's when the current
        // form happens to be Lotto am Mittwoch.
        s.DoubleDrawGame = false;
        computeRuleEra();
        s.GamePrice = s.GameFormPrice3 / 100;
        ApplyMinimumStake(s.GamePrice);
        s.AuswahlwetteGame = savedSelection;
        s.DoubleDrawGame = savedDouble;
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
        const bool noWednesday = s.EuroLottoActive || (s.SwitzerlandActive && !rules1997Of(s));
        if (!noWednesday) {
            s.GameFormPrice2 = w.PriceForm2 / d;
            const bool savedDouble = s.DoubleDrawGame;
            s.DoubleDrawGame = true;
            computeRuleEra();
            s.GamePrice = s.GameFormPrice2 / 100;
            ApplyMinimumStake(s.GamePrice);
            s.DoubleDrawGame = savedDouble;
            if (s.SwitzerlandActive && s.GameFormPrice1 > s.GameFormPrice2) s.GameFormPrice2 = s.GameFormPrice1;
        }
    }

    shell::state().RulesSwitched = false;
    clearRulesPending(shell::state());
    clearRulesPending(s);
    if (priceHooks().UpdateGameMenus) priceHooks().UpdateGameMenus();
    SetGamePrice();
}

void SetGamePrice() {
    State& s = state();
    float p = 0;
    if (s.NumberRange == QLatin1String("49")) p = s.WednesdayDraw ? s.GameFormPrice2 : s.GameFormPrice1;
    else if (s.NumberRange == QLatin1String("42") || s.NumberRange == QLatin1String("45"))
        p = s.WednesdayDraw ? s.GameFormPrice2 : s.GameFormPrice3;
    else if (s.NumberRange == QLatin1String("38")) p = s.GameFormPrice1;
    else if (s.NumberRange == QLatin1String("GL")) p = s.GluecksspiralePrice;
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
            const DrawWeek w = currentDrawWeek();
            const int16_t lastCapped = s.DoubleDrawGame ? 28 : 27;
            if (weekBefore(w.year, w.week, 96, lastCapped) && fee > 35) fee = 35;
        }
    }
}

void SetExtraGameStakes() {
    State& s = state();
    computeRuleEra();
    s.TicketSpiel77Stake = s.ExtraLottery1Played ? rt::Currency::fromDouble(double(s.ExtraLottery1Price) * 100)
                                                 : rt::Currency{};
    s.TicketSuper6Stake = s.ExtraLottery2Played ? rt::Currency::fromDouble(double(s.ExtraLottery2Price) * 100)
                                                : rt::Currency{};
}

void SelectTypeLimits() {
    SelectTipCountLimits();
    State& s = state();
    const bool kombi = s.KombiPlusTypeIndex > 0 && s.GameType == s.KombiPlusTypeIndex;
    const bool spirale = s.GluecksspiraleGame ||
                         (s.GluecksspiraleTypeIndex > 0 && s.GameType == s.GluecksspiraleTypeIndex);
    auto pair = [&](int16_t def, int16_t max) {
        s.DefaultRunWeeks = def;
        s.MaxRunWeeks = max;
    };
    auto normal = [&] { pair(s.TicketMaxRunWeeksNormal, s.MaxRunWeeksNormal); };
    auto system = [&] { pair(s.TicketMaxRunWeeksSystem, s.MaxRunWeeksSystem); };
    if (spirale) pair(s.TicketMaxRunWeeksSpirale, s.MaxRunWeeksSpirale);
    else if (kombi) {
        if (s.KombiFileVariant) pair(s.TicketMaxRunWeeksKombi, s.MaxRunWeeksKombi);
        else if (s.SystemIndex < 6) normal();
        else system();
    } else if (s.GameType == 2) system();
    else if (s.GameType == 3) pair(s.TicketMaxRunWeeksVew, s.MaxRunWeeksVew);
    else normal();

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
    const QString path = QDir::isAbsolutePath(s.StakeFilePath) ? s.StakeFilePath : rt::resolvePath(s.StakeFilePath);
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
        const DrawWeek w = currentDrawWeek();
        drawIndex = h.GetAbsWeek ? h.GetAbsWeek(w.year, base.baseYear, w.week, base.baseWeek)
                                 : absWeekStandIn(w.year, base.baseYear, w.week);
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
