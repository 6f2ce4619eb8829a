#include "PdfFileBackend.h"

#include "PdfFileName.h"
#include "PrintError.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryFile>

namespace qv::print {

namespace {
std::unique_ptr<QPrinter> a4PdfPrinter(const QString& reportName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer->setFullPage(true);
    printer->setDocName(reportName);
    printer->setCreator(QStringLiteral("Quirvane"));
    return printer;
}

// Enough for every printout of one minute; past it something else is wrong.
constexpr int maxNameAttempts = 1000;
}  // namespace

PdfFileBackend::PdfFileBackend(const QString& folder, const QString& reportName)
    : QtPrinterBackend(a4PdfPrinter(reportName)), folder_(folder), reportName_(reportName)
{}

void PdfFileBackend::beforePainting()
{
    printedAt_ = QDateTime::currentDateTime();
    QTemporaryFile part(QDir(folder_).filePath(QStringLiteral(".impression-XXXXXX.pdf.part")));
    part.setAutoRemove(false);
    if (!part.open())
        throw PrintError(startFailure());
    partPath_ = part.fileName();
    part.close();
    printer().setOutputFileName(partPath_);
    // setOutputFileName chooses the format from the suffix: keep PDF for ".part".
    printer().setOutputFormat(QPrinter::PdfFormat);
}

void PdfFileBackend::afterPainting()
{
    const QDir dir(folder_);
    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QString candidate = dir.filePath(pdfFileName(reportName_, printedAt_, attempt));
        if (QFile::exists(candidate))
            continue;
        if (QFile::rename(partPath_, candidate)) {
            finalPath_ = candidate;
            partPath_.clear();
            return;
        }
        if (!QFile::exists(candidate))
            break;  // the rename failed for another reason than a name taken meanwhile
    }
    discardOutput();
    throw PrintError(QStringLiteral("Impossible d'enregistrer l'impression dans le dossier %1")
                         .arg(QDir::toNativeSeparators(folder_)));
}

void PdfFileBackend::discardOutput()
{
    if (!partPath_.isEmpty())
        QFile::remove(partPath_);
    partPath_.clear();
}

QString PdfFileBackend::startFailure() const
{
    return QStringLiteral("Impossible de créer le fichier d'impression dans le dossier %1")
        .arg(QDir::toNativeSeparators(folder_));
}

PrintOutcome PdfFileBackend::outcome() const { return {PrintOutcome::Kind::PdfFile, finalPath_}; }

}  // namespace qv::print
