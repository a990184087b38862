#include "core/prices.h"

#include "core/game.h"
#include "core/state.h"

namespace numaris::core {

int PriceDivisor(int16_t storedPriceForm3, bool poland) {
    int divisor = poland ? 1000 : 10;
    const int floorValue = poland ? 6 : 100;
    while (storedPriceForm3 / double(divisor) < floorValue && divisor > 1) divisor /= 10;
    return divisor;
}

void LoadPrices(int16_t flag) { (void)flag; }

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

void ApplyMinimumStake(float& price) { (void)price; }
void GetSlipFee(int16_t weeks, float& fee) { (void)weeks; fee = 0; }
void SetExtraGameStakes() {}
void SelectTypeLimits() { SelectTipCountLimits(); }
QString stakeFilePathOf(const QString& tipFilePath) { return tipFilePath; }
bool OpenStakeFile() { return false; }
void CloseStakeFile() {}
void ReadCurrentWeekStake(int32_t& index) { (void)index; }

}  // namespace numaris::core
