#pragma once
#include "QtPrinterBackend.h"

#include <QBuffer>
#include <QDateTime>
#include <QPdfWriter>
#include <memory>

namespace qv::print {

// A PDF file in a folder, A4 with no margins, for when there is no default printer. The
// document is made in memory, then written whole under a name of its own, never an earlier
// file's; an abandoned or failed job leaves no file.
class PdfFileBackend final : public QtPrinterBackend {
public:
    PdfFileBackend(const QString& folder, const QString& reportName);

    PrintOutcome outcome() const override;

protected:
    QPagedPaintDevice& device() const override { return *writer_; }
    void beforePainting() override;
    void afterPainting() override;
    void discardOutput() override;
    QString startFailure() const override;

private:
    QString folder_;
    QString reportName_;
    QDateTime printedAt_;
    QBuffer document_;
    std::unique_ptr<QPdfWriter> writer_;
    QString finalPath_;
};

}  // namespace qv::print
