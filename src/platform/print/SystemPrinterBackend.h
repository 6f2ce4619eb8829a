#pragma once
#include "QtPrinterBackend.h"

#include <QPrinter>
#include <memory>

namespace qv::print {

// The system's default printer, used without a dialog on its own paper and margins.
class SystemPrinterBackend final : public QtPrinterBackend {
public:
    static bool available();

    explicit SystemPrinterBackend(const QString& reportName);

    PrintOutcome outcome() const override;

protected:
    QPagedPaintDevice& device() const override { return *printer_; }
    QString startFailure() const override;

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace qv::print
