// The PDF backend for real, offscreen, read back with poppler's tools.
#include "platform/print/PdfFileBackend.h"
#include "platform/print/PdfFileName.h"
#include "platform/print/PrintError.h"
#include "platform/print/Printer.h"
#include "platform/print/SystemPrinterBackend.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::print {
namespace {

// Waits up to 60 seconds and returns only standard output. It returns an empty text if the program
// cannot start or writes nothing.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Only the fields the tests read: the left edge, the top and the bottom.
struct WordBox {
    double xMin = 0, yMin = 0, yMax = 0;
};

// The first box that poppler finds for a word, in points from the page's top left.
std::optional<WordBox> wordBox(const QString& pdf, const QString& word)
{
    // pdftotext -bbox writes HTML with one word element per word, in points. The pattern takes the
    // first element whose text is exactly the escaped word.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">%1</word>")
            .arg(QRegularExpression::escape(word)));
    const auto match = box.match(html);
    if (!match.hasMatch())
        return std::nullopt;
    return WordBox{match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble()};
}

class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every check reads the PDF back with pdftotext, so the whole fixture is skipped without
        // it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(folder.isValid());
    }

    Printer pdfPrinter(const QString& report)
    {
        // Each printer writes into the fixture's temporary folder under a name built from the
        // report.
        return Printer(std::make_unique<PdfFileBackend>(folder.path(), report));
    }
    // Hidden files are listed too, so a leftover temporary file would also be counted.
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
};

TEST_F(PdfPrinter, PrintsPagesWithTextTopsWhereTheyWereAskedAndTakesItsNameAtTheEnd)
{
    Printer printer = pdfPrinter(QStringLiteral("Tableau des parties"));
    for (int round = 1; round <= 2; ++round) {
        // Each round after the first opens a new page, giving two pages.
        if (round > 1)
            printer.NewPage();
        printer.setFontSize(28);
        printer.setFontBold(true);
        printer.setCurrentX(400);
        printer.setCurrentY(1440);
        printer.Print(QStringLiteral("TOUR N°%1").arg(round));
        printer.Line(400, printer.CurrentY(), printer.Width() - 500, printer.CurrentY());
        printer.setFontBold(false);
        printer.setFontSize(10);
        printer.setCurrentX(printer.ScaleWidth() - 2000);
        // The footer sits 2000 twips from the right edge and 1100 twips above the bottom of every
        // page.
        printer.setCurrentY(printer.Height() - 1100);
        printer.Print(QStringLiteral("Pied de page"));
    }
    EXPECT_TRUE(filesInFolder().isEmpty()) << "nothing reaches the file before the end";
    printer.EndDoc();

    const QStringList files = filesInFolder();
    ASSERT_EQ(files.size(), 1) << files.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("Tableau des parties 20"))) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".pdf")));
    const QString pdf = QDir(folder.path()).filePath(files[0]);
    EXPECT_EQ(printer.outcome().kind, PrintOutcome::Kind::PdfFile);
    EXPECT_EQ(printer.outcome().where, pdf);

    // pdftotext -layout separates pages with form feeds, so splitting on them gives one text per
    // page.
    const QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("TOUR N°1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("TOUR N°2")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("TOUR N°1")));
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Pied de page")));

    // 1440 twips down and 400 across are 72 and 20 points: the text's top, not its baseline.
    const auto title = wordBox(pdf, QStringLiteral("TOUR"));
    ASSERT_TRUE(title.has_value());
    EXPECT_NEAR(title->yMin, 72, 3);
    EXPECT_NEAR(title->xMin, 20, 2);

    // pdffonts is optional. When it is present, it must list the bold Liberation Serif used for
    // the titles.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty()) {
        EXPECT_TRUE(run(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("LiberationSerif-Bold")));
    }
}

TEST_F(PdfPrinter, AnAbandonedOrEmptyPrintoutLeavesNoFile)
{
    Printer aborted = pdfPrinter(QStringLiteral("Palmarès"));
    aborted.Print(QStringLiteral("1"));
    // Three printouts end three ways: an Abort, an EndDoc with nothing printed, and a printer
    // destroyed before EndDoc. None of them may leave a file.
    aborted.Abort();

    Printer empty = pdfPrinter(QStringLiteral("Etiquettes"));
    empty.EndDoc();

    {
        Printer unfinished = pdfPrinter(QStringLiteral("Inscriptions"));
        unfinished.Print(QStringLiteral("1"));
    }
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(QStringLiteral(", ")).toStdString();
}

TEST_F(PdfPrinter, AnEarlierPrintoutOfTheSameMinuteIsNeverOverwritten)
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    // Files with this minute's name and the next minute's name are made first, so whichever minute
    // EndDoc falls in, its first-choice name is already taken.
    for (const QDateTime& time : {now, now.addSecs(60)}) {
        earlier << QDir(folder.path()).filePath(pdfFileName(QStringLiteral("Résultats"), time));
        QFile file(earlier.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }

    Printer printer = pdfPrinter(QStringLiteral("Résultats"));
    printer.Print(QStringLiteral("Tour N° 001"));
    printer.EndDoc();

    // The third file has a new name, and both earlier files still hold their own contents.
    EXPECT_EQ(filesInFolder().size(), 3);
    EXPECT_FALSE(earlier.contains(printer.outcome().where));
    for (const QString& path : earlier) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("earlier"));
    }
}

TEST_F(PdfPrinter, MeasuresAnA4SheetWithoutMarginsAndTimesNewRomanMetrics)
{
    Printer printer = pdfPrinter(QStringLiteral("Mesures"));
    // A4 is 210 by 297 mm. At 1440 twips per inch that is 11905.5 by 16837.8, rounded to 11906 by
    // 16838, with no margin taken off.
    EXPECT_EQ(printer.Width(), 11906);
    EXPECT_EQ(printer.Height(), 16838);
    EXPECT_NEAR(printer.ScaleWidth(), printer.Width(), 1);
    printer.setScaleMode(ScaleUnit::Millimetres);
    EXPECT_NEAR(printer.ScaleWidth(), 210, 0.05);
    EXPECT_NEAR(printer.ScaleHeight(), 297, 0.05);

    printer.setScaleMode(ScaleUnit::Twips);
    printer.setFontSize(16);
    // Trailing blanks count: two spaces at 16 points add more than 100 twips.
    EXPECT_GT(printer.TextWidth(QStringLiteral("Clt  ")), printer.TextWidth(QStringLiteral("Clt")) + 100);
    printer.setFontSize(12);
    // Times New Roman's 12-point line is about 276 twips; Liberation Serif keeps its metrics.
    EXPECT_NEAR(printer.TextHeight(), 276, 8);
    EXPECT_NEAR(printer.TextWidth(QStringLiteral("M")), 213, 10);

    // The same text in one font, another, then the first again: each time in the font asked.
    const QString text = QStringLiteral("Etiquette");
    const double at12 = printer.TextWidth(text);
    printer.setFontSize(24);
    // Doubling the size doubles the width to within 5%. Going back to 12 points gives exactly the
    // earlier width, and bold makes it wider.
    EXPECT_NEAR(printer.TextWidth(text), 2 * at12, at12 / 20);
    printer.setFontSize(12);
    EXPECT_DOUBLE_EQ(printer.TextWidth(text), at12);
    printer.setFontBold(true);
    EXPECT_GT(printer.TextWidth(text), at12);
}

// A label's lines each have their font: lines of two fonts in turn each print in their own.
TEST_F(PdfPrinter, LinesOfFontsInTurnEachPrintInTheirOwn)
{
    Printer printer = pdfPrinter(QStringLiteral("Etiquettes"));
    printer.setCurrentY(1440);
    const QStringList words = {QStringLiteral("Petit"), QStringLiteral("Grand"), QStringLiteral("Menu"),
                               QStringLiteral("Large"), QStringLiteral("Fin")};
    for (int i = 0; i < words.size(); ++i) {
        printer.setFontSize(i % 2 == 0 ? 10 : 30);
        printer.setFontBold(i % 2 == 1);
        printer.setCurrentX(400);
        printer.Print(words[i]);
    }
    printer.EndDoc();
    const QString pdf = printer.outcome().where;
    for (int i = 0; i < words.size(); ++i) {
        const auto box = wordBox(pdf, words[i]);
        ASSERT_TRUE(box.has_value()) << words[i].toStdString();
        const double height = box->yMax - box->yMin;
        EXPECT_NEAR(height, i % 2 == 0 ? 11 : 33, i % 2 == 0 ? 1.5 : 4.5) << words[i].toStdString();
    }
}

TEST(PdfPrinterFailure, AFolderThatCannotBeWrittenFailsTheEndWithAMessageForTheUser)
{
    QTemporaryDir parent;
    // The folder does not exist. The error must name it with native separators, and nothing
    // creates it.
    const QString missing = QDir(parent.path()).filePath(QStringLiteral("absent"));
    Printer printer(std::make_unique<PdfFileBackend>(missing, QStringLiteral("Palmarès")));
    printer.Print(QStringLiteral("1"));
    try {
        printer.EndDoc();
        FAIL() << "EndDoc succeeded";
    } catch (const PrintError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(missing))) << e.what();
    }
    EXPECT_EQ(printer.outcome().kind, PrintOutcome::Kind::Nothing);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(PdfPrinter, ADiskFillingUpWhileThePrintoutIsSavedLeavesNoFileAndSaysWhy)
{
    Printer printer = pdfPrinter(QStringLiteral("Classement"));
    // Twenty pages of forty lines make a document larger than the 4096 bytes allowed below.
    for (int page = 1; page <= 20; ++page) {
        if (page > 1)
            printer.NewPage();
        for (int line = 0; line < 40; ++line)
            printer.Print(QStringLiteral("Page %1, ligne %2 : Dupont Jean-Pierre, Boule d'Or").arg(page).arg(line));
    }
    try {
        // The limit object lives only around the EndDoc call, after every page is built.
        qv::test::FileSizeLimit diskFillsUp(4096);
        printer.EndDoc();
        ADD_FAILURE() << "EndDoc succeeded";
    } catch (const PrintError& e) {
        // The message has two lines joined by CRLF: first that the printout was not saved, then
        // the file's full path and that the disk is full.
        const QStringList lines = e.message().split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 2) << e.what();
        EXPECT_EQ(lines[0], QStringLiteral("L'impression n'a pas été enregistrée."));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Le disque où se trouve %1/Classement ").arg(folder.path())))
            << e.what();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(".pdf est plein."))) << e.what();
    }
    EXPECT_EQ(printer.outcome().kind, PrintOutcome::Kind::Nothing);
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(QStringLiteral(", ")).toStdString();
}

TEST_F(PdfPrinter, WithoutADefaultPrinterAReportPrintsIntoTheProgramFolder)
{
    // This test makes sense only on a machine that has no default printer.
    if (SystemPrinterBackend::available())
        GTEST_SKIP() << "this machine has a default printer";
    Printer::setProgramFolder(folder.path());
    {
        Printer printer = Printer::forReport(QStringLiteral("Liste des inscriptions"));
        printer.Print(QStringLiteral("Liste des inscriptions"));
        printer.EndDoc();
    }
    // The program folder is a static setting, so it is cleared before the checks to keep later
    // tests from inheriting it.
    Printer::setProgramFolder(QString());

    // lastOutcome still reports the printout after its printer has been destroyed.
    EXPECT_EQ(Printer::lastOutcome().kind, PrintOutcome::Kind::PdfFile);
    EXPECT_EQ(QFileInfo(Printer::lastOutcome().where).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(QFile::exists(Printer::lastOutcome().where));
}

}  // namespace
}  // namespace qv::print
