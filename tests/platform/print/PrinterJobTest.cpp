// The life of one printout: lazy start, pages, end, abandon, and how reports get a printer.
#include "platform/print/PrintError.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingScope.h"

#include <gtest/gtest.h>

namespace qv::print {
namespace {

TEST(PrinterJob, SettingUpAndMeasuringStartNoJobSoAPrintoutThatPrintsNothingLeavesNoTrace)
{
    // Each Printer::forReport call adds one PrintRecord to the innermost live RecordingScope,
    // whether or not anything is ever printed.
    RecordingScope printouts;
    {
        // Only setters and measurements are called here, and the printer then goes out of scope
        // without EndDoc; its record must still show no start, end or abort.
        Printer printer = Printer::forReport(QStringLiteral("Résultats"));
        printer.setScaleMode(ScaleUnit::Twips);
        printer.setFontName(QStringLiteral("Times New Roman"));
        printer.setCurrentY(0);
        printer.setFontSize(20);
        (void)printer.TextWidth(QStringLiteral("x"));
        (void)printer.Width();
        (void)printer.ScaleHeight();
    }
    Printer ended = Printer::forReport(QStringLiteral("Etiquettes"));
    // EndDoc with nothing drawn sends nothing, so the outcome stays Nothing.
    ended.EndDoc();

    ASSERT_EQ(printouts.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(printouts.at(i).started);
        EXPECT_FALSE(printouts.at(i).ended);
        EXPECT_FALSE(printouts.at(i).aborted);
        EXPECT_EQ(printouts.at(i).pages, 0);
    }
    EXPECT_EQ(printouts.at(0).reportName, QStringLiteral("Résultats"));
    EXPECT_EQ(ended.outcome().kind, PrintOutcome::Kind::Nothing);
    EXPECT_EQ(Printer::lastOutcome().kind, PrintOutcome::Kind::Nothing);
}

TEST(PrinterJob, NewPageStartsAtTheTopAndEndDocSendsTheJobWithoutATrailingPage)
{
    RecordingScope printouts;
    Printer printer = Printer::forReport(QStringLiteral("Tableau des parties"));
    printer.setCurrentX(400);
    printer.setCurrentY(5000);
    // The first Print starts the job lazily and puts its text on page 1.
    printer.Print(QStringLiteral("TOUR N°1"));
    // NewPage opens page 2 and resets the position to 0,0, so the next text lands at the top.
    printer.NewPage();
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
    printer.Print(QStringLiteral("TOUR N°2"));
    printer.Line(0, 10, 100, 10);
    // EndDoc closes the job on page 2 without adding a blank page, so pages stays 2.
    printer.EndDoc();

    const PrintRecord& job = printouts.last();
    EXPECT_TRUE(job.started);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.pages, 2);
    EXPECT_EQ(job.textsOn(1), QStringList{QStringLiteral("TOUR N°1")});
    EXPECT_EQ(job.textsOn(2), QStringList{QStringLiteral("TOUR N°2")});
    EXPECT_EQ(job.linesOn(2).size(), 1u);
    ASSERT_TRUE(job.find(QStringLiteral("TOUR N°2")).has_value());
    EXPECT_EQ(job.find(QStringLiteral("TOUR N°2"))->page, 2);
    EXPECT_DOUBLE_EQ(job.find(QStringLiteral("TOUR N°2"))->y, 0);

    // Only a job that was started and then ended reports SystemPrinter, with a status text to
    // show.
    EXPECT_EQ(printer.outcome().kind, PrintOutcome::Kind::SystemPrinter);
    EXPECT_EQ(Printer::lastOutcome().kind, PrintOutcome::Kind::SystemPrinter);
    EXPECT_FALSE(Printer::lastOutcome().statusText().isEmpty());

    // Creating the next printer clears the static last outcome back to Nothing.
    const Printer next = Printer::forReport(QStringLiteral("Suivant"));
    EXPECT_EQ(Printer::lastOutcome().kind, PrintOutcome::Kind::Nothing) << "each printout starts with no outcome";
}

TEST(PrinterJob, AbortAndAFailureThatLeavesThePrintoutAbandonTheJob)
{
    RecordingScope printouts;
    Printer aborted = Printer::forReport(QStringLiteral("Palmarès"));
    aborted.Print(QStringLiteral("1"));
    // Abort after drawing marks the record aborted and sends nothing.
    aborted.Abort();
    EXPECT_EQ(aborted.outcome().kind, PrintOutcome::Kind::Nothing);

    try {
        // Leaving the block by the exception destroys this started printer without EndDoc, and
        // that is recorded as aborted, like an explicit Abort.
        Printer failing = Printer::forReport(QStringLiteral("Palmarès"));
        failing.Print(QStringLiteral("1"));
        throw PrintError(QStringLiteral("panne"));
    } catch (const PrintError&) {
    }

    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(printouts.at(i).aborted);
        EXPECT_FALSE(printouts.at(i).ended);
    }
}

TEST(PrinterJob, DrawingAfterTheEndIsAnError)
{
    RecordingScope printouts;
    Printer printer = Printer::forReport(QStringLiteral("Essai"));
    printer.Print(QStringLiteral("a"));
    printer.EndDoc();
    // Once the job has ended, drawing calls throw std::logic_error and add nothing to the record,
    // so texts keeps its single entry.
    EXPECT_THROW(printer.Print(QStringLiteral("b")), std::logic_error);
    EXPECT_THROW(printer.Line(0, 0, 1, 1), std::logic_error);
    EXPECT_THROW(printer.NewPage(), std::logic_error);
    EXPECT_EQ(printouts.last().texts.size(), 1u);
}

TEST(PrinterJob, TheInnermostScopeRecordsWithItsPaper)
{
    RecordingScope outer;
    {
        // The first size is the sheet, read back by Width; the second is the printable area, read
        // back by ScaleWidth in twips.
        RecordingPaper letter{QSizeF(12240, 15840), QSizeF(11520, 15120)};
        RecordingScope inner(letter);
        Printer printer = Printer::forReport(QStringLiteral("Intérieur"));
        EXPECT_EQ(printer.Width(), 12240);
        EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 11520);
        EXPECT_EQ(inner.count(), 1);
    }
    // Once the inner scope is gone, records go to the outer scope again, whose default paper gives
    // a width of 11906 twips; the inner printer's record never reached the outer list.
    Printer printer = Printer::forReport(QStringLiteral("Extérieur"));
    EXPECT_EQ(printer.Width(), 11906);
    ASSERT_EQ(outer.count(), 1);
    EXPECT_EQ(outer.last().reportName, QStringLiteral("Extérieur"));
}

}  // namespace
}  // namespace qv::print
