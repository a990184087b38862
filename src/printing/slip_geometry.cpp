#include "printing/slip_geometry.h"

#include <algorithm>

#include "core/state.h"
#include "printing/state.h"
#include "runtime/vb.h"

namespace numaris::printing {
namespace {

// 2.54 as the single-precision value the positions were measured with.
constexpr float kCmPerInch = 2.5399985f;

bool inList(int16_t country, std::initializer_list<int16_t> list) {
    return std::find(list.begin(), list.end(), country) != list.end();
}

}  // namespace

SlipScale SlipScaleFor(int16_t resolution) {
    SlipScale s;
    s.Inch180 = static_cast<float>(resolution) / 180.0f;
    s.DotsPerMm = static_cast<float>(resolution) / 10.0f / kCmPerInch;
    s.SixtiethCm = s.Inch180 * 3.0f / kCmPerInch;
    return s;
}

SlipScale CurrentSlipScale() {
    const State& p = state();
    return SlipScaleFor(p.SlipPrinterViaWindows ? int16_t(300) : p.SlipResolution);
}

int16_t FeedFrom180(const SlipScale& s, float inch180) {
    return rt::CInt(inch180 * s.Inch180);
}

int16_t FeedFromMm(const SlipScale& s, float mm) {
    const int16_t dots = rt::CInt(rt::Int(mm * s.DotsPerMm));
    return FeedFrom180(s, dots);
}

int16_t GapFromMm(const SlipScale& s, float mm) {
    return rt::CInt(static_cast<float>(rt::Int(mm * s.DotsPerMm)) * s.Inch180);
}

int16_t FooterFeedWithAddress(const SlipScale& s, int16_t feed, float addressY) {
    return std::max<int16_t>(0, rt::CInt(feed + addressY * s.DotsPerMm));
}

int16_t PrinterSlipClass(const QString& t) {
    if (t == QLatin1String("NEC") || t == QLatin1String("NEC24")) return 1;
    if (t == QLatin1String("STAR9")) return 2;
    for (const char* c : {"STAR24", "IBM24", "EPSLQ", "SEI532", "OKI390", "OKI395"})
        if (t == QLatin1String(c)) return 3;
    if (t == QLatin1String("HPLJII") || t == QLatin1String("HPDJII")) return 4;
    return 0;
}

OffsetPair DefaultSlipOffsets(int16_t country, int16_t printerClass, bool online, bool windowsPrinter) {
    struct Row {
        std::initializer_list<int16_t> countries;
        OffsetPair byClass[4];
    };
    // Classes 1 to 4; the online variants of the HP column follow below.
    static const Row rows[] = {
        {{1, 13}, {{-140, 345}, {-175, 310}, {80, 340}, {70, 30}}},
        {{2}, {{-105, 180}, {-185, 145}, {85, 410}, {100, 50}}},
        {{3}, {{-80, 285}, {-160, 250}, {105, 245}, {0, 0}}},
        {{4}, {{-35, 100}, {-70, 65}, {190, 70}, {210, 30}}},
        {{5}, {{-35, 100}, {-70, 65}, {190, 65}, {210, 25}}},
        {{6, 8, 15}, {{-40, 260}, {-125, 235}, {150, 500}, {175, 100}}},
        {{7, 16}, {{-90, 340}, {-165, 55}, {75, 450}, {115, 10}}},
        {{9, 14}, {{-145, 240}, {-125, 185}, {35, 475}, {40, 120}}},
        {{10}, {{-35, 100}, {-70, 65}, {180, 330}, {215, 30}}},
        {{11}, {{-120, 355}, {-165, 310}, {95, 70}, {115, 30}}},
        {{12}, {{-35, 100}, {-70, 65}, {175, 365}, {205, 25}}},
        {{17}, {{-20, 285}, {-175, 310}, {110, 320}, {125, 175}}},
        {{18}, {{5, 440}, {5, 440}, {5, 440}, {60, 120}}},
        {{19}, {{-10, 140}, {-125, 235}, {95, 105}, {140, 30}}},
    };
    if (country == 12 && printerClass == 0) return {175, 365};
    if (printerClass < 1 || printerClass > 4) return {};
    if (printerClass == 4 && online) {
        if (inList(country, {6, 8, 15})) return windowsPrinter ? OffsetPair{55, 202} : OffsetPair{150, 207};
        if (inList(country, {7, 16})) return {120, 225};
        if (inList(country, {9, 14})) return {152, 210};
    }
    for (const Row& r : rows)
        if (inList(country, r.countries)) return r.byClass[printerClass - 1];
    return {};  // Euro-Lotto and any other
}

void SetDefaultSlipOffsets() {
    State& p = state();
    core::State& c = core::state();
    p.PrinterSlipClass = PrinterSlipClass(p.SlipPrinterTypeCode);
    const int16_t country = c.CountryNumber;
    if (inList(country, {1, 13})) {
        p.SlipExtentX = 15.7f;
        p.SlipExtentY = 10.6f;
    } else if (country == 2) {
        p.SlipExtentX = 16;
        p.SlipExtentY = 10.6f;
    } else if (country == 3) {
        p.SlipExtentX = 18.6f;
        p.SlipExtentY = 10.5f;
    } else if (inList(country, {7, 16})) {
        p.SlipExtentX = 17;
        p.SlipExtentY = 10.7f;
    } else if (inList(country, {9, 14})) {
        p.SlipExtentX = 15.85f;
        p.SlipExtentY = 10;
    } else {
        p.SlipExtentX = 16;
        p.SlipExtentY = 10.7f;
    }
    const OffsetPair d =
        DefaultSlipOffsets(country, p.PrinterSlipClass, c.OnlineTicketMode, p.SlipPrinterViaWindows);
    p.SlipOffsets.BaseY = static_cast<float>(d.vertical) / 100.0f;
    p.SlipOffsets.BaseX = static_cast<float>(d.horizontal) / 100.0f;
    c.WinParRecord.SlipOffset2 = d.vertical;
    c.WinParRecord.SlipOffset1 = d.horizontal;
}

}  // namespace numaris::printing
