/*
 * Renders a printout as a PDF into an in-memory buffer, and only then saves it under a fresh file
 * name in the target folder. beforePainting records the time and empties the buffer, painting in
 * between writes through the QPdfWriter, and afterPainting takes the bytes, empties the buffer and
 * tries numbered names until one is unused. outcome reports the path that was written, which stays
 * empty if none was.
 */
#include "PdfFileBackend.h"

#include "PdfFileName.h"
#include "PrintError.h"
#include "platform/db/Files.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>

namespace qv::print {

namespace {
// The resolution of Qt's high-resolution PDF printer.
constexpr int dotsPerInch = 1200;

// Enough for every printout of one minute; past it something else is wrong.
constexpr int maxNameAttempts = 1000;
}  // namespace

PdfFileBackend::PdfFileBackend(const QString& folder, const QString& reportName)
    : folder_(folder), reportName_(reportName)
{
    // The writer is attached to the buffer, so the buffer is opened before the writer is created.
    document_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&document_);
    writer_->setResolution(dotsPerInch);
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    writer_->setTitle(reportName);
    writer_->setCreator(QStringLiteral("Quirvane"));
}

void PdfFileBackend::beforePainting()
{
    printedAt_ = QDateTime::currentDateTime();
    // Clearing and rewinding drop any output left by an earlier job.
    document_.buffer().clear();
    document_.seek(0);
}

void PdfFileBackend::afterPainting()
{
    // A copy is taken before discardOutput empties the buffer.
    const QByteArray pdf = document_.buffer();
    discardOutput();
    const QDir dir(folder_);
    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QString candidate = dir.filePath(pdfFileName(reportName_, printedAt_, attempt));
        // Every attempt uses the same time, so attempts 1, 2 and 3 give "... 17h40.pdf", "...
        // 17h40 (2).pdf" and "... 17h40 (3).pdf".
        if (db::FileExists(candidate))
            continue;
        try {
            db::WriteFileWhole(candidate, pdf);
        } catch (const db::FileError& e) {
            throw PrintError(QStringLiteral("L'impression n'a pas été enregistrée.\r\n") + e.message());
        }
        // finalPath_ is set only after the file has been written.
        finalPath_ = candidate;
        return;
    }
    throw PrintError(QStringLiteral("L'impression n'a pas été enregistrée : le dossier %1 contient déjà %2 "
                                    "impressions de cette minute.")
                         .arg(QDir::toNativeSeparators(folder_))
                         .arg(maxNameAttempts));
}

void PdfFileBackend::discardOutput()
{
    document_.buffer().clear();
    document_.seek(0);
}

QString PdfFileBackend::startFailure() const { return QStringLiteral("L'impression n'a pas pu être préparée."); }

PrintOutcome PdfFileBackend::outcome() const { return {PrintOutcome::Kind::PdfFile, finalPath_}; }

}  // namespace qv::print
