/*
 * Runs print jobs through a QPrinter, either on an installed printer or into a new PDF in the data
 * folder. QtPrinters::open() configures the printer fully, then hands it to a PrinterSurface,
 * whose constructor starts painting; endDoc() or the destructor finishes the job. Failures while
 * printing are only remembered, and the caller collects them with takePrinterError().
 */
#include "platform/qt/printer_surface.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinterInfo>

#include "runtime/data_paths.h"

namespace numaris::platform::qt {

// The base starts with size 0 because the page size is known only from the printer. At 600 units
// per inch k is 0.41667, so a page 4800 units wide gets 11520 twips, or 8 inches.
PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer)
    : PainterSurface(0, 0, QStringLiteral("Courier New"), 10), printer_(std::move(printer)) {
    painter_.begin(printer_.get());
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    const double k = unitsPerTwip();
    setScale(page.width() / k, page.height() / k);
}

PrinterSurface::~PrinterSurface() {
    endDoc();
}

double PrinterSurface::unitsPerTwip() const {
    // An inch has 1440 twips.
    return printer_->resolution() / 1440.0;
}

void PrinterSurface::newPage() {
    // The flag is only ever set here, so an earlier failure survives later pages that succeed.
    if (!painter_.isActive() || !printer_->newPage()) failed_ = true;
    setCurrentX(0);
    setCurrentY(0);
}

void PrinterSurface::print(const QString& text, bool newLine) {
    if (!painter_.isActive()) failed_ = true;
    PainterSurface::print(text, newLine);
}

int PrinterSurface::takePrinterError() {
    // Reading clears the flag, so one or more failures since the last call are reported once.
    const bool failed = failed_;
    failed_ = false;
    return failed ? printer_error::DeviceIO : 0;
}

void PrinterSurface::endDoc() {
    // The check lets the destructor call this again after an explicit endDoc(). Afterwards print()
    // and newPage() count as failures.
    if (painter_.isActive()) painter_.end();
}

namespace {
// A file name from the document name: letters, digits, '-' and '_' only, so the name cannot leave
// the data folder.
QString pdfBaseName(const QString& documentName) {
    QString out;
    for (const QChar c : documentName.trimmed()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
            out += c;
        } else if (!out.endsWith(QLatin1Char('_'))) {
            // A run of other characters gives a single underscore: "Kunden: A/B" becomes
            // "Kunden_A_B".
            out += QLatin1Char('_');
        }
    }
    while (out.startsWith(QLatin1Char('_'))) out.remove(0, 1);
    while (out.endsWith(QLatin1Char('_'))) out.chop(1);
    // A name with nothing usable left still gets a file name; long ones are cut to 64 characters.
    return out.isEmpty() ? QStringLiteral("NUMARIS") : out.left(64);
}

void applyOptions(QPrinter& printer, const PrinterOptions& options) {
    // Values other than 2 mean portrait, and likewise greyscale for the colour mode.
    printer.setPageOrientation(options.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Windows 1 = monochrome, 2 = colour.
    printer.setColorMode(options.colorMode == 2 ? QPrinter::Color : QPrinter::GrayScale);
    // Windows bin numbers are Qt's paper sources plus one (1 = upper/only one, 2 = lower, ...).
    if (options.paperBin >= 1 && options.paperBin <= 15) {
        printer.setPaperSource(static_cast<QPrinter::PaperSource>(options.paperBin - 1));
    }
}
}  // namespace

QStringList QtPrinters::names() const {
    QStringList out = QPrinterInfo::availablePrinterNames();
    // Removed before being appended, so the PDF printer is listed exactly once and last.
    out.removeAll(pdfPrinterName());
    out << pdfPrinterName();
    return out;
}

QString QtPrinters::makeAndModel(const QString& name) const {
    return QPrinterInfo::printerInfo(name).makeAndModel();
}

QString QtPrinters::location(const QString& name) const {
    return QPrinterInfo::printerInfo(name).location();
}

int QtPrinters::colorMode(const QString& name) const {
    if (name == pdfPrinterName()) return 2;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // An unknown printer counts as monochrome, in the same numbers applyOptions() reads.
    if (info.isNull()) return 1;
    return info.defaultColorMode() == QPrinter::Color ? 2 : 1;
}

std::unique_ptr<Surface> QtPrinters::open(const QString& name, const PrinterOptions& options,
                                          const QString& documentName) {
    std::unique_ptr<QPrinter> printer;
    QString pdf;
    if (name == pdfPrinterName()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Never overwrite an earlier printout: LISTE.PDF, LISTE_2.PDF, ...
        const QDir dir(rt::dataFolder());
        const QString base = pdfBaseName(documentName);
        pdf = dir.filePath(base + QStringLiteral(".PDF"));
        for (int n = 2; QFileInfo::exists(pdf); ++n)
            pdf = dir.filePath(QStringLiteral("%1_%2.PDF").arg(base).arg(n));
        printer->setOutputFileName(pdf);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return nullptr;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setDocName(documentName);
    // Must precede the surface: its constructor begins painting and measures the page, so a later
    // change of orientation would leave the twips size wrong.
    applyOptions(*printer, options);
    auto surface = std::make_unique<PrinterSurface>(std::move(printer));
    if (!surface->isOpen()) return nullptr;
    // Recorded only once the surface is open, so a failed attempt keeps the path of the previous
    // PDF.
    if (!pdf.isEmpty()) lastPdf_ = pdf;
    return surface;
}

}  // namespace numaris::platform::qt
