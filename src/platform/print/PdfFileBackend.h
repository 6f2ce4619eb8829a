#pragma once
#include "QtPrinterBackend.h"

#include <QDateTime>

namespace qv::print {

// A PDF file in a folder, A4 with no margins, for when there is no default printer.
// It is written under a temporary name and then takes its own, never an earlier file's;
// an abandoned job leaves no file.
class PdfFileBackend final : public QtPrinterBackend {
public:
    PdfFileBackend(const QString& folder, const QString& reportName);

    PrintOutcome outcome() const override;

protected:
    void beforePainting() override;
    void afterPainting() override;
    void discardOutput() override;
    QString startFailure() const override;

private:
    QString folder_;
    QString reportName_;
    QDateTime printedAt_;
    QString partPath_;
    QString finalPath_;
};

}  // namespace qv::print
