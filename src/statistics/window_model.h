#pragma once
// What the statistics window shows besides the controls every output window has: the title box,
// the graph or the number grid with its row labels, the number entry, the input buttons and the
// drag image, placed in twips by BuildStatisticsWindow. The Qt view follows it when the form
// notifies.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "statistics/pages.h"

namespace numaris::statistics {

struct WindowRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    bool contains(int32_t x, int32_t y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct WindowCell {
    WindowRect place;
    QString caption;
    int32_t backColor = 0xFFFFFF, foreColor = 0;  // &HBBGGRR
};

struct StatisticsWindowModel {
    WindowRect TitleBox, Graphics, GridFrame, ZahlLabel, ZahlPanel, OkButton, EscButton, DeleteButton;
    std::vector<WindowCell> Vzahl;   // index = number - 1
    std::vector<WindowCell> VLabel;  // first number of each grid row
    QString ZahlPanelText;
    double CellFontSize = 8.25;
    int16_t GridColumns = 7, GridRows = 7;
    int32_t AreaTop = 0, AreaHeight = 0;
    // Title box: its lines and where they start (twips from the box's left edge).
    QStringList TitleLines;
    int32_t TitleLeft = 0, LineHeight = 240;
    int32_t TitleBackColor = 0xFFFFFF, TitleForeColor = 0;
    // The graph's data set, axis and labels.
    PageView Graph;
    bool GraphInFront = false;
    // Pointing at cells or bars with the button held; the drag image follows the mouse.
    bool Pointing = false;
    int16_t ExplainedCell = 0, ExplainedBar = 0;
    int32_t LastPointY = 0;
    WindowRect Dummy;
    QString DummyCaption;
    // Input mode: Ok / Esc / delete answer through this.
    bool InputMode = false;
    int16_t SelectedNumber = 1;
};

}  // namespace numaris::statistics
