// The printer the paint screen prints through: the default printer, or a PDF file when the
// settings name one.
#pragma once

#include "painting/PainterPrintU.h"

#include <QPageSize>

#include <memory>
#include <string>

// The installed platform's printer and its name (Platform().OpenPrinter(), PrinterName()).
std::unique_ptr<TPainterPrinter> OpenPrinter();
std::string CurrentPrinterName();

// The default printer, or the PDF file named by the [Coloring] setting PrintFile (macros
// expanded) when that is not empty. Throws std::runtime_error with a clear text when there is
// no printer.
std::unique_ptr<TPainterPrinter> OpenSystemPrinter();

// The printer's name, or the PDF file's name; empty when there is no printer.
std::string SystemPrinterName();

// The paper of the [Coloring] setting PaperSize: 1 A4, 2 Letter, anything else the locale's.
QPageSize::PageSizeId ConfiguredPaper(int Setting);
// Letter for a locale's paper of Letter's size in millimetres; A4 for every other.
QPageSize::PageSizeId PaperOfSize(int WidthMm, int HeightMm);
