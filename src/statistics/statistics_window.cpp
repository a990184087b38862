/*
 * Lays out the statistics output level and turns mouse events on the graph or number grid into
 * explanations and a selection. The level is opened first, then the layout is computed, and only
 * then are title and page contents put in, because they rely on the cells and grid size built
 * before. Everything goes through the one model that statisticsWindow() returns; the functions
 * change it and then notify the form. Press, move and release work as a chain held together by the
 * model's Pointing flag and the number last explained.
 */
#include "statistics/statistics_window.h"

#include <algorithm>

#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/surface_metrics.h"
#include "printing/tip_formats.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/headline.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/graph_texts.h"
#include "statistics/graphics_form.h"
#include "statistics/rebuild.h"

namespace numaris::statistics {

namespace {

constexpr int32_t kButtonWidth = 1215, kButtonHeight = 375, kEdge = 120;
constexpr double kTitlePoints = 12;

// Clamped to 1..49, so the grid has at least one cell and the row arithmetic has something to
// divide; a HighestNumber of 0 gives a single cell.
int highestNumber() {
    return std::clamp<int>(core::state().HighestNumber, 1, 49);
}

bool inputMode() {
    return rebuildState().StatisticsEditWindow;
}

int32_t blankHeight() {
    const int16_t h = shell::state().LineHeight;
    return h > 0 ? h : static_cast<int32_t>(platform::lineHeightTwips(9));
}

void notify() {
    if (const auto& f = state().GraphicsForm) f->notify();
}

// The focus pair serves two purposes: the selected cell in input mode and the highlighted numbers
// of a page.
void setCellColours(WindowCell& cell, bool focus) {
    const core::State& c = core::state();
    cell.backColor = focus ? c.FocusBackColor : c.FieldBackColor;
    cell.foreColor = focus ? c.FocusForeColor : c.InputTextColor;
}

// The control under the pointer as the pop-up places itself beside it.
void hover(const QString& name, int16_t index, const WindowRect& place, int32_t x, int32_t y) {
    shell::State& s = shell::state();
    shell::Control c;
    c.present = true;
    c.name = name;
    c.index = index;
    c.left = place.left;
    c.top = place.top;
    c.width = place.width;
    c.height = place.height;
    c.visible = true;
    s.HoverControl = c;
    // Pointer and place come in the same form coordinates, and the shell gets the pointer relative
    // to the control: x 1500 over a control at left 1200 gives 300.
    s.MouseX = x - place.left;
    s.LastMouseY = y - place.top;
}

// The explanation of position `index` + 1 of the page (a bar or a cell).
void explain(const QString& control, int16_t index) {
    ExplainStatisticsGraph(control, index);
}

// Cell `number` sits at index number - 1. A number outside the grid yields an empty rectangle
// instead of an access past the vector.
WindowRect cellPlace(int16_t number) {
    const StatisticsWindowModel& w = statisticsWindow();
    return number >= 1 && number <= static_cast<int>(w.Vzahl.size())
               ? w.Vzahl[static_cast<size_t>(number - 1)].place
               : WindowRect{};
}

void placeDragImage(int16_t number, int32_t x, int32_t y) {
    StatisticsWindowModel& w = statisticsWindow();
    w.DummyCaption = QString::number(number);
    // The image has the size of a cell and is centred on the pointer: with side 375 and x 1000 its
    // left edge is at 813, since 375 / 2 is cut to 187.
    const int32_t side = w.Vzahl.empty() ? 375 : w.Vzahl.front().place.width;
    w.Dummy = WindowRect{x - side / 2, y - side / 2, side, side, true};
}

}  // namespace

StatisticsWindowModel& statisticsWindow() {
    return state().Window;
}

void OpenStatisticsWindow() {
    core::State& c = core::state();
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(true);
    const int16_t lineCount = c.LineCount;
    // A copy, not a reference, so the title can be restored even if TitleLine changes while the
    // new level is being opened.
    const QString title = c.TitleLine;
    shell::OpenOutputWindow(title, 0, -1);
    c.LineCount = lineCount;
    c.TitleLine = title;
    rebuildState().StatisticsWindowOpen = true;
    if (const auto& f = state().GraphicsForm) f->caption = title;
    shell::SetWideOutput(1);
    BuildStatisticsWindow();
}

void BuildStatisticsWindow() {
    core::State& c = core::state();
    shell::State& s = shell::state();
    const auto form = state().GraphicsForm;
    if (!form) return;
    StatisticsWindowModel& w = statisticsWindow();
    // Set only after the form check, so that the early return cannot leave the updating state
    // switched on; it is cleared again once all rectangles are in place.
    c.ControlsUpdating = true;
    // The head line again for the lines kept; box 0 below it is the output area.
    shell::MeasureHeadLine();
    shell::LayoutHeadLine();

    // Two button widths are the minimum, which keeps the button column inside the window: at 2430
    // twips the buttons start at 1095.
    const int32_t width = std::max<int32_t>(core::state().OutputFormWidth, 2 * kButtonWidth);
    const int32_t blank = blankHeight();
    const shell::PictureBox* box0 = form->boxAt(0);
    const int32_t outputTop = box0 ? box0->top : s.OutputBoxTop;
    // The bottom edge is tried in three steps, each used only if the one before does not lie below
    // outputTop: the shell's own value, the status bar or form height, and at last 20 lines. The
    // area below the title therefore gets a usable height even before the shell has measured
    // anything.
    int32_t outputBottom = s.OutputAreaBottom;
    if (outputBottom <= outputTop)
        outputBottom = form->StatusBar.present ? form->StatusBar.top : form->height;
    if (outputBottom <= outputTop) outputBottom = outputTop + 20 * blank;
    w.LineHeight = blank;
    w.TitleBox = WindowRect{0, outputTop, width, 3 * blank, true};
    w.TitleBackColor = c.SurfaceBackColor;
    w.TitleForeColor = c.SurfaceForeColor;
    w.AreaTop = w.TitleBox.top + w.TitleBox.height;
    // Nine tenths of the room below the title are used, so 6000 twips give an area of 5400; one
    // line is the least.
    w.AreaHeight = std::max<int32_t>(blank, static_cast<int32_t>(0.9 * (outputBottom - w.AreaTop)));

    const bool input = inputMode();
    w.InputMode = input;
    // Input mode wins over the graph setting, because values can be typed only into the grid.
    const bool graphic = c.GraphicViewFlag && !input;
    const int h = highestNumber();
    w.ZahlLabel.visible = w.ZahlPanel.visible = true;
    w.OkButton.visible = w.EscButton.visible = input;
    w.DeleteButton.visible = input && !c.HalvoSystemActive;
    w.GridFrame.visible = input;
    const int32_t buttonsLeft = width - kButtonWidth - kEdge;
    w.OkButton = WindowRect{buttonsLeft, w.AreaTop, kButtonWidth, kButtonHeight, input};
    w.EscButton =
        WindowRect{buttonsLeft, w.AreaTop + kButtonHeight + kEdge, kButtonWidth, kButtonHeight, input};
    w.DeleteButton = WindowRect{buttonsLeft, w.AreaTop + 2 * (kButtonHeight + kEdge), kButtonWidth,
                                kButtonHeight, input && !c.HalvoSystemActive};

    // All cells start afresh, so captions and colours of an earlier page are gone after a rebuild.
    // In the graph layout they keep an empty place.
    w.Vzahl.assign(static_cast<size_t>(h), WindowCell{});
    if (graphic) {
        w.Graphics = WindowRect{0, w.AreaTop, width, w.AreaHeight, true};
        w.Graph = PageView{};
        // One slot more than there are numbers, so that positions 1 to h can be used as the index
        // directly.
        w.Graph.Values.assign(static_cast<size_t>(h) + 1, 0);
        w.Graph.Labels.assign(static_cast<size_t>(h) + 1, 0);
        w.Graph.BottomTitle = c.NumbersLabel;
        w.VLabel.clear();
        w.ZahlLabel = WindowRect{buttonsLeft - 900, outputTop + blank / 2, 800, 2 * blank, true};
        w.ZahlPanel = WindowRect{buttonsLeft, outputTop + blank / 2, kButtonWidth / 2, 2 * blank, true};
        w.ZahlPanelText.clear();
    } else {
        w.Graphics.visible = false;
        printing::CalcGridRows(0);
        const int cols = std::max<int>(1, printing::gridLayout().GridColumns);
        // Rounded up, so an incomplete last row still counts: 45 numbers in 6 columns give (45 +
        // 5) / 6 = 8 rows, the last with three cells.
        const int rows = std::max<int>(1, (h + cols - 1) / cols);
        w.GridColumns = static_cast<int16_t>(cols);
        w.GridRows = static_cast<int16_t>(rows);
        // Cells are square. The side follows from the height and shrinks if the columns would then
        // take more than that same length: a height of 5400 with 5 rows gives 1080, but 10 columns
        // would need 10800, so the side becomes 540.
        int32_t side = w.AreaHeight / rows;
        if (cols * side > w.AreaHeight) side = w.AreaHeight / cols;
        side = std::max<int32_t>(side, 1);
        const int32_t gridWidth = cols * side;
        const int32_t frameWidth = gridWidth + side;  // the row labels stand left of the cells
        const int32_t frameLeft = std::max<int32_t>(0, (buttonsLeft - frameWidth) / 2);
        w.GridFrame = WindowRect{frameLeft, w.AreaTop, frameWidth, rows * side, input};
        // The cells stand a little closer than their size, so neighbours overlap and their borders
        // merge: a side of 500 gives a pitch of 490 and an overlap of 10 twips.
        const double pitch = 0.98 * side;
        w.VLabel.assign(static_cast<size_t>(rows), WindowCell{});
        for (int r = 0; r < rows; ++r) {
            WindowCell& l = w.VLabel[static_cast<size_t>(r)];
            l.place = WindowRect{frameLeft, w.AreaTop + static_cast<int32_t>(r * pitch), side, side, true};
            // A row is labelled with its first number, so the third row of a grid with 7 columns
            // shows 15.
            l.caption = QString::number(r * cols + 1);
            l.backColor = c.SurfaceBackColor;
            l.foreColor = c.HighlightColor;
        }
        for (int i = 0; i < h; ++i) {
            WindowCell& cell = w.Vzahl[static_cast<size_t>(i)];
            cell.place = WindowRect{frameLeft + side + static_cast<int32_t>((i % cols) * pitch),
                                    w.AreaTop + static_cast<int32_t>((i / cols) * pitch), side, side, true};
            setCellColours(cell, false);
        }
        w.CellFontSize = width <= 9600 ? 8.25 : 9.75;
        const int32_t besideLeft = frameLeft + frameWidth + kEdge;
        w.ZahlLabel = WindowRect{besideLeft, w.AreaTop, 800, 2 * blank, true};
        w.ZahlPanel = WindowRect{besideLeft, w.AreaTop + 2 * blank, 800, 2 * blank, true};
        w.ZahlPanelText = pagesState().PartnerDisplay ? QString() : QStringLiteral("1");
    }
    w.GraphInFront = graphic;
    c.ControlsUpdating = false;
    // Input starts on number 1. Colours, SelectedNumber and the panel text belong together;
    // CellMouseUp changes the same three, and they must stay in step.
    if (input && !w.Vzahl.empty()) {
        setCellColours(w.Vzahl.front(), true);
        w.SelectedNumber = 1;
        w.ZahlPanelText = QStringLiteral("1");
    }
    form->notify();
}

void ShowStatisticsTitle(const QString& text, const QString& second) {
    const core::State& c = core::state();
    StatisticsWindowModel& w = statisticsWindow();
    const auto form = state().GraphicsForm;
    w.TitleLines.clear();
    if (inputMode() || c.GraphicViewFlag) {
        int lead = 0;
        while (lead < text.size() && text.at(lead) == u' ') ++lead;
        QString first = QStringLiteral("|") + text + QStringLiteral("|");
        int16_t offset = 0;
        shell::DrawHeadLine(0, first, form.get(), nullptr, 0, offset);
        w.TitleLines << first;
        if (!second.isEmpty()) {
            // The second line loses its own leading blanks and takes over those of the first, so
            // both start at the same indent whatever the caller passed.
            QString rest = second;
            while (!rest.isEmpty() && rest.front() == u' ') rest.remove(0, 1);
            w.TitleLines << rt::Space(lead) + rest;
        }
        w.TitleLeft = offset;
    } else {
        w.TitleLines << text;
        if (!second.isEmpty()) w.TitleLines << second;
        const double textWidth =
            platform::textWidthTwips(QStringLiteral("MS Sans Serif"), kTitlePoints, true, text);
        // Needs the columns and cell size from BuildStatisticsWindow. With a grid of 3500 and a
        // text of 1500 twips the title starts 550 to the right of the frame; only the first line
        // is measured, and a wide text cannot push the start below 0.
        const double gridWidth = double(w.GridColumns) * (w.Vzahl.empty() ? 0 : w.Vzahl.front().place.width);
        // Nearly centred over the grid, a little to its left when the text is wider.
        w.TitleLeft =
            std::max<int32_t>(0, w.GridFrame.left + static_cast<int32_t>(0.55 * (gridWidth - textWidth) / 2));
    }
    w.TitleBox.visible = true;
    notify();
}

void HideTitleAndGraph() {
    StatisticsWindowModel& w = statisticsWindow();
    w.TitleBox.visible = false;
    w.Graphics.visible = false;
    w.GraphInFront = false;
    notify();
}

void CloseStatisticsLevel() {
    const int16_t id = core::state().CommandId;
    shell::CloseOutputWindow(-1);
    core::state().CommandId = id;
    rebuildState().StatisticsWindowOpen = false;
}

void ShowWindowPage(const PageView& page, bool graphic) {
    StatisticsWindowModel& w = statisticsWindow();
    const int h = highestNumber();
    if (graphic) {
        // The axis title set by the layout is saved before the page replaces the whole data set,
        // and is put back if the page brings none of its own.
        const QString bottom = w.Graph.BottomTitle;
        w.Graph = page;
        if (w.Graph.BottomTitle.isEmpty()) w.Graph.BottomTitle = bottom;
        // No bar counts as explained on the new page, so a move with the button still held
        // explains the bar under it again, even if it is the same position as before.
        w.ExplainedBar = 0;
        w.GraphInFront = true;
    } else {
        // The vector only grows here; shrinking is left to the next layout.
        if (w.Vzahl.size() < static_cast<size_t>(h)) w.Vzahl.resize(static_cast<size_t>(h));
        for (int i = 1; i <= h; ++i) {
            WindowCell& cell = w.Vzahl[static_cast<size_t>(i - 1)];
            // Cells and Highlighted both use the number itself, with index 0 of Cells unused. A
            // number the page has no text for is blanked, so nothing of the previous page remains.
            cell.caption =
                static_cast<size_t>(i) < page.Cells.size() ? page.Cells[static_cast<size_t>(i)] : QString();
            const bool lit =
                std::find(page.Highlighted.begin(), page.Highlighted.end(), i) != page.Highlighted.end();
            setCellColours(cell, lit);
        }
        w.Graph = page;
    }
    if (const auto& f = state().GraphicsForm) {
        f->visible = true;
        f->notify();
    }
}

void GraphMouseDown(int16_t bar, int32_t x, int32_t y, int32_t width) {
    core::State& c = core::state();
    StatisticsWindowModel& w = statisticsWindow();
    if (c.DiagnosticSwitch) {
        c.MessageLines[1] = QStringLiteral("Bildbreite =") + rt::Str(width);
        c.MessageLines[2] = QStringLiteral("X-Koordinate =") + rt::Str(x);
        c.MessageLines[3] = QStringLiteral("Y-Koordinate =") + rt::Str(y);
        // ContinueFlag is borrowed for the answer: it is preset to -1, any other value afterwards
        // means cancelled, and the old value is restored before either way out.
        const int16_t keep = c.ContinueFlag;
        c.ContinueFlag = -1;
        core::ShowMessage(-1, 3, QStringLiteral("Graphik-Parameter"), -1, 2, -1);
        const bool cancelled = c.ContinueFlag != -1;
        c.ContinueFlag = keep;
        if (cancelled) return;
    }
    // Outside the bars Pointing stays off, so moves that follow with the button held show just the
    // hint in the status line.
    if (bar <= 0) {
        core::BeepIfEnabled();
        return;
    }
    w.Pointing = true;
    w.ExplainedBar = bar;
    w.LastPointY = y;
    // x and y are relative to the graph here, while hover() expects form coordinates, so the
    // graph's origin is added. Bars count from 1 and explanations from 0: bar 7 asks for index 6.
    hover(QStringLiteral("Graphics"), -1, w.Graphics, w.Graphics.left + x, w.Graphics.top + y);
    explain(QStringLiteral("Graphics"), static_cast<int16_t>(bar - 1));
    notify();
}

void GraphMouseMove(int16_t bar, bool buttonHeld, int32_t y) {
    StatisticsWindowModel& w = statisticsWindow();
    if (!buttonHeld || !w.Pointing) {
        QString text = QStringLiteral("Durch Anklicken wird ") +
                       QString::fromUtf8("die genaue Information der angewählten Zahl") +
                       QStringLiteral(" angezeigt.");
        shell::ShowStatus(text, shell::status_id::Any);
        return;
    }
    // Leaving the plot area with the button held keeps the last explanation on show.
    if (bar <= 0) return;
    // LastPointY moves only when an explanation is renewed, so small steps add up: starting at
    // 100, moves to 104 and 108 do nothing and 110 triggers it.
    if (bar != w.ExplainedBar || std::abs(y - w.LastPointY) >= 10) {
        w.ExplainedBar = bar;
        w.LastPointY = y;
        explain(QStringLiteral("Graphics"), static_cast<int16_t>(bar - 1));
        notify();
    }
}

void GraphMouseUp() {
    StatisticsWindowModel& w = statisticsWindow();
    w.Pointing = false;
    shell::HideXplain();
    notify();
}

void CellMouseDown(int16_t number, int32_t x, int32_t y) {
    StatisticsWindowModel& w = statisticsWindow();
    if (number < 1 || number > static_cast<int>(w.Vzahl.size())) return;
    w.Pointing = true;
    w.ExplainedCell = number;
    w.ZahlPanelText = QString::number(number);
    placeDragImage(number, x, y);
    hover(QStringLiteral("Vzahl"), static_cast<int16_t>(number - 1), cellPlace(number), x, y);
    explain(QStringLiteral("Vzahl"), static_cast<int16_t>(number - 1));
    notify();
}

void CellMouseMove(int16_t number, bool buttonHeld, int32_t x, int32_t y) {
    StatisticsWindowModel& w = statisticsWindow();
    if (buttonHeld && w.Pointing) {
        placeDragImage(w.ExplainedCell, x, y);
        // Between cells, or still over the same one, only the drag image follows the pointer; the
        // explanation is renewed when a different cell is reached.
        if (number >= 1 && number <= static_cast<int>(w.Vzahl.size()) && number != w.ExplainedCell) {
            w.ExplainedCell = number;
            w.DummyCaption = QString::number(number);
            hover(QStringLiteral("Vzahl"), static_cast<int16_t>(number - 1), cellPlace(number), x, y);
            explain(QStringLiteral("Vzahl"), static_cast<int16_t>(number - 1));
        }
        notify();
        return;
    }
    if (number < 1 || number > static_cast<int>(w.Vzahl.size())) return;
    // Compared before ExplainedCell is overwritten, otherwise the pop-up would be requested on
    // every small movement within a cell or not at all.
    const bool moved = number != w.ExplainedCell;
    w.ExplainedCell = number;
    w.ZahlPanelText = QString::number(number);
    // Without the button the explanation comes from the pop-up timer, as over any control.
    if (w.InputMode && moved) {
        hover(QStringLiteral("Vzahl"), static_cast<int16_t>(number - 1), cellPlace(number), x, y);
        QString text =
            ExplainStatisticsGraph(QStringLiteral("Vzahl"), static_cast<int16_t>(number - 1), false);
        // When no text is returned, the one in StatusTextBuffer is used. The last argument below
        // differs for each cell, for example 107 for number 7.
        if (text.isEmpty()) text = core::state().StatusTextBuffer;
        const QString name = QStringLiteral("Vzahl(%1)").arg(number - 1);
        shell::ShowXplain(text, shell::hoveredControl(name), static_cast<int16_t>(100 + number));
    }
    notify();
}

void CellMouseUp(int16_t number) {
    StatisticsWindowModel& w = statisticsWindow();
    // Remembered before the flag is cleared, since only a press that began on a cell may select.
    // The cell of the release counts: pressed on 5 and released on 12 selects 12, and released
    // elsewhere (0) leaves the selection alone.
    const bool wasPointing = w.Pointing;
    w.Pointing = false;
    w.Dummy.visible = false;
    if (wasPointing && w.InputMode && number >= 1 && number <= static_cast<int>(w.Vzahl.size())) {
        for (size_t i = 0; i < w.Vzahl.size(); ++i)
            setCellColours(w.Vzahl[i], static_cast<int>(i) + 1 == number);
        w.SelectedNumber = number;
        w.ZahlPanelText = QString::number(number);
    }
    // Runs for every release, also without a selection, so the default status text returns after
    // pointing.
    core::state().StatusId = shell::status_id::Any;
    shell::ShowDefaultStatus();
    notify();
}

}  // namespace numaris::statistics
