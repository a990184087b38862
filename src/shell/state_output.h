#pragma once
// Output device, listing-line and print-job state; part of shell::State. OutputForm, ScreenDeviceActive,
// GraphicOutput, BoxLines and TitleLine are in core::state(), the list page layout (ListLeftMargin,
// LeftMarginSpaces, PrinterLineChars, ...) too; the printer set-up in printing::state().
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/output_form.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace numaris::shell {

struct OutputDeviceState {
    platform::Surface* OutputDevice = nullptr;  // an output box of OutputForm or the printer job
    bool PrinterOutput = false;
    bool TextDeviceOutput = false;
    bool ColorPrinter = false;

    // Metrics of the device (twips).
    int16_t LineHeight = 0;
    int16_t CharWidth = 0;
    int16_t ThinLineWidth = 1;  // pixels of the device
    int16_t ThickLineWidth = 2;
    int32_t OutputWidth = 0;
    int32_t OutputScaleHeight = 0;
    int16_t CharsPerLine = 0;
    int32_t OutputBoxHeight = 0;
    int16_t OutputColumns = 0;

    // Line position: 0 or more counts lines, negative is an absolute Y given as its negative.
    int16_t OutputLine = 0;
    int16_t CurrentLine = 0;
    bool NewPageStarted = false;
    int16_t OutputColumnX = 0;
    bool BlinkRedraw = false;
    bool HeadLineAsText = false;  // SetHeadLine gives a text line on the screen too

    // Separator positions of box-drawn tables (1-based; element 0 unused).
    std::vector<int16_t> SeparatorPositions;
    int16_t SeparatorCount = 0;
    int16_t PrinterSeparatorCount = 0;

    // The print job.
    bool PrintJobEnding = false;
    bool GraphicPrinter = false;
    bool RawPrinter = true;
    bool PrintErrorSeen = false;
    bool FirstPagePending = false;
    // The job's end gives a final page break; the own-system menu's draw comparison sets it too.
    bool ForceFinalPageBreak = false;
    bool PrintNoticeShown = false;
    QString SavedTitleLine;
    int16_t PrinterMessageLineCount = 0;
    bool CompressedPrint = false;
    bool SlipPrinterInitSent = false;
    bool ListInitSent = false;
    platform::PrinterOptions PrinterSetup;       // what the Windows printer of the job is opened with
    std::shared_ptr<platform::Surface> Printer;  // the open Windows printer job
    bool PrinterPageBreakPending = false;  // a page ended with its form feed; the next print begins a page
    std::shared_ptr<QIODevice> PortFile;   // the open port of a raw job

    // The print job's own flags; a listing sets them around its output (the guarantee table, the
    // history lists and the statistics tables print their box characters unconverted).
    bool NoOemConversion = false;    // box characters go to the port unconverted
    bool KeepPageNumbering = false;  // EndPrintJob leaves the job and its page numbers as they are
};

}  // namespace numaris::shell
