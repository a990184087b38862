#pragma once
// Printers: the installed ones (QPrinterInfo) and always last the PDF printer "PDF-Datei", which
// writes the job as a PDF file into the data folder.
#include <QPrinter>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/painter_surface.h"

namespace numaris::platform::qt {

// A print job: a QPainter on a QPrinter, twips converted to the printer's device units.
class PrinterSurface : public PainterSurface {
  public:
    // Takes the printer and starts the job; check isOpen().
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;  // ends the job when endDoc() was not called
    bool isOpen() const { return painter_.isActive(); }
    void newPage() override;
    void endDoc() override;
    // 57 when something was drawn or a page begun while the job could not be drawn on.
    int takePrinterError() override;
    double twipsPerPixelX() const override { return 1.0 / unitsPerTwip(); }
    void print(const QString& text, bool newLine = true) override;

  protected:
    QPainter* painter() override { return painter_.isActive() ? &painter_ : nullptr; }
    double unitsPerTwip() const override;

  private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool failed_ = false;
};

class QtPrinters : public Printers {
  public:
    static QString pdfPrinterName() { return QStringLiteral("PDF-Datei"); }
    QStringList names() const override;
    std::unique_ptr<Surface> open(const QString& name, const PrinterOptions& options,
                                  const QString& documentName) override;
    int colorMode(const QString& name) const override;
    QString makeAndModel(const QString& name) const override;
    QString location(const QString& name) const override;
    // The file the last PDF job wrote.
    QString lastPdfFile() const { return lastPdf_; }

  private:
    QString lastPdf_;
};

}  // namespace numaris::platform::qt
