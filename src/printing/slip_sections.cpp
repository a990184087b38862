/*
 * Prints what follows the number grid of a slip: marks for the extra lotteries and the run time,
 * the stake, the footer line and the address. PrintSlipSections picks one routine by country and
 * layout, and that routine works down the slip, feeding to a line and then printing on it, so the
 * order of its calls is the order of the lines on paper. The helpers feed and mark do nothing once
 * ContinueFlag has left -1, which lets a routine run to its end after a failure. PrintSlipFooter
 * stores SlipCursorX, and PrintAddressBlock sets street and town at that x.
 */
#include "printing/slip_sections.h"

#include <algorithm>

#include "core/state.h"
#include "generation/state.h"
#include "printing/slip_head.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::printing {

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

bool inList(int16_t v, std::initializer_list<int16_t> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

const SlipGeometry& geo() {
    return state().Slip.Geometry;
}

// The layout in use, which may differ from CountryNumber when a slip borrows another country's
// layout.
int16_t lc() {
    return geo().LayoutCountry;
}

bool hpLike() {
    return !state().Slip.NotHpSlip;
}

// Goes by the layout, so it also holds for another country's paper slip that is laid out as
// country 1.
bool bwPaper() {
    return lc() == 1 && core::state().PaperTicketMode;
}

bool hamburgGroup() {
    return inList(lc(), {6, 8, 9, 14, 15});
}

// The sign gives the direction: -40 moves the paper back by 40 units, and 0 does nothing.
void feed(int32_t units) {
    if (!go()) return;
    if (units >= 0)
        FeedPaperLong(units, QStringLiteral("J"));
    else
        FeedPaperLong(-units, QStringLiteral("j"));
}

// Passes column 0, so PrintMarkAt takes x as it is and leaves out its correction per ten columns.
void mark(const QString& text, float x) {
    if (go()) PrintMarkAt(text, x, 0, 0);
}

// Text for the slip in the printer's character set: code page 850 on a port printer.
QString oemText(const QString& text) {
    if (state().SlipPrinterViaWindows) return text;
    // The code page 850 bytes are read back as Windows-1252 characters, so that encoding them as
    // Windows-1252 on output yields those bytes again. An "ä" becomes byte 0x84 and travels as the
    // character Windows-1252 has there.
    return rt::fromCp1252(rt::toCp850(text));
}

int16_t firstFeed() {
    const SlipFeeds& f = state().Slip.Feeds;
    return static_cast<int16_t>(f.GridEnd + f.SectionGap);
}

// The section gap and two rows: with a gap of 10 and a RowFeed of 30 this is 70 units.
int16_t sectionFeed() {
    return static_cast<int16_t>(state().Slip.Feeds.SectionGap + 2 * geo().RowFeed);
}

QString leftTrimmed(QString text) {
    qsizetype n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' ')) ++n;
    return text.mid(n);
}

void stake(float x) {
    if (core::state().PrintStake) mark(state().SlipCostText, x);
}

// The footer line and the address block after it, when a footer is wanted.
void footerAndAddress(bool footer) {
    const SlipState& s = state().Slip;
    if (!s.FooterWanted || !go()) return;
    feed(s.Feeds.Footer);
    if (footer) PrintSlipFooter();
    PrintAddressBlock(s.Feeds.AfterFooter);
}

void austria() {
    const SlipState& s = state().Slip;
    const SlipGeometry& g = geo();
    const int16_t f = s.Feeds.ExtraLottery;
    // The feed to the extra lottery is split around the run-time mark, 3/5 before and 2/5 after. A
    // feed of 100 gives 60 and 40, and the rounded parts add up to the whole.
    feed(rt::CInt(f * 3.0 / 5));
    const QString text = s.DurationWanted ? state().SlipMarkText : QStringLiteral(" ");
    if (go())
        PrintMarkAt(text, s.SlipBaseX + g.FieldPitch, g.MarkPitch,
                    static_cast<int16_t>(core::state().RunLengthWeeks + 1));
    feed(rt::CInt(f * 2.0 / 5));
    if (go()) PrintSpiel77Mark();
}

void schweiz() {
    const SlipState& s = state().Slip;
    int32_t f = s.Feeds.ExtraLottery;
    // Slips with the number range "38" need one more section feed before the extra lottery line.
    if (core::state().NumberRange == QLatin1String("38")) f += sectionFeed();
    feed(f);
    if (go()) PrintSpiel77Mark();
    mark(tickets::state().AddressName + MakeSlipNameText(), s.SlipBaseX + geo().NameTextX);
}

void badenWuerttembergPaper() {
    core::State& c = core::state();
    const SlipState& s = state().Slip;
    if (hpLike()) feed(sectionFeed());
    const int16_t savedDraw = c.CurrentDrawNo;
    // CurrentDrawNo serves as the pass number here: pass 1 marks the "ja" boxes of the lotteries
    // played, pass 2 the "nein" boxes of those not played. Both mark functions read it, so the
    // loop has to set the shared field, and the saved value must come back afterwards.
    for (int16_t draw = 1; draw <= 2 && go(); ++draw) {
        c.CurrentDrawNo = draw;
        PrintSuper6Mark();
        if (go()) PrintSpiel77Mark();
    }
    c.CurrentDrawNo = savedDraw;
    feed(s.Feeds.Footer);
    if (go()) PrintSlipFooter();
    // The stake alone is reason enough to enter, since on this slip PrintAddressBlock is what
    // prints it, even when no address is wanted.
    if ((go() && state().SlipAddressOption) || core::state().PrintStake) {
        feed(s.FooterLineFeed);
        if (go()) PrintAddressBlock(s.FooterLineFeed);
    }
}

void badenWuerttembergOnline() {
    const SlipState& s = state().Slip;
    const int16_t row = geo().RowFeed;
    if (hpLike()) feed(sectionFeed());
    // Comes to 1.2 rows, or 48 units for a RowFeed of 40.
    feed(rt::CInt(1.3 * row - 0.1 * row));
    mark(SlipSectionNameText(), s.SlipBaseX);
    feed(rt::CInt(row * 1.75));
    if (go()) PrintSpiel77Mark();
    if (go()) PrintSuper6Mark();
    if (go()) PrintRunTimeLine();
}

void sachsen() {
    if (hpLike()) feed(sectionFeed());
    if (go()) PrintRunTimeLine();
    feed(3 * geo().RowFeed);
    if (go()) PrintSpiel77Mark();
    if (go()) PrintSuper6Mark();
    if (go()) PrintAddressBlock(state().Slip.Feeds.AfterFooter);
}

void bremen() {
    const SlipState& s = state().Slip;
    const bool withStake = core::state().PrintStake;
    // Fed after the stake text and counted only when a stake is printed: a GridEnd of 200 gives
    // 180.
    const int16_t stakeFeed = withStake ? rt::CInt(s.Feeds.GridEnd * 0.9) : int16_t(0);
    feed(firstFeed());
    if (go()) PrintSlipFooter();
    if (withStake) {
        stake(s.SlipBaseX + s.StakeX);
        feed(stakeFeed);
    }
    feed(s.Feeds.ExtraLottery);
    if (go()) PrintSuper6Mark();
    if (go()) PrintSpiel77Mark();
    footerAndAddress(false);
}

void bayern() {
    const SlipState& s = state().Slip;
    feed(firstFeed());
    if (core::state().PaperTicketMode && go()) PrintSlipFooter();
    // Leaves StakeWidth and another 0.2 cm free to the left of the "ja" box: a box at 8 cm and a
    // width of 3 cm put the text at 4.8 cm from SlipBaseX.
    stake(s.SlipBaseX + geo().Spiel77BoxX[0] - 0.2f - s.StakeWidth);
    feed(s.Feeds.ExtraLottery);
    if (go()) PrintSpiel77Mark();
    if (go()) PrintSuper6Mark();
    footerAndAddress(false);
}

void berlin() {
    const core::State& c = core::state();
    const SlipState& s = state().Slip;
    const SlipGeometry& g = geo();
    // An online slip has its text line one row below the grid and then a section feed; a paper
    // slip goes down the full first feed and gets the extra step only with a stake.
    int32_t first = firstFeed(), stakeFeed = 0;
    if (c.OnlineTicketMode) {
        first = g.RowFeed;
        stakeFeed = sectionFeed();
    } else if (core::state().PrintStake) {
        stakeFeed = rt::CInt(s.Feeds.GridEnd * 0.375);
    }
    feed(first);
    if (c.OnlineTicketMode || core::state().PrintStake) {
        float x = s.SlipBaseX + g.Super6BoxX[0];
        // The text starts further left when it will contain a name; the condition is the one by
        // which SlipSectionNameText includes it.
        if (!core::state().PrintBlankMode || state().SlipAddressOption) x -= g.NameTextShift;
        mark(SlipSectionNameText(), x);
        feed(stakeFeed);
    }
    if (c.PaperTicketMode) {
        if (go()) PrintSlipFooter();
        feed(s.Feeds.ExtraLottery);
    }
    if (go()) PrintSuper6Mark();
    if (go()) PrintSpiel77Mark();
    if (c.OnlineTicketMode) {
        if (go()) PrintRunTimeLine();
        return;
    }
    footerAndAddress(false);
}

void hessen() {
    const core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    const SlipGeometry& g = geo();
    // With an extra lottery feed of 200 and a section feed of 70, a paper slip goes down 270, an
    // online slip 130 on an HP-like printer and 200 on the others.
    int32_t f = s.Feeds.ExtraLottery;
    if (!c.OnlineTicketMode)
        f = sectionFeed() + s.Feeds.ExtraLottery;
    else if (hpLike())
        f = s.Feeds.ExtraLottery - sectionFeed();
    feed(f);
    if (go()) PrintSuper6Mark();
    if (go()) PrintSpiel77Mark();
    if (core::state().PrintStake && go()) {
        // The stake stands left of the marks just printed. A printer that takes relative distances
        // therefore returns to the line start first, and SlipRelativeX has to follow it.
        if (s.RelativePositioning) {
            WriteSlipControl(c.CrChar.isEmpty() ? QStringLiteral("\r") : c.CrChar);
            s.SlipRelativeX = 0;
        }
        // SlipBaseX must be at least 1 cm when a stake is printed, as PrintMarkAt refuses a
        // negative x and ends the run.
        stake(s.SlipBaseX - 1);
    }
    if (c.OnlineTicketMode && !c.AuswahlwetteGame && go()) {
        const int16_t w = core::state().RunLengthWeeks;
        // Weeks become a box number: 1 and 2 stay, 3 to 4 give box 3, 5 to 8 box 4, and 9 or more
        // box 5. Boxes are two pitches apart, so 6 weeks are marked six pitches after DurationX.
        // RunLengthWeeks itself stays unchanged here.
        const int16_t b = w >= 9 ? 5 : w >= 5 ? 4 : w >= 3 ? 3 : w;
        const QString text = s.DurationWanted ? p.SlipMarkText : QStringLiteral(" ");
        mark(text, s.SlipBaseX + g.DurationX + float(b - 1) * g.MarkPitch * 2);
    }
    if (!s.FooterWanted) {
        if (c.OnlineTicketMode && !core::state().PrintBlankMode) {
            feed(rt::CInt(g.RowFeed * 2.5));
            mark(MakeSlipNameText(), s.SlipBaseX + g.Spiel77BoxX[0] - 3 * g.MarkPitch);
        }
        return;
    }
    feed(s.Feeds.Footer);
    if (go()) PrintSlipFooter();
    feed(s.FooterLineFeed);
    if (go()) PrintAddressBlock(s.FooterLineFeed);
}

void rheinlandPfalz() {
    const core::State& c = core::state();
    const SlipState& s = state().Slip;
    const SlipGeometry& g = geo();
    const bool sys = systems::state().SystemPlayFlag && !c.GluecksspiraleGame;
    // A system slip on an HP-like printer shortens the first feed to 92.5 percent: 200 units
    // become 185.
    const double q = sys && hpLike() ? 0.925 : 1.0;
    feed(rt::CInt(sectionFeed() * q));
    // The layout switch moves the run-time line above the extra lotteries; without it no run time
    // is printed and two rows are fed after the marks instead.
    if (c.PrintLayoutSwitch) {
        if (go()) PrintRunTimeLine();
        feed(sectionFeed());
    }
    if (go()) PrintSuper6Mark();
    if (go()) PrintSpiel77Mark();
    if (!c.PrintLayoutSwitch) {
        feed(g.RowFeed);
        feed(g.RowFeed);
    }
    feed(rt::CInt(g.RowFeed * 0.75));
    // Needs a SlipBaseX of at least 2.75 cm when a stake is printed; a smaller one gives a
    // negative x and stops the slip.
    stake(s.SlipBaseX - 2.75f);
    if (!s.FooterWanted || !go()) return;
    PrintSlipFooter();
    feed(s.FooterLineFeed);
    if (go()) PrintAddressBlock(s.FooterLineFeed);
}

void onlineGroup() {
    const core::State& c = core::state();
    State& p = state();
    const SlipState& s = p.Slip;
    const SlipGeometry& g = geo();
    const bool saarland = g.SaarlandOnlineMark;
    const int16_t country = c.CountryNumber;
    const float baseX = p.SlipOffsets.BaseX;
    int32_t first = 0;
    if (core::state().PrintBlankMode && !core::state().PrintStake) {
        first = s.Feeds.ExtraLottery;
    } else {
        // Whatever is fed for the text lines is taken off the feed to the extra lotteries, so they
        // stay at the same height with or without text. With a RowFeed of 30 and an extra lottery
        // feed of 200, the steps are 30, 30 for the name line and 140.
        first = country == 15 || saarland ? rt::CInt(g.RowFeed * 1.25) : g.RowFeed;
        feed(first);
        const float textX = inList(country, {6, 9}) ? 7.0f
                            : country == 15         ? 4.2f
                            : saarland              ? 0.0f
                                                    : g.FieldPitch;
        if (!saarland) {
            stake(baseX + textX);
            first = s.Feeds.ExtraLottery - first;
            if (!core::state().PrintBlankMode || p.SlipAddressOption) {
                mark(MakeSlipNameText(), baseX + (country == 15 ? 12.7f : 11.0f));
                feed(g.RowFeed);
                mark(oemText(tickets::state().AddressName), baseX);
                first -= g.RowFeed;
            }
        } else {
            mark(SlipSectionNameText(), baseX + textX);
            // Stops one row early because the run-time line comes first here. With a RowFeed of 40
            // and an extra lottery feed of 200, the steps are 50 and 110, and the two rows further
            // down put the extra lotteries at 240.
            first = s.Feeds.ExtraLottery - first - g.RowFeed;
        }
    }
    feed(first);
    if (!saarland) {
        if (go()) PrintSuper6Mark();
        if (go()) PrintSpiel77Mark();
    }
    // The stake factor is marked by position, 0.7 cm per step: factor 3 stands 1.4 cm right of
    // SlipBaseX.
    if (saarland && systems::state().NormalPlayFlag && core::state().SaarlandOnlineTicket &&
        core::state().StakeFactor >= 1)
        mark(p.SlipMarkText, s.SlipBaseX + float(core::state().StakeFactor - 1) * 0.7f);
    if (go()) PrintRunTimeLine();
    if (saarland) {
        feed(2 * g.RowFeed);
        if (go()) PrintSuper6Mark();
        if (go()) PrintSpiel77Mark();
    }
}

// The extra lotteries are missing from this routine because PrintAddressBlock prints them for
// these layouts, between the street and the town.
void linearGroup() {
    const core::State& c = core::state();
    const SlipState& s = state().Slip;
    const SlipGeometry& g = geo();
    const systems::State& y = systems::state();
    const int16_t l = lc();
    int32_t first = firstFeed();
    int32_t stakeFeed = 0;
    // On this grid the run-time line is printed directly below the numbers, and PrintAddressBlock
    // leaves it out in return. The row already fed is taken off the next feed.
    if (g.BrandenburgGrid && s.DurationWanted) {
        feed(g.RowFeed);
        if (go()) PrintRunTimeLine();
        first = s.Feeds.GridEnd - g.RowFeed;
    }
    // With a stake the way to the footer is split into a feed before the stake text and one after
    // it, and both replace what was worked out above. For a GridEnd of 300 the Brandenburg grid
    // takes 100 and then 210.
    if (core::state().PrintStake) {
        if (l == 12 && y.SystemPlayFlag && !c.GluecksspiraleGame) {
            const int16_t part = rt::CInt(0.4 * g.RowFeed);
            first = firstFeed() - g.RowFeed - part;
            stakeFeed = rt::CInt(s.Feeds.GridEnd * 0.75 + part * 0.5);
        } else {
            stakeFeed = rt::CInt(s.Feeds.GridEnd / 3.0);
            first = stakeFeed;
            if (g.BrandenburgGrid)
                stakeFeed = rt::CInt(s.Feeds.GridEnd * 0.7);
            else if (l == 12 && !c.GluecksspiraleGame)
                first = rt::CInt(s.Feeds.AfterFooter * 0.7);
            else
                stakeFeed = rt::CInt(s.Feeds.GridEnd * 0.75);
        }
    } else if (l == 5 && y.NormalPlayFlag) {
        // The footer line moves up on these slips: a first feed of 250 with an AfterFooter of 100
        // gives 160.
        first = rt::CInt(firstFeed() - s.Feeds.AfterFooter * 0.9);
    }
    feed(first);
    if (core::state().PrintStake) {
        stake(s.SlipBaseX + s.StakeX);
        if (l == 12 && y.NormalPlayFlag) stakeFeed += rt::CInt(0.75 * g.RowFeed);
        feed(stakeFeed);
    }
    if (go()) PrintSlipFooter();
    feed(s.Feeds.AfterFooter);
    if (go()) PrintAddressBlock(s.Feeds.AfterFooter);
}

}  // namespace

void PrintSpiel77Mark() {
    const core::State& c = core::state();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    const SlipState& s = state().Slip;
    const SlipGeometry& g = geo();
    // A lottery counts as played only if the week has a factor for it and the ticket plays it at
    // all.
    const bool notPlayed = week.Factor1 == 0 || !c.PlayExtraLottery1;
    if (notPlayed && s.SkipNoMarks) return;
    if (bwPaper()) {
        // True in pass 1 for a played lottery and in pass 2 for an unplayed one, so one mark is
        // set over the two passes.
        if ((c.CurrentDrawNo == 1) != notPlayed)
            mark(state().SlipMarkText, s.SlipBaseX + g.Spiel77BoxX[notPlayed ? 1 : 0]);
        // Pass 1 ends with a line step to the row of the "nein" boxes. This works because Super 6
        // is marked before Spiel 77 in the pass.
        if (c.CurrentDrawNo == 1 && go()) WriteSlipEmptyLine();
        return;
    }
    // A slip without a "nein" box gets no mark for an unplayed lottery.
    if (notPlayed && g.Spiel77NoBox) return;
    mark(state().SlipMarkText, s.SlipBaseX + g.Spiel77BoxX[notPlayed ? 1 : 0]);
}

void PrintSuper6Mark() {
    const core::State& c = core::state();
    // Outside the German states nothing is printed, so callers need not check.
    if (!c.GermanStateActive) return;
    const auto& week = generation::serviceState().CurrentTicketWeek;
    const SlipState& s = state().Slip;
    const SlipGeometry& g = geo();
    const bool notPlayed = week.Factor2 == 0 || !c.PlayExtraLottery2;
    if (notPlayed && s.SkipNoMarks) return;
    // Leaves out the pass that does not fit: an unplayed lottery in pass 1 and a played one in
    // pass 2.
    if (bwPaper() && (c.CurrentDrawNo == 1) == notPlayed) return;
    mark(state().SlipMarkText, s.SlipBaseX + g.Super6BoxX[notPlayed ? 1 : 0]);
}

void PrintSlipFooter() {
    State& p = state();
    SlipState& s = p.Slip;
    // Set even when no address is wanted, because PrintAddressBlock reads it for its own lines.
    s.SlipCursorX = s.SlipBaseX + p.SlipOffsets.FooterX + geo().FooterX;
    QString text;
    if (p.SlipAddressOption) {
        text = tickets::state().AddressName;
        if (shell::state().TextDeviceOutput) text = oemText(text);
        text += MakeSlipNameText();
    }
    mark(text, s.SlipCursorX);
}

void PrintRunTimeLine() {
    const core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    const SlipGeometry& g = geo();
    // A reference on purpose: further down RunLengthWeeks is overwritten with the box number, so a
    // second call would start from that number and not from the weeks.
    int16_t& weeks = core::state().RunLengthWeeks;
    float x = 0;
    QString text = QStringLiteral(" ");
    if (weeks >= g.MinWeeks) {
        const int16_t l = lc();
        int16_t w = weeks;
        // Outside layout 19 a run above 5 weeks counts only if it is the longest one allowed. With
        // MinWeeks 1 and MaxRunWeeks 10, 7 weeks become 1 while 5 and 10 stay.
        if (l != 19 && ((w > 5 && w != c.MaxRunWeeks) || w < 1)) w = g.MinWeeks;
        // The number of mark pitches between neighbouring run-time boxes.
        int16_t f = 2;
        if (!c.OnlineTicketMode) {
            if (l == 9 && c.GluecksspiraleGame) f = 3;
            if (l == 19) {
                if (w < 11) {
                    if (c.Rules1997 && !c.AuswahlwetteGame)
                        w = w >= 6 ? int16_t(4) : w >= 3 ? int16_t(3) : w;
                    else
                        w = w >= 6 ? int16_t(3) : w >= 3 ? int16_t(2) : w;
                } else {
                    w = 5;
                }
            }
        } else if (g.SaarlandOnlineMark) {
            // 4 weeks take box 3, 5 to 8 box 4, 9 and 10 box 6, and 11 or more box 7.
            w = w >= 11 ? int16_t(7) : w >= 9 ? int16_t(6) : w >= 5 ? int16_t(4) : w == 4 ? int16_t(3) : w;
        } else if (inList(l, {6, 9, 13, 15})) {
            w = std::min<int16_t>(w, 6);
        } else if (l == 1 || l == 3) {
            f = 1;
            // 6 to 8 weeks take box 6, 9 and 10 box 7, and 11 or more box 8; shorter runs keep
            // their number.
            w = w >= 11 ? int16_t(8) : w >= 9 ? int16_t(7) : w >= 6 ? int16_t(6) : w;
        }
        weeks = w;
        // Box 4 with f = 2 lies six pitches after DurationX. The lower bound keeps a box number of
        // 0 on the first box.
        x = s.SlipBaseX + g.DurationX + float(std::max((w - 1) * f, 0)) * g.MarkPitch;
        text = p.SlipMarkText;
    } else if (s.RelativePositioning) {
        // A blank is printed where the head already stands, so the relative distance is 0.
        x = s.SlipRelativeX;
    }
    mark(text, x);
}

QString SlipSectionNameText() {
    const State& p = state();
    QString text = core::state().PrintBlankMode && !p.SlipAddressOption ? QString() : MakeSlipNameText();
    if ((lc() == 1 || lc() == 3 || geo().SaarlandOnlineMark) &&
        (!core::state().PrintBlankMode || p.SlipAddressOption))
        text = tickets::state().AddressName + text;
    if (core::state().PrintStake) return text + QStringLiteral(" ") + p.SlipCostText;
    // The name text starts with a blank, which would shift the line if no address name comes
    // before it: " (12)" becomes "(12)".
    return leftTrimmed(text);
}

void PrintAddressBlock(int16_t feedValue) {
    const core::State& c = core::state();
    State& p = state();
    SlipState& s = p.Slip;
    const SlipGeometry& g = geo();
    const auto& t = tickets::state();
    const int16_t l = lc();
    s.SlipRelativeX = 0;
    // On these paper slips the stake shares the street's line, 1 cm right of the "nein" box for
    // Spiel 77.
    if (hamburgGroup() && c.PaperTicketMode && core::state().PrintStake)
        stake(s.SlipBaseX + g.Spiel77BoxX[1] + 1);
    mark(p.SlipAddressOption ? oemText(t.TicketStreet) : QString(), s.SlipCursorX);
    const bool group = inList(l, {5, 6, 8, 9, 10, 12, 14, 15});
    if (!group) {
        if (bwPaper() && core::state().PrintStake) stake(s.SlipBaseX + 3 * g.FieldPitch + 1.5f * g.MarkPitch);
    } else {
        // The caller's feed is replaced here: the next line of these layouts holds the extra
        // lotteries and not the town.
        feedValue = s.Feeds.ExtraLottery;
    }
    feed(feedValue);
    if (!go()) return;
    const QString& townLine = t.TicketTownLine;
    // Splits at the first blank, so a town name may contain blanks itself. Without a blank the
    // whole line counts as the postcode and the town stays empty.
    const qsizetype blank = townLine.indexOf(QLatin1Char(' '));
    const QString postcode = blank < 0 ? townLine : townLine.left(blank);
    const QString town = blank < 0 ? QString() : townLine.mid(blank + 1);
    QString text;
    if (inList(l, {2, 7, 11, 16})) {
        // A postcode shorter than five characters is padded on the left, which keeps the towns in
        // one column: "1234" gets one blank in front.
        text = postcode.rightJustified(5) + QStringLiteral(" ") + town;
    } else if (l == 3) {
        text = postcode + QStringLiteral("    ") + town;
    } else if (group) {
        s.SlipRelativeX = 0;
        if (l == 10 || (l == 5 && !g.BrandenburgGrid)) PrintRunTimeLine();
        if (go()) PrintSuper6Mark();
        if (go()) PrintSpiel77Mark();
        if (l == 9 && systems::state().NormalPlayFlag && go()) PrintSuper6Mark();
        // Without a footer the slip ends after the extra lotteries, and the town line is not
        // printed.
        if (!s.FooterWanted || !go()) return;
        feed(s.Feeds.Footer);
        text = postcode + QStringLiteral(" ") + town;
    } else {
        text = townLine;
    }
    if (p.SlipAddressOption && go()) {
        s.SlipRelativeX = 0;
        // A port printer ends the line; a Windows printer would print the character.
        const QString end = p.SlipPrinterViaWindows ? QString()
                            : c.CrChar.isEmpty()    ? QStringLiteral("\r")
                                                    : c.CrChar;
        mark(oemText(text) + end, s.SlipCursorX);
    }
}

void PrintSlipSections() {
    const core::State& c = core::state();
    const int16_t l = lc();
    // Tested on CountryNumber before the switch, since the layout number of such a slip may be
    // another country's and would lead to the wrong routine.
    if (c.CountryNumber == 13) return sachsen();
    switch (l) {
        case 17:
            return austria();
        case 19:
            return schweiz();
        case 1:
            return c.OnlineTicketMode ? badenWuerttembergOnline() : badenWuerttembergPaper();
        case 2:
            return bayern();
        case 3:
            return berlin();
        case 4:
            return bremen();
        case 7:
        case 16:
            return hessen();
        case 11:
            return rheinlandPfalz();
        case 5:
        case 10:
            return linearGroup();
        case 12:
            return c.OnlineTicketMode ? onlineGroup() : linearGroup();
        case 6:
        case 8:
        case 9:
        case 14:
        case 15:
            // A slip with the Saarland online mark takes the online routine even when
            // OnlineTicketMode is off.
            if (c.OnlineTicketMode || geo().SaarlandOnlineMark) return onlineGroup();
            // Their paper slips: the footer line, then the address block with the extra lotteries.
            feed(firstFeed());
            if (go()) PrintSlipFooter();
            if (go()) PrintAddressBlock(state().Slip.Feeds.AfterFooter);
            return;
        case 18:
        case 20:
            return PrintAddressBlock(state().Slip.Feeds.AfterFooter);
        default:
            return;
    }
}

}  // namespace numaris::printing
