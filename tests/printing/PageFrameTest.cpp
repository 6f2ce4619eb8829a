// The recording printer's metrics: a line is points x 23 twips high, a character points x 10
// twips wide. A4 sheet: 11906 x 16838 twips.
#include "printing/PageFrame.h"

#include "platform/print/RecordingScope.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

using print::PrintRecord;
using print::RecordedText;

// Date, place, organiser and footer; the test reads the fourth as piedpage.
const TournamentLines tournament{QStringLiteral("samedi 15 juin 2026"), QStringLiteral("Pézenas"),
                                 QStringLiteral("Boule d'Or"), QStringLiteral("Quirvane")};

// One title line at x 2500, the subtitle "TOUR N°1", a 100-twip gap before the rule, and no
// headings callback.
const PageHeader tableHeader{{{QStringLiteral("TABLEAU DES PARTIES"), 2500}}, QStringLiteral("TOUR N°1"), 100, {}};

// Fails unless the text appears exactly once, dumping the job. It returns a default text when
// nothing is found, so the caller can carry on.
RecordedText only(const PrintRecord& job, const QString& text)
{
    const auto all = job.findAll(text);
    EXPECT_EQ(all.size(), 1u) << text.toStdString() << "\n" << job.dump();
    return all.empty() ? RecordedText{} : all.front();
}

TEST(PageFrame, TheHeaderStacksPlaceOrganiserTitleSubtitleAndRule)
{
    print::RecordingScope printouts;
    auto printer = print::Printer::forReport(QStringLiteral("Essai"));
    PageFrame frame(printer, tournament);
    frame.entetepage(tableHeader);

    const PrintRecord& job = printouts.last();
    ASSERT_EQ(job.pages, 1);
    // A first header opens the page without printing a footer, leaving just the four header texts.
    EXPECT_EQ(job.texts.size(), 4u) << job.dump();  // no footer before the first header

    const RecordedText place = only(job, QStringLiteral("samedi 15 juin 2026  Pézenas"));
    EXPECT_EQ(place.x, 400);
    EXPECT_EQ(place.y, 300);
    EXPECT_EQ(place.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 12, false, false}));

    const RecordedText organiser = only(job, QStringLiteral("ORGANISATION : Boule d'Or"));
    EXPECT_EQ(organiser.x, 400);
    // One 12-point line (276) plus a 20 gap below the place line at 300, giving 596.
    EXPECT_EQ(organiser.y, 300 + 276 + 20);
    EXPECT_TRUE(organiser.font.italic);

    const RecordedText title = only(job, QStringLiteral("TABLEAU DES PARTIES"));
    EXPECT_EQ(title.x, 2500);
    // 596 + 276 + 20 = 892.
    EXPECT_EQ(title.y, 596 + 276 + 20);
    EXPECT_EQ(title.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 28, true, false}));

    const RecordedText subtitle = only(job, QStringLiteral("TOUR N°1"));
    // The subtitle sits at x 5000, not at the title's x. Its y is the title at 892, plus one
    // 28-point line (644), plus the 100 gap: 1636.
    EXPECT_EQ(subtitle.x, 5000);
    EXPECT_EQ(subtitle.y, 892 + 644 + 100);
    EXPECT_EQ(subtitle.font.size, 20);
    EXPECT_TRUE(subtitle.font.bold);

    ASSERT_EQ(job.lines.size(), 1u);
    // The subtitle's 20-point line (460) plus the gap; the rule runs from x 400 to 500 short of
    // the sheet's right edge.
    const double ruleY = 1636 + 460 + 100;
    EXPECT_EQ(job.lines[0].x1, 400);
    EXPECT_EQ(job.lines[0].y1, ruleY);
    EXPECT_EQ(job.lines[0].x2, 11906 - 500);
    EXPECT_EQ(job.lines[0].y2, ruleY);
    // The printer is left at the rule in the subtitle's font, ready for the body.
    EXPECT_EQ(printer.CurrentY(), ruleY);
    EXPECT_TRUE(printer.FontBold());
    EXPECT_FALSE(printer.FontItalic());
    EXPECT_EQ(printer.FontSize(), 20);
}

TEST(PageFrame, TwoTitleLinesStackWithoutSubtitleAndTheHeadingsFollowTheRule)
{
    print::RecordingScope printouts;
    auto printer = print::Printer::forReport(QStringLiteral("Essai"));
    // Empty place, organiser and footer.
    PageFrame frame(printer, {QStringLiteral("15/06/2026"), QString(), QString(), QString()});
    double headingsAt = -1;
    // Two title lines, no subtitle, a 150 gap, and a callback that records where it is called.
    frame.entetepage({{{QStringLiteral("CLASSEMENT"), 3500}, {QStringLiteral("après 4 parties"), 3900}},
                      QString(),
                      150,
                      [&](print::Printer& p) { headingsAt = p.CurrentY(); }});

    const PrintRecord& job = printouts.last();
    // an empty place and organiser leave the blanks and the word alone
    only(job, QStringLiteral("15/06/2026  "));
    only(job, QStringLiteral("ORGANISATION : "));
    const RecordedText first = only(job, QStringLiteral("CLASSEMENT"));
    const RecordedText second = only(job, QStringLiteral("après 4 parties"));
    EXPECT_EQ(first.x, 3500);
    EXPECT_EQ(second.x, 3900);
    // The second title line sits one 28-point line (644) below the first.
    EXPECT_EQ(second.y, first.y + 644);
    EXPECT_EQ(job.texts.size(), 4u) << job.dump();
    ASSERT_EQ(job.lines.size(), 1u);
    // With no subtitle, the rule sits one title line plus the gap below the last title line.
    EXPECT_EQ(job.lines[0].y1, second.y + 644 + 150);
    // The headings callback runs with the printer at the rule's y.
    EXPECT_EQ(headingsAt, job.lines[0].y1);
    // With no subtitle, the font stays the title's 28 points.
    EXPECT_EQ(printer.FontSize(), 28);
}

TEST(PageFrame, EveryLaterHeaderClosesThePageWithItsFooterAndTheLastFooterEndsTheDocument)
{
    print::RecordingScope printouts;
    auto printer = print::Printer::forReport(QStringLiteral("Essai"));
    PageFrame frame(printer, tournament);
    frame.entetepage(tableHeader);
    // The second header closes page 1 with its footer before opening page 2; finish prints the
    // last footer and ends the job.
    frame.entetepage(tableHeader);
    frame.finish();

    const PrintRecord& job = printouts.last();
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages, 2) << job.dump();
    const auto footers = job.findAll(tournament.piedpage);
    ASSERT_EQ(footers.size(), 2u);
    for (int page = 1; page <= 2; ++page) {
        const RecordedText& footer = footers[static_cast<std::size_t>(page - 1)];
        EXPECT_EQ(footer.page, page);
        // "Quirvane" is 800 twips wide, narrower than the 2000 offset, so it starts 2000 from the
        // right edge and 1100 above the foot.
        EXPECT_EQ(footer.x, 11906 - 2000);
        EXPECT_EQ(footer.y, 16838 - 1100);
        EXPECT_EQ(footer.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 10, false, false}));
    }
    EXPECT_EQ(job.textsOn(2).first(), QStringLiteral("samedi 15 juin 2026  Pézenas"));
    EXPECT_EQ(job.textsOn(1).last(), tournament.piedpage);  // the footer closes page 1
}

TEST(PageFrame, TheFooterStaysInsideThePrintableAreaOfAPrinterWithWideMargins)
{
    // printable 11000 x 15000 twips: 1100 twips above the foot of the sheet lies below it
    print::RecordingScope printouts({{11906, 16838}, {11000, 15000}});
    auto printer = print::Printer::forReport(QStringLiteral("Essai"));
    TournamentLines longFooter = tournament;
    longFooter.piedpage = QString(300, QLatin1Char('x'));  // 300 x 100 twips at 10 pt
    PageFrame frame(printer, longFooter);
    frame.basdepage();

    const RecordedText footer = printouts.last().texts.at(0);
    // 16838 − 1100 = 15738 lies below the 15000 printable foot, so the footer moves up to end on
    // it: 15000 − 230, one 10-point line.
    EXPECT_EQ(footer.y, 15000 - 230);
    // 300 × 100 = 30000 twips is wider than the 11000 printable width, so x is held at 0.
    EXPECT_EQ(footer.x, 0);  // wider than the page: it starts at the left edge
}

TEST(PageFrame, ALongFooterEndsAtTheRightOfThePrintableWidth)
{
    print::RecordingScope printouts;
    auto printer = print::Printer::forReport(QStringLiteral("Essai"));
    TournamentLines footer40 = tournament;
    footer40.piedpage = QString(40, QLatin1Char('x'));  // 4000 twips at 10 pt
    PageFrame frame(printer, footer40);
    frame.basdepage();
    // 4000 twips is wider than the 2000 offset, so the text ends flush with the right edge.
    EXPECT_EQ(printouts.last().texts.at(0).x, 11906 - 4000);
    EXPECT_EQ(printouts.last().texts.at(0).y, 16838 - 1100);
}

TEST(PageFrame, ThePageBreakRuleIsStrict)
{
    print::RecordingScope printouts;
    auto printer = print::Printer::forReport(QStringLiteral("Essai"));
    PageFrame frame(printer, tournament);
    // The limit is the sheet height minus 3000: exactly at it no break is due, half a twip beyond
    // it one is.
    printer.setCurrentY(16838 - 3000);
    EXPECT_FALSE(frame.pageBreakDue());
    printer.setCurrentY(16838 - 3000 + 0.5);
    EXPECT_TRUE(frame.pageBreakDue());
}

}  // namespace
}  // namespace qv::printing
