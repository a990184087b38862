/*
 * Works out where the marks, boxes and feeds of a slip fall for a given country, game and printer.
 * SelectSlipGeometry fills a SlipGeometry through one helper per slip design, and SlipFeedsFor
 * then turns its feeds and gaps into printer dots. Both steps need the same SlipScale, because
 * RowFeed is stored in dots already while feeds such as GridEndFeed wait in 1/180 inch. Apart from
 * that path, SetDefaultSlipOffsets writes the printer class, the slip extents and the default
 * offsets into the shared printing and core state.
 */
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
    // A damaged record's resolution would divide by zero in the feeds: such a printer counts as 24-pin.
    if (resolution <= 0) resolution = 180;
    SlipScale s;
    // At 300 dots per inch the three factors are about 1.667 dots per 1/180 inch, 11.81 dots per
    // mm and 1.969; at 180 they are 1, 7.087 and 1.181.
    s.Inch180 = static_cast<float>(resolution) / 180.0f;
    s.DotsPerMm = static_cast<float>(resolution) / 10.0f / kCmPerInch;
    s.SixtiethCm = s.Inch180 * 3.0f / kCmPerInch;
    return s;
}

// A slip printed through Windows is laid out at a fixed 300 dots per inch, whatever SlipResolution
// holds; only direct printing reads the stored value.
SlipScale CurrentSlipScale() {
    const State& p = state();
    return SlipScaleFor(p.SlipPrinterViaWindows ? int16_t(300) : p.SlipResolution);
}

// The result is whole dots: 22 at 300 dots per inch is 36.67 and becomes 37.
int16_t FeedFrom180(const SlipScale& s, float inch180) {
    return rt::CInt(inch180 * s.Inch180);
}

int16_t FeedFromMm(const SlipScale& s, float mm) {
    const int16_t dots = rt::CInt(rt::Int(mm * s.DotsPerMm));
    return FeedFrom180(s, dots);
}

// Negative gaps are valid and pull the next part back. Int goes to the next lower whole number, so
// -0.2 at 180 dots per inch is -1.4 dots and ends as -2, not -1.
int16_t GapFromMm(const SlipScale& s, float mm) {
    return rt::CInt(static_cast<float>(rt::Int(mm * s.DotsPerMm)) * s.Inch180);
}

// Here feed is already in dots, as the address shift is added to it after scaling. A shift upwards
// that exceeds the feed ends at 0: feed 20 with addressY -5 at 180 dots per inch would be -15.
int16_t FooterFeedWithAddress(const SlipScale& s, int16_t feed, float addressY) {
    return std::max<int16_t>(0, rt::CInt(feed + addressY * s.DotsPerMm));
}

// The comparison is exact, including case. An unlisted code gives class 0, for which
// DefaultSlipOffsets returns an empty pair except in country 12.
int16_t PrinterSlipClass(const QString& t) {
    if (t == QLatin1String("NEC") || t == QLatin1String("NEC24")) return 1;
    if (t == QLatin1String("STAR9")) return 2;
    for (const char* c : {"STAR24", "IBM24", "EPSLQ", "SEI532", "OKI390", "OKI395"})
        if (t == QLatin1String(c)) return 3;
    if (t == QLatin1String("HPLJII") || t == QLatin1String("HPDJII")) return 4;
    return 0;
}

// The values are hundredths of the unit SlipOffsets uses; SetDefaultSlipOffsets divides them by
// 100. The checks run from special to general: first the one pair for an unknown printer, then the
// online pairs of class 4, then the table.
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
    // Must come before the range check below, which would turn class 0 into an empty pair. The
    // pair is the one the table gives country 12 for class 3.
    if (country == 12 && printerClass == 0) return {175, 365};
    // Also guards the index printerClass - 1 into byClass, which has four entries.
    if (printerClass < 1 || printerClass > 4) return {};
    // Countries not named here fall through to the table even when online. Only 6, 8 and 15
    // distinguish a Windows printer; classes 1 to 3 use the same pairs online and offline.
    if (printerClass == 4 && online) {
        if (inList(country, {6, 8, 15})) return windowsPrinter ? OffsetPair{55, 202} : OffsetPair{150, 207};
        if (inList(country, {7, 16})) return {120, 225};
        if (inList(country, {9, 14})) return {152, 210};
    }
    // Each country stands in one row only, so the order of the rows does not matter. Example:
    // country 14 with class 2 finds the row of 9 and 14 and takes its second pair, -125 and 185.
    for (const Row& r : rows)
        if (inList(country, r.countries)) return r.byClass[printerClass - 1];
    return {};  // Euro-Lotto and any other
}

// Replaces the current offsets and extents without looking at their old values, so offsets
// adjusted earlier are lost when this runs.
void SetDefaultSlipOffsets() {
    State& p = state();
    core::State& c = core::state();
    // Has to be set before the DefaultSlipOffsets call further down, which reads the class from
    // the state.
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
    // The state holds the offsets as fractions and WinParRecord holds the same ones as whole
    // hundredths: 345 becomes 3.45 here and stays 345 there. Both must change together. In the
    // record, number 2 is the vertical offset and number 1 the horizontal.
    p.SlipOffsets.BaseY = static_cast<float>(d.vertical) / 100.0f;
    p.SlipOffsets.BaseX = static_cast<float>(d.horizontal) / 100.0f;
    c.WinParRecord.SlipOffset2 = d.vertical;
    c.WinParRecord.SlipOffset1 = d.horizontal;
}

namespace {

// A feed named in mm: whole dots, rounded.
int16_t mmRowFeed(const SlipScale& s, float mm) {
    // Int cuts the fraction before CInt converts, so a row never gets longer than asked: 4.092 mm
    // at 180 dots per inch is 28.998 dots and gives 28.
    return rt::CInt(rt::Int(mm * s.DotsPerMm));
}

// For slips that mark the kind of system in one of two rows: fullRow for a full system, otherRow
// for the rest. With a single game GamesPerBlock keeps its default.
void systemRows(SlipGeometry& g, const SlipLayoutInput& in, int16_t fullRow, int16_t otherRow) {
    if (in.gamesPerTicket > 1) g.GamesPerBlock = 2;
    g.SystemMarkRow = in.fullSystem ? fullRow : otherRow;
    g.SystemFieldRows = 7;
}

// Row (k mod 5, 0 read as 5) + first, column 1 for k below 6, else 4.
void systemMarkByFives(SlipGeometry& g, int16_t k, int16_t first) {
    // Called with first 3, k 5 gives row 8 in column 1 and k 6 gives row 4 in column 4.
    const int16_t m = static_cast<int16_t>(k % 5 == 0 ? 5 : k % 5);
    g.SystemMarkRow = static_cast<int16_t>(m + first);
    g.SystemMarkColumn = k < 6 ? 1 : 4;
    g.SystemFieldRows = 7;
}

void austria(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.MarkPitch = 0.38f;
    g.FieldPitch = 2.28f;
    g.RowFeed = mmRowFeed(s, 3.975f);
    g.Spiel77BoxX[0] = in.normalGame ? 8.35f : 8.6f;
    g.Spiel77BoxX[1] = in.normalGame ? 9.1f : 9.3f;
    g.RowsPerField = 8;
    g.ExtraLotteryFeed = 136;
    g.BlockGap = in.hpLike ? 0 : -0.2f;
    if (in.system) {
        g.MoveSystemToSecondField = true;
        g.SystemMarkRow = static_cast<int16_t>(in.systemIndex + 2);
        g.SystemFieldRows = 8;
        g.ShiftX = 0.5f;
    }
    if (!in.hpLike) {
        g.FieldDrift = 0.013f;
        g.ColumnDrift = 0.002f;
    }
}

// The online and the paper slip share only the system rows at the end. The paper branch leaves
// DurationX alone, so the value carried over from the previous geometry stays.
void badenWuerttemberg(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s, bool online) {
    if (online) {
        g.MarkPitch = 0.33f;
        g.FieldPitch = 2.31f;
        g.RowFeed = mmRowFeed(s, 4.2f);
        g.Spiel77BoxX[0] = 4.95f;
        g.Spiel77BoxX[1] = 6.6f;
        g.Super6BoxX[0] = 7.92f;
        g.Super6BoxX[1] = 9.57f;
        g.DurationX = 10.89f;
        g.BlockGap = -0.1f;
        g.SystemFieldShift = 4.59f;
        // Needs the RowFeed set above. At 180 dots per inch that is 29, which makes the gap -2.9.
        g.SectionGap = -g.RowFeed * 0.1f;
    } else {
        g.MarkPitch = 0.39f;
        g.FieldPitch = 2.73f;
        // The tiny excess over 30 keeps Int from losing a dot. At 300 dots per inch the
        // single-precision factor lies just under 5/3, so a plain 30 would give 49.999999 and be
        // cut to 49 instead of 50.
        g.RowFeed = rt::CInt(rt::Int(30.000001 * s.Inch180));
        // "ja" and "nein" stand at one x, on two lines.
        g.Spiel77BoxX[0] = g.Spiel77BoxX[1] = 3.5f;
        g.Super6BoxX[0] = g.Super6BoxX[1] = 3.1f;
        g.FooterX = 1.5f;
        g.FooterFeed = in.oki395 ? 70 : 75;
        g.AfterFooterFeed = 42;
        g.SystemFieldShift = 4.295f;
    }
    if (in.system) systemRows(g, in, 6, 3);
}

void bayern(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.MarkPitch = 0.385f;
    g.FieldPitch = 2.73f;
    // The product is 30/180 inch, thus 30 dots at 180 and 50 at 300. CInt alone rounds here, so a
    // product slightly under the whole number does no harm.
    g.RowFeed = rt::CInt(25.399986 * s.SixtiethCm);
    const float hp = in.hpLike ? 0.1f : 0;
    g.Spiel77BoxX[0] = 10.875f + hp;
    g.Spiel77BoxX[1] = 11.625f + hp;
    g.Super6BoxX[0] = 12.45f + hp;
    g.Super6BoxX[1] = 13.2f + hp;
    g.FooterX = 3.35f;
    g.GridEndFeed = 50;
    g.ExtraLotteryFeed = 10;
    g.FooterFeed = 20;
    g.AfterFooterFeed = 32;
    g.ColumnDrift = 0.001f;
    if (in.hpLike) g.FieldDrift = -0.01f;
}

// The online branch returns early, so the feeds of the paper slip below do not apply to it:
// FooterX stays as carried over and the feeds keep their defaults.
void berlin(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    if (in.online) {
        g.MarkPitch = 0.38f;
        g.FieldPitch = 2.67f;
        g.RowFeed = mmRowFeed(s, 4.7f);
        g.Spiel77BoxX[0] = 11.06f;
        g.Spiel77BoxX[1] = 12.2f;
        g.Super6BoxX[0] = 8.39f;
        g.Super6BoxX[1] = 9.53f;
        g.DurationX = 13.35f;
        g.NameTextShift = 1.14f;
        if (in.system) {
            g.GamesPerBlock = 2;
            g.SlipKindText = QStringLiteral("System Permu und VEW-");
            g.SystemMarkRow = static_cast<int16_t>(in.systemIndex + 1);
            // The vew part starts 8.39 further right than the other one, 13.34 instead of 4.95.
            g.SystemFieldShift = in.vew ? 4.95f + 8.39f : 4.95f;
            g.SystemMarkX = in.vew ? -4.19f : -3.81f;
        }
        return;
    }
    g.MarkPitch = 0.4f;
    // System slips have wider fields, while the mark pitch and the boxes stay the same.
    g.FieldPitch = in.system ? 3.6f : 2.8f;
    g.RowFeed = rt::CInt(rt::Int(24 * s.SixtiethCm));
    g.Spiel77BoxX[0] = 10.8f;
    g.Spiel77BoxX[1] = 12.05f;
    g.Super6BoxX[0] = 8.45f;
    g.Super6BoxX[1] = 9.65f;
    g.FooterX = 1;
    g.GridEndFeed = 60;
    g.ExtraLotteryFeed = 24;
    g.FooterFeed = 11;
    g.AfterFooterFeed = 35;
    if (in.system) {
        if (in.permanentSlip) {
            g.SlipKindText = QStringLiteral("Dauer-");
            if (in.vew) g.SystemFieldShift = 7.2f;
        } else {
            g.SlipKindText = in.vew ? QStringLiteral("VEW-") : QStringLiteral("PERMU-");
        }
    }
}

// Sets MaxGames for the usual linear slip. A caller with another limit must assign it after this
// call, as saarland does.
void linearSlip(SlipGeometry& g, const SlipLayoutInput& in) {
    g.LinearLayout = true;
    g.RowsPerField = 1;
    g.MaxGames = in.system ? 4 : 12;
}

void brandenburgOrNrw(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    // Only country 5 has this grid of 5 columns by 10 rows, enough for 49 numbers. It replaces the
    // ColumnsPerRow that SelectSlipGeometry has set; every other case goes on to the linear slip
    // below.
    if (in.country == 5 && in.normalGame && in.numberRange == QLatin1String("49")) {
        g.MarkPitch = 0.3f;
        g.FieldPitch = 1.5f;
        g.RowFeed = mmRowFeed(s, 5.075f);
        g.Spiel77BoxX[0] = 6.9f;
        g.Spiel77BoxX[1] = 7.44f;
        g.Super6BoxX[0] = 5.4f;
        g.Super6BoxX[1] = 5.94f;
        g.BrandenburgGrid = true;
        g.RowsPerField = 10;
        g.ColumnsPerRow = 5;
        g.MaxGames = 10;
        g.FooterX = 9.3f;
        g.DurationX = 3;
        g.GridEndFeed = 92;
        g.ExtraLotteryFeed = 10;
        g.FooterFeed = 26;
        g.AfterFooterFeed = 39;
        if (!in.hpLike) g.FieldDrift = 0.006f;
        return;
    }
    g.MarkPitch = 0.3f;
    g.FieldPitch = 1.9f;
    g.RowFeed = mmRowFeed(s, 5.1f);
    g.Spiel77BoxX[0] = 6.6f;
    g.Spiel77BoxX[1] = 7.14f;
    g.Super6BoxX[0] = 5.1f;
    g.Super6BoxX[1] = 5.64f;
    linearSlip(g, in);
    g.DurationX = 1.5f;
    g.FooterX = 9;
    g.AfterFooterFeed = 37;
    g.CorrectionY = -0.05f;
    if (in.system) {
        g.GridEndFeed = 25;
        g.ExtraLotteryFeed = 5;
        g.FooterFeed = 28;
        g.CorrectionGame = 2;
        g.ShiftY = 0.05f;
    } else {
        g.GridEndFeed = 22;
        g.ExtraLotteryFeed = 7;
        g.FooterFeed = 30;
        g.CorrectionGame = 6;
    }
}

void bremen(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.MarkPitch = 0.3f;
    g.FieldPitch = 1.9f;
    g.RowFeed = mmRowFeed(s, 5.1f);
    g.Spiel77BoxX[0] = 6.625f;
    g.Spiel77BoxX[1] = 7.225f;
    g.Super6BoxX[0] = 5.1f;
    g.Super6BoxX[1] = 5.7f;
    linearSlip(g, in);
    g.FooterX = 8.1f;
    // GridEndFeed is kept in 1/180 inch but RowFeed in dots, hence the division; SlipFeedsFor
    // multiplies again. At 300 dots per inch 60 dots become 36, less 2 is 34, and the feed ends as
    // 57 dots.
    g.GridEndFeed = rt::CInt(g.RowFeed / s.Inch180 - 2);
    g.ExtraLotteryFeed = 35;
    g.FooterFeed = 18;
    g.AfterFooterFeed = 53;
    g.CorrectionY = -0.1f;
    g.CorrectionGame = in.system ? 2 : 6;
    if (in.system) g.ShiftX = -0.125f;
}

void hessen(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    // hpLike is asked first and wins if ibm24 is set too. The same order holds for the row height
    // of system slips below.
    const float m2 = in.hpLike ? 13.5f : in.ibm24 ? 12.5f : 14.9f;
    g.ExtraLotteryFeed = mmRowFeed(s, m2);
    if (!in.hpLike) g.FieldDrift = 0.005f;
    if (in.system) {
        const float m = in.hpLike ? 4.092f : in.ibm24 ? 4.2f : 4.095f;
        g.MarkPitch = 0.37f;
        g.FieldPitch = 2.7f;
        g.RowFeed = mmRowFeed(s, m);
        g.Spiel77BoxX[0] = 8.84f;
        g.Spiel77BoxX[1] = 10.32f;
        g.Super6BoxX[0] = 5.77f;
        g.Super6BoxX[1] = 7.25f;
        g.DurationX = 11.54f;
        g.BlockGap = in.hpLike ? 0.6f : 0.75f;
        g.ShiftX = 0.125f;
        g.ShiftY = 0.05f;
        g.SystemFieldShift = 8.45f;
        systemRows(g, in, 2, 6);
        return;
    }
    // With gluecksspirale the four boxes move left by 0.32, one mark pitch, but the duration by
    // 0.55.
    const bool gs = in.gluecksspirale;
    g.MarkPitch = 0.32f;
    g.FieldPitch = 2.33f;
    g.RowFeed = mmRowFeed(s, 4.2f);
    g.Spiel77BoxX[0] = gs ? 8.59f : 8.91f;
    g.Spiel77BoxX[1] = gs ? 9.87f : 10.19f;
    g.Super6BoxX[0] = gs ? 5.62f : 5.94f;
    g.Super6BoxX[1] = gs ? 6.9f : 7.22f;
    g.DurationX = gs ? 11.42f : 11.97f;
    g.BlockGap = in.hpLike ? 0.3f : 0.75f;
}

void rheinlandPfalz(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.RowFeed = mmRowFeed(s, 4.092f);
    g.FooterX = 1;
    g.AfterFooterFeed = 45;
    if (in.normalGame) {
        g.MarkPitch = 0.31f;
        g.FieldPitch = 2.26f;
        // Without gluecksspirale "ja" lies one field to the right of the Super 6 box, at 11.61;
        // with it 0.9 of a mark is taken off, giving 11.331. FieldPitch and MarkPitch must be set
        // before this line.
        g.Spiel77BoxX[0] = 9.35f + g.FieldPitch - (in.gluecksspirale ? 0.9f * g.MarkPitch : 0);
        g.Spiel77BoxX[1] = g.Spiel77BoxX[0] + 0.62f;
        g.Super6BoxX[0] = 9.35f;
        g.Super6BoxX[1] = 9.97f;
        g.DurationX = 9.35f;
        g.ShiftX = -0.2f;
        g.BlockGap = in.hpLike ? -0.4f : 0.6f;
        g.BlockGapRows = 1;
        return;
    }
    g.MarkPitch = 0.37f;
    g.FieldPitch = 2.69f;
    // Same scheme as above with the wider pitches: 11.87 at first, 0.333 less for gluecksspirale
    // and 0.037 more for a system. "nein" follows two marks later.
    float ja = 9.18f + g.FieldPitch;
    if (in.gluecksspirale) ja -= 0.9f * g.MarkPitch;
    if (in.system) ja += 0.1f * g.MarkPitch;
    g.Spiel77BoxX[0] = ja;
    g.Spiel77BoxX[1] = ja + 0.74f;
    g.Super6BoxX[0] = 9.18f;
    g.Super6BoxX[1] = 9.92f;
    g.DurationX = 8.44f;
    g.BlockGap = in.hpLike ? -0.2f : 0;
    g.BlockGapRows = in.layoutSwitch ? 1 : 0;
    if (!in.ibm24 && !in.hpLike) g.SectionGap = 0.5f;
}

void saarland(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    if (in.online) {
        g.MarkPitch = 0.35f;
        g.FieldPitch = 2.45f;
        g.RowFeed = mmRowFeed(s, 4.3f);
        // BoxShiftX must be set before the boxes are computed. Here it moves only the second box
        // of each pair: 14.5 instead of 14.4, and 10.3 instead of 10.2.
        if (in.system && in.vew) {
            g.BoxShiftX = 0.1f;
            g.SystemFieldShift = 7.45f;
        }
        g.Spiel77BoxX[0] = 13.0f;
        g.Spiel77BoxX[1] = 13.0f + g.BoxShiftX + 1.4f;
        g.Super6BoxX[0] = 8.8f;
        g.Super6BoxX[1] = 8.8f + g.BoxShiftX + 1.4f;
        g.LowerCaseMark = true;
        g.DurationX = 4.9f;
        g.StakeFactorPitch = 0.7f;
        // Four rows less 4 dots, turned back into 1/180 inch because SlipFeedsFor scales the value
        // again. At 180 dots per inch a row is 30 dots and the result 116.
        g.ExtraLotteryFeed = rt::CInt((g.RowFeed * 4.0 - 4) / s.Inch180);
        if (in.system) systemMarkByFives(g, in.systemIndex, 3);
        return;
    }
    g.MarkPitch = in.hpLike ? 0.3f : 0.2985f;
    g.FieldPitch = 1.9f;
    g.RowFeed = mmRowFeed(s, 5.075f);
    g.Spiel77BoxX[0] = 5.095f;
    g.Spiel77BoxX[1] = 5.7f;
    g.Super6BoxX[0] = 3.6f;
    g.Super6BoxX[1] = 4.2f;
    linearSlip(g, in);
    // Has to follow linearSlip, which has just set 4 for a system.
    if (in.system) g.MaxGames = 2;
    g.FooterX = 8.7f;
    g.ExtraLotteryFeed = 6;
    g.FooterFeed = 32;
    g.AfterFooterFeed = 38;
    if (!in.hpLike) g.CorrectionY = 0.05f;
    if (in.system) {
        g.GridEndFeed = 60;
        g.CorrectionGame = 2;
        if (in.fullSystem && !in.hpLike) g.SystemCorrectionY = 0.5f;
    } else {
        g.GridEndFeed = 25;
        g.CorrectionGame = 6;
    }
}

void hamburgGroup(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.MarkPitch = 0.36f;
    g.FieldPitch = 2.55f;
    g.RowFeed = mmRowFeed(s, 4.33f);
    if (in.system && in.vew) {
        g.BoxShiftX = 0.1f;
        g.SystemFieldShift = 7.75f;
    }
    // Unlike in saarland, the shift counts once for the first box and twice for the second, which
    // builds on the first: with 0.1 they stand at 9.2 and 10.02.
    g.Spiel77BoxX[0] = g.BoxShiftX + 9.1f;
    g.Spiel77BoxX[1] = g.Spiel77BoxX[0] + g.BoxShiftX + 0.72f;
    g.Super6BoxX[0] = g.BoxShiftX + 6.15f;
    g.Super6BoxX[1] = g.Super6BoxX[0] + g.BoxShiftX + 0.72f;
    g.LowerCaseMark = true;
    g.DurationX = 10.95f;
    const double feed = (g.RowFeed * 4.0 - 4) / s.Inch180;
    // Printers that are not hpLike get another quarter row. At 180 dots per inch the rows are 30
    // dots, so 116 plus 7.5 becomes 124.
    g.ExtraLotteryFeed = in.hpLike ? rt::CInt(feed) : rt::CInt(rt::CInt(feed) + g.RowFeed / 4.0);
    g.BlockGap = in.hpLike ? -0.1f : 0.4f;
    // A full system uses its index directly, the others count one further: index 5 marks row 7 in
    // column 1 for a full system, but row 3 in column 4 otherwise.
    if (in.system)
        systemMarkByFives(g, in.fullSystem ? in.systemIndex : static_cast<int16_t>(in.systemIndex + 1), 2);
}

// Reached only for country 13 online; offline that country has already been mapped to 1.
void sachsenOnline(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.MarkPitch = 0.36f;
    g.FieldPitch = 2.525f;
    g.RowFeed = mmRowFeed(s, 3.85f);
    g.Spiel77BoxX[0] = 4.325f;
    g.Spiel77BoxX[1] = 5.38f;
    g.Super6BoxX[0] = 7.575f;
    g.Super6BoxX[1] = 8.655f;
    g.DurationX = 0.72f;
    if (in.system) {
        systemRows(g, in, 6, 3);
        // Exactly two field pitches of 2.525, so a change of FieldPitch has to be followed here.
        g.SystemFieldShift = 5.05f;
    }
}

// Box, duration and name positions are multiples of FieldPitch, so the slightly narrower hpLike
// pitch carries through to them.
void schweiz(SlipGeometry& g, const SlipLayoutInput& in, const SlipScale& s) {
    g.MarkPitch = in.hpLike ? 0.34f : 0.35f;
    g.FieldPitch = in.hpLike ? 2.045f : 2.05f;
    g.RowFeed = mmRowFeed(s, 4.3f);
    g.Spiel77BoxX[0] = 2 * g.FieldPitch;
    // The slip has no "nein" box for JOKER: an unplayed one is not marked.
    g.Spiel77NoBox = true;
    // With the 6 columns chosen for lotto45, seven rows would hold only 42 numbers; 45 need the
    // eighth.
    g.RowsPerField = in.numberRange == QLatin1String("45") ? 8 : 7;
    g.ExtraLotteryFeed = 71;
    g.PreGridFeed = 60;
    // The duration starts in the fourth field, five marks in for a selection bet or without
    // rules1997, otherwise one mark in: 7.9 or 6.5 with the pitches 2.05 and 0.35.
    g.DurationX = 3 * g.FieldPitch + g.MarkPitch * (in.selectionBet || !in.rules1997 ? 5 : 1);
    g.NameTextX = 4 * g.FieldPitch;
    if (in.system) {
        g.MoveSystemToSecondField = true;
        g.SystemMarkRow = in.systemIndex;
        g.SystemFieldRows = 8;
    }
    if (!in.hpLike) {
        g.FieldDrift = in.ibm24 ? 0.025f : 0.01f;
        g.ColumnDrift = -0.001f;
    }
}

void polandOrEuro(SlipGeometry& g, const SlipScale& s) {
    g.MarkPitch = 0.35f;
    g.FieldPitch = 3.575f;
    g.RowFeed = mmRowFeed(s, 6.45f);
    // Replaces the 6 or 7 columns set by SelectSlipGeometry; with six rows the field has 54
    // places.
    g.ColumnsPerRow = 9;
    g.RowsPerField = 6;
}

}  // namespace

// Starts from defaults and lets the helper of the country overwrite them. Some designs do not set
// every value, so the result can depend on previous: the caller should pass the geometry used
// last.
SlipGeometry SelectSlipGeometry(const SlipLayoutInput& in, const SlipGeometry& previous, const SlipScale& s) {
    SlipGeometry g;
    // These are the only values carried over. Everything else, Super6BoxX included, starts from
    // its default. bayern, for instance, sets no DurationX and so keeps the previous one.
    g.FooterX = previous.FooterX;
    g.DurationX = previous.DurationX;
    g.Spiel77BoxX[0] = previous.Spiel77BoxX[0];
    g.Spiel77BoxX[1] = previous.Spiel77BoxX[1];
    g.RowFeed = previous.RowFeed;
    g.ColumnsPerRow = in.lotto45 ? 6 : 7;
    int16_t country = in.country;
    // Offline, country 13 uses the slip of country 1 and also reports 1 as LayoutCountry.
    // in.country keeps 13, so tests on it still see the real country.
    if (country == 13 && !in.online) country = 1;
    g.LayoutCountry = country;
    if (in.country == 13 && in.online) g.MinWeeks = 2;
    switch (country) {
        case 17:
            austria(g, in, s);
            break;
        case 1:
            badenWuerttemberg(g, in, s, in.online && in.country == 1);
            break;
        case 2:
            bayern(g, in, s);
            break;
        case 3:
            berlin(g, in, s);
            break;
        case 4:
            bremen(g, in, s);
            break;
        case 5:
        case 10:
            brandenburgOrNrw(g, in, s);
            break;
        case 7:
        case 16:
            hessen(g, in, s);
            break;
        case 11:
            rheinlandPfalz(g, in, s);
            break;
        case 12:
            saarland(g, in, s);
            // The measures come from saarland, not from hamburgGroup, although the layout then
            // reports itself as country 15. SaarlandOnlineMark lets later code tell the two apart.
            if (in.online) {
                g.LayoutCountry = 15;
                g.SaarlandOnlineMark = true;
            }
            break;
        case 6:
        case 8:
        case 9:
        case 14:
        case 15:
            hamburgGroup(g, in, s);
            break;
        case 13:
            sachsenOnline(g, in, s);
            break;
        case 19:
            schweiz(g, in, s);
            break;
        case 18:
        case 20:
            polandOrEuro(g, s);
            break;
        // An unknown country is no error: it gets the defaults and the carried-over values,
        // including the previous RowFeed.
        default:
            break;
    }
    return g;
}

// Must get the scale that g was selected with, since g.RowFeed is already in its dots.
SlipFeeds SlipFeedsFor(const SlipGeometry& g, const SlipScale& s) {
    SlipFeeds f;
    f.GridEnd = FeedFrom180(s, g.GridEndFeed);
    f.ExtraLottery = FeedFrom180(s, g.ExtraLotteryFeed);
    f.Footer = FeedFrom180(s, g.FooterFeed);
    f.AfterFooter = FeedFrom180(s, g.AfterFooterFeed);
    // Whole rows are added unscaled because RowFeed is in dots. For rheinlandPfalz with a normal
    // game, not hpLike, at 180 dots per inch: 0.6 gives 4 dots, plus one row of 28 makes 32.
    f.BlockGap = static_cast<int16_t>(GapFromMm(s, g.BlockGap) + g.BlockGapRows * g.RowFeed);
    f.SectionGap = GapFromMm(s, g.SectionGap);
    f.Correction = GapFromMm(s, g.CorrectionY);
    return f;
}

}  // namespace numaris::printing
