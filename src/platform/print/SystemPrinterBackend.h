#pragma once
#include "QtPrinterBackend.h"

namespace qv::print {

// The system's default printer, used without a dialog on its own paper and margins.
class SystemPrinterBackend final : public QtPrinterBackend {
public:
    static bool available();

    explicit SystemPrinterBackend(const QString& reportName);

    PrintOutcome outcome() const override;

protected:
    QString startFailure() const override;
};

}  // namespace qv::print
