/*
 * Points the Qt painting backend at the system's default printer at high resolution, with one copy
 * and the report as the document name. The printer's name is reported in the outcome and in the
 * refusal message.
 */
#include "SystemPrinterBackend.h"

#include <QPrinterInfo>

namespace qv::print {

namespace {
std::unique_ptr<QPrinter> defaultPrinter(const QString& reportName)
{
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // Keeps positions relative to the printable area, not the sheet's edge.
    printer->setFullPage(false);
    printer->setCopyCount(1);
    printer->setDocName(reportName);
    return printer;
}
}  // namespace

// Without a default printer, forReport falls back to a PDF file.
bool SystemPrinterBackend::available() { return !QPrinterInfo::defaultPrinter().isNull(); }

SystemPrinterBackend::SystemPrinterBackend(const QString& reportName) : printer_(defaultPrinter(reportName)) {}

PrintOutcome SystemPrinterBackend::outcome() const
{
    return {PrintOutcome::Kind::SystemPrinter, printer_->printerName()};
}

QString SystemPrinterBackend::startFailure() const
{
    return QStringLiteral("L'imprimante %1 refuse l'impression.").arg(printer_->printerName());
}

}  // namespace qv::print
