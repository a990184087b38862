// The number grid's layout: positions and columns, the graphic grid, the frames, the buttons and
// the form, all in twips from the form's design sizes.
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "generation/number_grid.h"
#include "platform/surface_metrics.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::generation {

using core::ControlProp;
using core::indexed;

namespace {

// These sizes feed one chain of steps: layoutColumns, layoutForm, layoutPositions,
// layoutFramesBelow and placeButtons have to run in that order, because each later one reads
// fields or control table entries that an earlier one wrote.
constexpr int32_t kDesignFormWidth = 8160;
constexpr int32_t kOkLeft = 6480, kOkWidth = 1500, kOkTop = 90, kButtonPitch = 450;
constexpr int32_t kButtonWidth = 1400, kButtonHeight = 400;
constexpr int32_t kFrameTop = 45, kLabelHeight = 285, kPanelWidth = 375, kPanelHeight = 285;
constexpr int32_t kCheckBoxHeight = 255, kCheckBoxPitch = 1125, kCheckBoxLeft = 135, kCheckBoxWidth = 990;
constexpr int32_t kFieldInsetLeft = 60, kFieldInsetTop = 54, kFieldWidth = 225, kFieldHeight = 165;
constexpr int32_t kExtraFrameHeight = 1020, kSmallFrameHeight = 795, kRangeFrameHeight = 795;
constexpr int32_t kGameFrameHeight = 795, kGridMax = 4500, kGridCaptionTop = 270;
constexpr int32_t kProgressBarHeight = 255;
constexpr int kMaxPositions = 50;

// Rounds through rt::CInt, since a plain cast would cut the fraction off, and the loss would
// multiply wherever a pitch is multiplied by a line or column number.
int32_t cint(double v) {
    return int32_t(rt::CInt(v));
}

int32_t labelTextWidth(const QString& text) {
    return int32_t(std::lround(platform::textWidthTwips(QStringLiteral("MS Sans Serif"), 8.25, true, text)));
}

}  // namespace

// Derives the counts and pitches the later steps build on: positions give columns, columns give
// lines, lines give the row pitch, and the label text gives the column pitch. The clamp keeps at
// least one position, so the divisions below have a column and a line to divide by.
void NumberGridController::layoutColumns() {
    const auto& c = core::state();
    const bool preferred = mode_ == GridMode::PreferredNumbers;
    const bool twoFrames = flags_.TwoDrawEntry;
    // One frame's positions; the second draw frame repeats them.
    const int p =
        std::clamp<int>(preferred ? c.HighestNumber : c.NumbersPerTip, 1, twoFrames ? 25 : kMaxPositions);
    // positions_ counts the positions of both frames together; the limit of 25 per frame keeps the
    // sum within kMaxPositions.
    positions_ = int16_t(twoFrames ? 2 * p : p);
    morePositionsThanLines_ = false;
    if (preferred) {
        ColumnCount = 3;
    } else {
        // Lines available per column. With 17 lines, 20 positions need (20 + 16) / 17 = 2 columns,
        // and morePositionsThanLines_ becomes true; 13 lines apply where the text box of the tip
        // check or the range frame needs room below.
        int lines = 17;
        if (mode_ == GridMode::TipCheck || (flags_.RangeShown && !c.OwnSystemMode)) lines = 13;
        ColumnCount = int16_t((p + lines - 1) / lines);
        morePositionsThanLines_ = lines < p;
    }
    // Rounded up, so that the last column may be shorter but no position is left over: 20
    // positions in 2 columns give 10 lines, 49 numbers in 3 columns give 17.
    boxLines_ = int16_t((p + ColumnCount - 1) / ColumnCount);
    // boxLines_ is how many positions a column holds, lines_ the number of lines the frame is made
    // high for. An ordinary single frame gets at least 10 lines, so a tip of 6 numbers has
    // boxLines_ 6 and lines_ 10.
    if (twoFrames)
        lines_ = boxLines_;
    else if (preferred)
        lines_ = std::max<int16_t>(boxLines_, int16_t(c.DrawnNumberCount + 1));
    else
        lines_ = std::max<int16_t>(boxLines_, 10);
    if (preferred)
        rowPitch_ = kCheckBoxHeight;
    else
        rowPitch_ = cint(kLabelHeight * (lines_ > 13 ? 1.1 : 1.2));
    // Extra height in rows, added to lines_ in layoutForm for the space above and below the
    // positions.
    heightFactor_ = (morePositionsThanLines_ && !preferred && !c.OwnSystemMode) ? 1.0 : 1.5;
    // Label width from the widest position text.
    if (preferred) {
        columnPitch_ = kCheckBoxPitch;
    } else {
        // Cuts the first four characters off the label of position 39 and keeps the rest, which
        // depends on the noun and the column count; the digits are put back in the next step for
        // measuring.
        const QString suffix = positionLabel(39, noun_, ColumnCount).mid(4);
        labelWidth_ = cint(1.1 * labelTextWidth(QStringLiteral("39") + suffix));
        // The 435 twips are a gap of 30, the panel of 375 and another 30 before the next column.
        // layoutPositions uses the same 30 and kPanelWidth, so these values have to change
        // together.
        columnPitch_ = labelWidth_ + 435;
    }
    numberFrameWidth_ = columnPitch_ * ColumnCount + kPanelWidth;
}

// Fixes the widths from left to right as gap, graphic grid, gap, number frame, gap, buttons, gap,
// which is where the four gaps come from. Needs the results of layoutColumns and a valid
// gridColumns_.
void NumberGridController::layoutForm() {
    const auto& c = core::state();
    // 0.4 * (8160 - 7980) gives a gap of 72 twips.
    gap_ = cint(0.4 * (kDesignFormWidth - (kOkLeft + kOkWidth)));
    // With 10 lines, a factor of 1.5 and a row pitch of 342 the frame is 3933 twips high.
    const int32_t frameHeight = cint((lines_ + heightFactor_) * rowPitch_);
    gridCapped_ = false;
    // The grid's width starts from the frame's height, so the grid comes out about square unless a
    // later step widens or caps it.
    double wg = frameHeight;
    if (c.PolandActive) wg *= 1.5;
    if (wg > kGridMax) {
        wg = kGridMax;
        gridCapped_ = true;
    }
    const int32_t fixed = kButtonWidth + 4 * gap_ + numberFrameWidth_;
    // If the form would take more than 98 percent of the output width, the grid alone gives way;
    // number frame, gaps and buttons keep their size. gridCapped_ later lets layoutFramesBelow
    // stretch the number frame.
    if (wg + fixed > 0.98 * core::state().OutputFormWidth) {
        wg = 0.98 * core::state().OutputFormWidth - fixed;
        gridCapped_ = true;
    } else if (flags_.TwoDrawEntry) {
        wg *= 1.5;
    }
    // The subtraction above can leave very little or even a negative width on a narrow output
    // form; this floor keeps 15 twips for each column and for the margin, so CellSize does not
    // drop to zero.
    gridWidth_ = std::max<int32_t>(cint(wg), 15 * (gridColumns_ + 1));
    formWidth_ = gridWidth_ + numberFrameWidth_ + 4 * gap_ + kButtonWidth;
    // Left edges are taken from the right side inwards, so they stay correct whatever width the
    // grid ended up with.
    buttonLeft_ = formWidth_ - gap_ - kButtonWidth;
    numberFrameLeft_ = buttonLeft_ - gap_ - numberFrameWidth_;
    place(indexed(QStringLiteral("VorzugFrameNumeric"), 0), numberFrameLeft_, kFrameTop, numberFrameWidth_,
          frameHeight);
    setVisible(indexed(QStringLiteral("VorzugFrameNumeric"), 0), true);
    if (flags_.TwoDrawEntry) {
        const QString b = indexed(QStringLiteral("VorzugFrameNumeric"), 1);
        place(b, numberFrameLeft_, kFrameTop + frameHeight + kLabelHeight / 2, numberFrameWidth_,
              frameHeight);
        setVisible(b, true);
        // Frame A is the draw being entered.
        table_.set(indexed(QStringLiteral("VorzugFrameNumeric"), 0), ControlProp::ForeColor,
                   c.FocusForeColor);
    }
    place(QStringLiteral("OkButton"), buttonLeft_, kOkTop, kButtonWidth, kButtonHeight);
    table_.set(QString(), ControlProp::Width, formWidth_);
}

// Places the controls of each position and then the cells of the graphic grid. Frame tops and the
// frame height are read back from the control table, so layoutForm must have placed the frames
// first.
void NumberGridController::layoutPositions() {
    const auto& c = core::state();
    const bool preferred = mode_ == GridMode::PreferredNumbers;
    const int frames = flags_.TwoDrawEntry ? 2 : 1;
    const int perFrame = positions_ / frames;
    int16_t tab = 0;
    for (int d = 0; d < frames; ++d) {
        const QString frame = indexed(QStringLiteral("VorzugFrameNumeric"), d);
        const int32_t frameTop = top(frame);
        for (int k = 0; k < perFrame; ++k) {
            const int u = k + 1;
            const int col = k / boxLines_ + 1;
            int line = k % boxLines_ + 1;
            // Control names count from 0 through both frames, while u counts from 1 and starts
            // again in each frame. With 6 positions per frame, the first field of the second frame
            // is ZahlFeld(6) with u = 1.
            const int i = d * perFrame + k;
            if (preferred) {
                const QString box = indexed(QStringLiteral("Vorzugzahl"), i);
                // Inside the frame, relative to it.
                place(box, kCheckBoxLeft + (col - 1) * kCheckBoxPitch, kFrameTop + line * rowPitch_,
                      kCheckBoxWidth, kCheckBoxHeight);
                table_.setCaption(box, preferredLabel(u));
                // PreferredChecked is indexed by the number itself, the check box by the number
                // less one.
                table_.setChecked(box, PreferredChecked[size_t(u)]);
                setVisible(box, true);
                continue;
            }
            const bool zusatz = ZusatzzahlLine && u == perFrame;
            // In a single frame the Zusatzzahl moves down one line, which leaves an empty line
            // between it and the other numbers.
            if (zusatz && frames == 1) ++line;
            const int32_t lineTop = frameTop + line * rowPitch_;
            // Unlike the check boxes, these three controls get positions on the form, so the
            // frame's left and top are added in.
            const int32_t labelLeft = numberFrameLeft_ + 90 + (col - 1) * columnPitch_;
            const int32_t labelTop = lineTop + (kPanelHeight - labelTextHeight()) / 2;
            const QString label = indexed(QStringLiteral("ZahlText"), i);
            const QString panel = indexed(QStringLiteral("ZahlPanel"), i);
            const QString field = indexed(QStringLiteral("ZahlFeld"), i);
            place(label, labelLeft, labelTop, labelWidth_, shell::state().LineHeight);
            place(panel, labelLeft + labelWidth_ + 30, lineTop, kPanelWidth, kPanelHeight);
            place(field, labelLeft + labelWidth_ + 30 + kFieldInsetLeft, lineTop + kFieldInsetTop,
                  kFieldWidth, kFieldHeight);
            table_.setCaption(label,
                              zusatz ? QStringLiteral("&Zusatz ") : positionLabel(u, noun_, ColumnCount));
            const int32_t fore = zusatz ? c.ZusatzzahlColor : c.InputTextColor;
            table_.set(label, ControlProp::ForeColor, fore);
            table_.set(field, ControlProp::ForeColor, fore);
            // The entry field keeps a colour of its own next to the one in the control table; both
            // must be set, or they would disagree.
            fields_[size_t(i)].ForeColor = fore;
            for (const QString& n : {label, panel, field}) setVisible(n, true);
            // Fields take the odd numbers 1, 3, 5 and so on, leaving an even number free after
            // each. The last even number goes to tabCounter_ for whatever follows; check boxes
            // skip this step and use up none.
            tabOrder_[size_t(i)] = int16_t(tab + 1);
            tab = int16_t(tab + 2);
        }
    }
    // The graphic grid.
    const QString gridFrame = QStringLiteral("VorzugFrameGraphic");
    const QString numberFrame = indexed(QStringLiteral("VorzugFrameNumeric"), 0);
    const int32_t frameHeight = height(numberFrame);
    // One cell more than there are columns is reckoned, so half a cell is left as margin on both
    // sides. A width of 3933 with 7 columns gives 492.
    CellSize = cint(double(gridWidth_) / (gridColumns_ + 1));
    int32_t gridHeight = CellSize * (gridRows_ + 1);
    // A grid taller than the number frame is cut to the frame's height and its cells shrink with
    // it. The width stays, so the cells are centred below from the new CellSize. With two frames
    // the grid may be taller than the first.
    if (gridHeight > frameHeight && !flags_.TwoDrawEntry) {
        gridHeight = frameHeight;
        CellSize = cint(double(gridHeight) / (gridRows_ + 1));
    }
    place(gridFrame, gap_, top(numberFrame), gridWidth_, gridHeight);
    setVisible(gridFrame, true);
    for (int n = 1; n <= std::min<int>(c.HighestNumber, kMaxPositions - 1); ++n) {
        // Row and column count from 1; with 7 columns, number 10 falls in row 2, column 3.
        const int r = (n - 1) / gridColumns_ + 1, col = (n - 1) % gridColumns_ + 1;
        const QString cell = indexed(QStringLiteral("Vzahl"), n - 1);
        place(cell, gap_ + (gridWidth_ - gridColumns_ * CellSize) / 2 + (col - 1) * CellSize,
              top(gridFrame) + kGridCaptionTop + (r - 1) * CellSize, CellSize, CellSize);
        table_.setCaption(cell, QString::number(n).rightJustified(2));
        table_.set(cell, ControlProp::ForeColor, c.InputTextColor);
        setVisible(cell, true);
    }
    tabCounter_ = tab;
}

// layoutPositions centres the label with half of 285 less this value, so the result has to stay
// below the panel height; a line height of 285 or more is replaced by 195.
int32_t NumberGridController::labelTextHeight() const {
    // The height of a blank in the form's font: its line height.
    return std::max<int32_t>(shell::state().LineHeight, 1) < kPanelHeight ? shell::state().LineHeight : 195;
}

// Stacks the optional frames under the grid and the number frame, working downwards: y0 is the top
// of the range frame, y1 that of the next row of frames, y2 that of the frames for standard games.
// The sequence matters, as later frames are placed from the edges of earlier ones.
void NumberGridController::layoutFramesBelow() {
    const auto& c = core::state();
    const auto& sh = shell::state();
    const QString numberFrame = indexed(QStringLiteral("VorzugFrameNumeric"), 0);
    const QString gridFrame = QStringLiteral("VorzugFrameGraphic");
    const QString range = QStringLiteral("RangeFrame"), extra = QStringLiteral("Spiel77Frame");
    const QString superFrame = QStringLiteral("SuperFrame"), spiel = QStringLiteral("SpielFrame");
    const bool preferred = mode_ == GridMode::PreferredNumbers;
    const bool selection = systems::state().SelectionEditMode && c.OwnSystemMode;
    const bool drawEntry = mode_ == GridMode::DrawEntry;
    const int32_t gridBottom = bottom(gridFrame);
    int32_t y0 = gridBottom + (preferred ? kCheckBoxHeight / 2 : kLabelHeight / 2);
    const bool rangeShown = shown(range);
    // The factor is 3/2 in the narrow preferred case, giving 1192 twips for two options one below
    // the other, and 2/2 otherwise.
    const int32_t rangeHeight =
        kRangeFrameHeight * (preferred && core::state().OutputFormWidth < 9601 ? 3 : 2) / 2;
    if (morePositionsThanLines_ || gridCapped_) {
        // The number frame is only ever stretched here, down to the bottom of the range frame, so
        // that both columns end level.
        const int32_t need = y0 + rangeHeight - top(gridFrame);
        if (height(numberFrame) < need) table_.set(numberFrame, ControlProp::Height, need);
    }
    table_.set(spiel, ControlProp::Width, gridWidth_);
    // For preferred numbers the range frame slides down until its bottom meets that of the number
    // frame, but does not move up into the grid.
    if (!drawEntry && preferred) y0 = std::max(y0, bottom(numberFrame) - rangeHeight);
    const int32_t s = cint(0.3 * rowPitch_);
    if (rangeShown) {
        place(range, gap_, y0, gridWidth_, rangeHeight);
        const int32_t optionWidth = cint(0.9 * (gridWidth_ - 120) / 2);
        if (selection) {
            place(QStringLiteral("SortOption"), 120, 240, cint(1.5 * optionWidth), kCheckBoxHeight);
        } else if (rangeHeight > kRangeFrameHeight) {
            // The narrow case: the two options one below the other.
            const int32_t w = cint(0.9 * (gridWidth_ - 120));
            place(QStringLiteral("RangeOption(0)"), 120, 240, w, kCheckBoxHeight);
            place(QStringLiteral("RangeOption(1)"), 120, 240 + cint(1.3 * kCheckBoxHeight), w,
                  kCheckBoxHeight);
        } else {
            place(QStringLiteral("RangeOption(0)"), 120, 300, optionWidth, kCheckBoxHeight);
            place(QStringLiteral("RangeOption(1)"), gridWidth_ - cint(1.1 * optionWidth), 300, optionWidth,
                  kCheckBoxHeight);
        }
    }
    int32_t y1 = rangeShown ? y0 + rangeHeight + s : y0;
    // The next row also has to clear the number frame, which can reach further down than the grid.
    y1 = std::max(y1, height(numberFrame) + s);
    // Extra lotteries and Superzahl.
    const bool extraShown = shown(extra);
    const int32_t columnRight = buttonLeft_ + kButtonWidth;
    if (extraShown) {
        int32_t extraTop = y1;
        // With two draws the extra frame ends level with the second number frame instead of
        // starting at y1.
        if (flags_.TwoDrawEntry)
            extraTop = bottom(indexed(QStringLiteral("VorzugFrameNumeric"), 1)) - kExtraFrameHeight;
        if (drawEntry)
            place(extra, gap_, extraTop, gridWidth_, kExtraFrameHeight);
        else
            place(extra, numberFrameLeft_, extraTop, columnRight - numberFrameLeft_, kExtraFrameHeight);
        // Option and text of the same index get the same left and top. Visibility is not touched
        // here, so it has to be set so that they do not cover each other.
        for (int i = 0; i < 2; ++i) {
            place(indexed(QStringLiteral("Spiel77Option"), i), 120, 300 + i * 330, cint(0.9 * width(extra)),
                  kCheckBoxHeight);
            place(indexed(QStringLiteral("Spiel77Text"), i), 120, 300 + i * 330, 1500, kLabelHeight);
            place(indexed(QStringLiteral("Spiel77Feld"), i), 1680, 270 + i * 330, 1200, kPanelHeight);
        }
        // Extra lottery 2 alone takes the place of the first.
        if (!drawEntry && !c.PlayExtraLottery1)
            table_.set(QStringLiteral("Spiel77Option(1)"), ControlProp::Top, 300);
    }
    if (shown(superFrame)) {
        if (extraShown)
            place(superFrame, numberFrameLeft_, top(extra), numberFrameWidth_, kExtraFrameHeight);
        else
            place(superFrame, numberFrameLeft_, y1, numberFrameWidth_, kExtraFrameHeight);
        if (c.DoubleDrawGame) {
            // The super frame moves under the grid, flush with its right edge, and the extra frame
            // is narrowed to end 100 twips before it, with 600 as its least width.
            if (extraShown) {
                table_.set(superFrame, ControlProp::Left, gap_ + gridWidth_ - width(superFrame));
                table_.set(extra, ControlProp::Width, std::max<int32_t>(left(superFrame) - 100 - gap_, 600));
            } else {
                table_.set(superFrame, ControlProp::Left, gap_);
                table_.set(superFrame, ControlProp::Top, y1 > gridBottom ? y1 : gridBottom + s);
            }
        }
        const double shrink = extraShown ? 0.45 : 1.0;
        const int32_t fieldWidth = cint(kPanelWidth * shrink);
        const int32_t fieldLeft = std::max<int32_t>(width(superFrame) - fieldWidth - 90, 600);
        for (int i = 0; i < 2; ++i) {
            place(indexed(QStringLiteral("SuperText"), i), 120, 300 + i * 330, fieldLeft - 150, kLabelHeight);
            place(indexed(QStringLiteral("SuperFeld"), i), fieldLeft, 270 + i * 330, fieldWidth,
                  kPanelHeight);
        }
    }
    // The game number and, for standard games, the stake factor and the run weeks.
    const bool spielShown = shown(spiel);
    if (spielShown && !preferred && !selection && !drawEntry) {
        int32_t h = core::state().StandardGameMode &&
                            !(core::state().SaarlandOnlineTicket && core::state().OutputFormWidth <= 9600)
                        ? kExtraFrameHeight
                        : kGameFrameHeight;
        place(spiel, gap_, y1, gridWidth_, h);
        // Makes number frame and game frame end level: the one that ends higher is stretched or
        // moved down to the other.
        if (c.OwnSystemMode) {
            if (bottom(numberFrame) < bottom(spiel))
                table_.set(numberFrame, ControlProp::Height, bottom(spiel) - top(numberFrame));
            else
                table_.set(spiel, ControlProp::Top, bottom(numberFrame) - h);
        }
        const int32_t inner = cint(0.9 * gridWidth_);
        const int32_t midTop = (h - kLabelHeight) / 2 + cint(0.2 * sh.LineHeight);
        place(QStringLiteral("SpielText(0)"), 200, midTop, 500, kLabelHeight);
        place(QStringLiteral("SpielFeld"), 720, midTop - 30, 600, kPanelHeight);
        place(QStringLiteral("SpielText(1)"), 1340, midTop,
              std::max<int32_t>(cint(0.98 * (inner - 1340)), 300), kLabelHeight);
    }
    if (core::state().StandardGameMode) {
        const int32_t y2 = bottom(spiel) + s;
        const QString stake = QStringLiteral("EinsatzfaktorFrame"), weeks = QStringLiteral("DurationFrame");
        const bool stakeShown = shown(stake);
        if (stakeShown) place(stake, left(spiel), y2, width(spiel), kSmallFrameHeight);
        // The run weeks go beside another frame when the stake factor or the range is shown, and
        // otherwise take the free place below the game number.
        if (stakeShown || rangeShown) {
            if (extraShown)
                place(weeks, left(extra), y2, width(extra), kSmallFrameHeight);
            else if (rangeShown)
                place(weeks, numberFrameLeft_, top(range), cint(1.2 * numberFrameWidth_), height(range));
            else
                place(weeks, numberFrameLeft_, top(spiel), cint(1.2 * numberFrameWidth_), height(spiel));
        } else {
            place(weeks, left(spiel), y2, width(spiel), kSmallFrameHeight);
        }
        place(QStringLiteral("EinsatzfaktorLabel"), 200, 330, 800, kLabelHeight);
        place(QStringLiteral("EinsatzfaktorFeld"), 1020, 300, 400, kPanelHeight);
        place(QStringLiteral("DurationLabel"), 200, 330, 800, kLabelHeight);
        place(QStringLiteral("DurationFeld"), 1020, 300, 400, kPanelHeight);
    }
    // The form's height.
    int32_t b = 0;
    // Takes the bottom of the lowest block for the case at hand. If no branch applies, b stays 0
    // and the number frame decides through the maximum that follows.
    if (flags_.TwoDrawEntry)
        b = bottom(indexed(QStringLiteral("VorzugFrameNumeric"), 1));
    else if (extraShown)
        b = bottom(extra);
    else if (preferred || selection)
        b = y1;
    else if (spielShown && !drawEntry)
        b = bottom(spiel);
    else if (!rangeShown)
        b = y1 + kExtraFrameHeight;
    b = std::max(b, bottom(numberFrame));
    if (shown(superFrame)) b = std::max(b, bottom(superFrame));
    int32_t formHeight = b + s + 600;
    if (core::state().StandardGameMode) {
        int32_t low = bottom(QStringLiteral("DurationFrame"));
        if (shown(QStringLiteral("EinsatzfaktorFrame")))
            low = std::max(low, bottom(QStringLiteral("EinsatzfaktorFrame")));
        formHeight = std::max(formHeight, low + 500);
    }
    // The tip check replaces the height found so far, since its text box of seven lines and the
    // progress bar set the lower edge; the output form's height is the upper limit.
    if (mode_ == GridMode::TipCheck) {
        const int32_t boxTop = gridBottom + rowPitch_ / 2;
        const int32_t right = numberFrameLeft_ + numberFrameWidth_;
        place(QStringLiteral("XPlain"), gap_, boxTop, right - gap_, 7 * sh.LineHeight);
        // The progress bar directly below the box, as wide as it.
        place(QStringLiteral("StatusBar95"), gap_, boxTop + 7 * sh.LineHeight, right - gap_,
              kProgressBarHeight);
        formHeight = std::min<int32_t>(core::state().OutputFormHeight, boxTop + 7 * sh.LineHeight + 1025);
    }
    if (systems::state().SelectionEditMode && shown(QStringLiteral("FilterOption")))
        place(QStringLiteral("FilterOption"), gap_, y1, gridWidth_, kCheckBoxHeight);
    table_.set(QString(), ControlProp::Height, formHeight);
}

// Stacks the visible buttons without gaps for hidden ones, then the lock option and the keypad.
// Must follow layoutFramesBelow, which sets the form's height outright and would undo any growth
// made here.
void NumberGridController::placeButtons() {
    int32_t t = kOkTop + kButtonPitch;
    QString last = QStringLiteral("OkButton");
    for (const char* b : kGridButtons) {
        const QString name = QString::fromLatin1(b);
        if (!shown(name)) continue;
        place(name, buttonLeft_, t, kButtonWidth, kButtonHeight);
        // last names the lowest control so far; the lock option and the keypad hang below it, so
        // it must be updated with each one placed.
        last = name;
        t += kButtonPitch;
    }
    if (ShowStandardLockOption()) {
        const QString lock = QStringLiteral("StandardIgnoreOption");
        table_.setCaption(lock, QStringLiteral("&Sperren"));
        place(lock, buttonLeft_, bottom(last) + 60, kButtonWidth, kCheckBoxHeight);
        last = lock;
    }
    // The keypad below the last button; its "," and "/" keys are not used here.
    core::Rect esc{buttonLeft_, bottom(last) + 60, kButtonWidth, kButtonHeight};
    keypad_.frame = core::Rect{buttonLeft_, 0, kButtonWidth, 0};
    int32_t formHeight = height(QString());
    core::KeypadAnchor anchor;
    anchor.bottom = bottom(last);
    core::BuildKeypad(keypad_, esc, anchor, bottom(last) + 60, formHeight);
    keypad_.keys[10].visible = false;
    keypad_.keys[11].visible = false;
    // Taking the larger value means this step can raise the form's height but not reduce it.
    table_.set(QString(), ControlProp::Height, std::max(formHeight, height(QString())));
}

}  // namespace numaris::generation
