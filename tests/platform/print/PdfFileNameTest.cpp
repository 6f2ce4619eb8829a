/*
 * Checks how a PDF's file name is built from a report title and a time. The name joins the title,
 * the date and the hour and minute, adding a number in brackets from the second attempt on.
 * Characters unfit for a file name become hyphens, and a blank title becomes Impression.
 */
#include "platform/print/PdfFileName.h"

#include <gtest/gtest.h>

namespace qv::print {
namespace {

TEST(PdfFileName, NamesTheReportAndTheTimeAndNumbersLaterAttempts)
{
    const QDateTime time(QDate(2026, 12, 15), QTime(17, 40, 59));
    struct Case {
        QString report;
        int attempt;
        QString expected;
    };
    // The seconds are dropped, so 17:40:59 gives 17h40, and a slash becomes a hyphen with its
    // spaces kept.
    const Case cases[] = {
        {QStringLiteral("Tableau des parties"), 1, QStringLiteral("Tableau des parties 2026-12-15 17h40.pdf")},
        {QStringLiteral("Tableau des parties"), 2, QStringLiteral("Tableau des parties 2026-12-15 17h40 (2).pdf")},
        {QStringLiteral("Résultats / tour 3"), 1, QStringLiteral("Résultats - tour 3 2026-12-15 17h40.pdf")},
        {QStringLiteral("a:b*c?\"<>|\\"), 1, QStringLiteral("a-b-c------ 2026-12-15 17h40.pdf")},
        {QStringLiteral("  "), 1, QStringLiteral("Impression 2026-12-15 17h40.pdf")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdfFileName(c.report, time, c.attempt), c.expected) << c.report.toStdString();
}

}  // namespace
}  // namespace qv::print
