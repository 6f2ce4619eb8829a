// Where texts and lines land, through the recording backend's fixed metrics:
// 12 pt gives lines of 276 twips and characters 120 twips wide.
#include "platform/print/Printer.h"
#include "platform/print/RecordingScope.h"

#include <gtest/gtest.h>

namespace qv::print {
namespace {

class PrinterPosition : public ::testing::Test {
protected:
    // It is declared before printer because members initialise in declaration order, so the scope
    // exists when forReport runs and the printer's record lands in it.
    RecordingScope printouts;
    Printer printer = Printer::forReport(QStringLiteral("Essai"));

    const PrintRecord& job() const { return printouts.last(); }
};

TEST_F(PrinterPosition, StayingOnTheLineAdvancesByTheWidthWithTrailingBlanksAndEndingItGoesDownOneLine)
{
    printer.setCurrentX(500);
    printer.setCurrentY(300);
    // With StaysOnLine, x advances by the width including the two trailing blanks: 5 characters ×
    // 120 = 600, so x becomes 1100 and y stays 300.
    printer.Print(QStringLiteral("Clt  "), StaysOnLine);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 500 + 5 * 120);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 300);

    // EndsLine records the text at 1100, 300, then returns x to 0 and moves y down by one 12 pt
    // line of 276 twips.
    printer.Print(QStringLiteral("Equipe"), EndsLine);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 300 + 276);

    // At 20 pt a line is 276 / 12 × 20 = 460 twips.
    printer.setFontSize(20);
    printer.Print(QString(), EndsLine);  // an empty text only moves down, by the current font's line
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 300 + 276 + 460);

    // The empty text moved the position but was not recorded.
    ASSERT_EQ(job().texts.size(), 2u) << job().dump();
    const RecordedText& clt = job().texts[0];
    EXPECT_EQ(clt.text, QStringLiteral("Clt  "));
    EXPECT_DOUBLE_EQ(clt.x, 500);
    EXPECT_DOUBLE_EQ(clt.y, 300);
    EXPECT_FALSE(clt.endsLine);
    const RecordedText& equipe = job().texts[1];
    EXPECT_DOUBLE_EQ(equipe.x, 1100);
    EXPECT_DOUBLE_EQ(equipe.y, 300);
    EXPECT_TRUE(equipe.endsLine);
}

TEST_F(PrinterPosition, XMovesPastATextByTheFontItWasPrintedInWhateverComesAfter)
{
    printer.setCurrentX(500);
    printer.Print(QStringLiteral("Clt  "), StaysOnLine);
    printer.setFontSize(20);  // 200 twips a character
    // Each text advances x by its own font: 600 at 12 pt, then 200 for one character at 20 pt,
    // giving 1300; "ab" then adds 400, giving 1700.
    printer.Print(QStringLiteral("x"), StaysOnLine);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 500 + 5 * 120 + 200);
    printer.Print(QStringLiteral("ab"), StaysOnLine);
    // Changing the unit converts the position already reached, while the recorded texts keep their
    // twips values.
    printer.setScaleMode(ScaleUnit::Millimetres);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), fromTwips(1300 + 400, ScaleUnit::Millimetres));

    ASSERT_EQ(job().texts.size(), 3u) << job().dump();
    EXPECT_DOUBLE_EQ(job().texts[1].x, 1100);
    EXPECT_DOUBLE_EQ(job().texts[2].x, 1300);
}

TEST_F(PrinterPosition, TextWidthAndHeightFollowTheCurrentFont)
{
    // The trailing blank counts: 3 × 120 = 360; at 8 pt a character is 80 wide, giving 240, and a
    // line is 184.
    EXPECT_DOUBLE_EQ(printer.TextWidth(QStringLiteral("ab ")), 360);
    EXPECT_DOUBLE_EQ(printer.TextHeight(), 276);
    printer.setFontSize(8);
    EXPECT_DOUBLE_EQ(printer.TextWidth(QStringLiteral("ab ")), 240);
    EXPECT_DOUBLE_EQ(printer.TextHeight(), 184);
}

TEST_F(PrinterPosition, FittedKeepsTheLongestBeginningWithinTheWidth)
{
    const struct {
        const char* text;
        double width;
        const char* fitted;
    } cases[] = {{"N° engag", 400, "N° "}, {"Nom", 400, "Nom"}, {"Nom", 360, "Nom"},   {"Nom", 359, "No"},
                 {"Nom", 0, ""},           {"", 100, ""},       {"Łódź", 480, "Łódź"}, {"Łódź", 479, "Łód"}};
    // At 12 pt each character costs 120, so 400 keeps three characters (360) and not four (480);
    // 360 fits "Nom" exactly and 359 keeps two. Each letter of "Łódź" counts as one character
    // after fromUtf8.
    for (const auto& c : cases)
        EXPECT_EQ(printer.Fitted(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.fitted))
            << c.text << " " << c.width;
}

TEST_F(PrinterPosition, LineLeavesThePositionAtItsEnd)
{
    printer.setCurrentY(1000);
    // Line leaves the position at its end point, 11906 − 500 = 11406 and 1000, and as the first
    // drawing it lands on page 1.
    printer.Line(400, printer.CurrentY(), printer.Width() - 500, printer.CurrentY());
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 11906 - 500);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000);

    ASSERT_EQ(job().lines.size(), 1u);
    const RecordedLine& rule = job().lines[0];
    EXPECT_DOUBLE_EQ(rule.x1, 400);
    EXPECT_DOUBLE_EQ(rule.y1, 1000);
    EXPECT_DOUBLE_EQ(rule.x2, 11406);
    EXPECT_DOUBLE_EQ(rule.y2, 1000);
    EXPECT_EQ(rule.page, 1);
}

TEST(PrinterScale, MillimetresMeasureThePrintableAreaAndPositionsWhileTheSheetStaysInTwips)
{
    // The label sheet of the worked example: a printable area of 203.2 x 289.5 mm.
    RecordingPaper paper;
    // Only the printable area is set, in twips converted from millimetres; the sheet keeps its
    // default size, which Width and Height still report in twips.
    paper.printable = QSizeF(toTwips(203.2, ScaleUnit::Millimetres), toTwips(289.5, ScaleUnit::Millimetres));
    RecordingScope printouts(paper);
    Printer printer = Printer::forReport(QStringLiteral("Etiquettes"));

    printer.setCurrentX(1440);
    // Switching the unit converts the current position: 1440 twips is 25.4 mm.
    printer.setScaleMode(ScaleUnit::Millimetres);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 25.4);  // the position stays where it was on the sheet

    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 203.2);
    // The check allows a small error because 289.5 mm goes to twips and back.
    EXPECT_NEAR(printer.ScaleHeight(), 289.5, 1e-9);
    EXPECT_EQ(printer.Width(), 11906);
    EXPECT_EQ(printer.Height(), 16838);
    EXPECT_DOUBLE_EQ(printer.TextHeight(), 276 * 25.4 / 1440);

    // Positions set after the switch are taken in millimetres, and the text is recorded with that
    // unit.
    printer.setCurrentX(106);
    printer.setCurrentY(47);
    printer.Print(QStringLiteral("15/12/2026"), EndsLine);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 47 + 276 * 25.4 / 1440);

    const RecordedText& date = printouts.last().texts.at(0);
    EXPECT_EQ(date.unit, ScaleUnit::Millimetres);
    EXPECT_DOUBLE_EQ(date.x, 106);
    EXPECT_DOUBLE_EQ(date.y, 47);

    printer.setScaleMode(ScaleUnit::Twips);
    // Back in twips the printable width is 203.2 / 25.4 × 1440 = 11520.
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 11520);
}

TEST_F(PrinterPosition, EachJobStartsPlainAndTheFontPersistsWithinIt)
{
    EXPECT_EQ(printer.ScaleMode(), ScaleUnit::Twips);
    EXPECT_EQ(printer.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(printer.FontBold());
    EXPECT_FALSE(printer.FontItalic());

    // Font size, bold and italic persist across Print calls; turning italic off changes only the
    // later text.
    printer.setFontSize(28);
    printer.setFontBold(true);
    printer.setFontItalic(true);
    printer.Print(QStringLiteral("TITRE"));
    printer.setFontItalic(false);
    printer.Print(QStringLiteral("suite"));

    EXPECT_EQ(job().texts.at(0).font, (PrinterFont{QStringLiteral("Times New Roman"), 28, true, true}));
    EXPECT_EQ(job().texts.at(1).font, (PrinterFont{QStringLiteral("Times New Roman"), 28, true, false}));

    // A new job starts with a plain font at the top, whatever the previous job left.
    Printer next = Printer::forReport(QStringLiteral("Suivant"));
    EXPECT_FALSE(next.FontBold());
    EXPECT_FALSE(next.FontItalic());
    EXPECT_DOUBLE_EQ(next.CurrentY(), 0);
}

}  // namespace
}  // namespace qv::print
