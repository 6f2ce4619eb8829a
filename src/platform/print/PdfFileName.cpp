/*
 * Builds a PDF file name from the report name, the minute of printing and an attempt number.
 */
#include "PdfFileName.h"

namespace qv::print {

namespace {
QString fileNameSafe(const QString& reportName)
{
    QString safe;
    for (QChar c : reportName.trimmed())
        safe += (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar('-') : c;
    // A blank report name falls back to "Impression".
    return safe.isEmpty() ? QStringLiteral("Impression") : safe;
}
}  // namespace

QString pdfFileName(const QString& reportName, const QDateTime& time, int attempt)
{
    QString name = fileNameSafe(reportName) + QLatin1Char(' ') + time.toString(QStringLiteral("yyyy-MM-dd HH'h'mm"));
    if (attempt > 1)
        name += QStringLiteral(" (%1)").arg(attempt);
    return name + QStringLiteral(".pdf");
}

}  // namespace qv::print
