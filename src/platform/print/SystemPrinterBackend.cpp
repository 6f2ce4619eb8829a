#include "SystemPrinterBackend.h"

#include <QPrinterInfo>

namespace qv::print {

namespace {
std::unique_ptr<QPrinter> defaultPrinter(const QString& reportName)
{
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer->setFullPage(false);
    printer->setCopyCount(1);
    printer->setDocName(reportName);
    return printer;
}
}  // namespace

bool SystemPrinterBackend::available() { return !QPrinterInfo::defaultPrinter().isNull(); }

SystemPrinterBackend::SystemPrinterBackend(const QString& reportName) : QtPrinterBackend(defaultPrinter(reportName)) {}

PrintOutcome SystemPrinterBackend::outcome() const
{
    return {PrintOutcome::Kind::SystemPrinter, printer().printerName()};
}

QString SystemPrinterBackend::startFailure() const
{
    return QStringLiteral("L'imprimante %1 refuse l'impression.").arg(printer().printerName());
}

}  // namespace qv::print
