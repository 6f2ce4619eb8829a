/*
 * Tests shared helpers that need no database: zero padding, the alternation of sort codes, the
 * anonymous player check, program-folder paths and result window names.
 */
#include "common/ProgramFolder.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "common/helpers/AnonymousPlayer.h"
#include "common/helpers/ZeroPadding.h"

#include "support/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv::common;

TEST(Cadrezero, PadsOrKeepsTheLastCharacters)
{
    // Pads with zeros as text, then keeps the last width characters. 12345 at width 3 gives "345".
    // -5 at width 4 gives "00-5", because the sign is padded as text. -1234 loses its sign, and a
    // width of 0 or less gives an empty string.
    EXPECT_EQ(cadrezero(7, 3), "007");
    EXPECT_EQ(cadrezero(12345, 3), "345");
    EXPECT_EQ(cadrezero(1005, 3), "005");
    EXPECT_EQ(cadrezero(42, 6), "000042");
    EXPECT_EQ(cadrezero(0, 2), "00");
    EXPECT_EQ(cadrezero(-5, 4), "00-5");
    EXPECT_EQ(cadrezero(-1234, 4), "1234");
    EXPECT_EQ(cadrezero(QStringLiteral("12"), 6), "000012");
    EXPECT_EQ(cadrezero(QString(), 4), "0000");
    EXPECT_EQ(cadrezero(QStringLiteral("ab"), 3), "0ab");
    EXPECT_EQ(cadrezero(7, 0), "");
    EXPECT_EQ(cadrezero(7, -1), "");
}

TEST(Ordretri, NextCodesAlternateFromWhateverTheLastSortLeft)
{
    // ordretri() is shared state, so it is reset first and again at the end so that no other test
    // sees its value.
    resetOrdretri();
    EXPECT_EQ(ordretri(), 0);

    // The sequence of right-clicks, each storing its code, as the four grids do.
    const struct {
        bool textColumn;
        std::int16_t code;
    } clicks[] = {
        {false, 1},  // from the start value 0: ascending
        {false, 2}, {false, 1}, {true, 6}, {true, 7}, {true, 6}, {false, 1}, {true, 6}, {false, 1},
    };
    // Traced codes: generic clicks go 0→1, 1→2, 2→1. A text click from 1 gives 6, then 6→7 and
    // 7→6. A generic click after any text code gives 1.
    for (const auto& click : clicks) {
        ordretri() = click.textColumn ? nextTextSortCode(ordretri()) : nextGenericSortCode(ordretri());
        EXPECT_EQ(ordretri(), click.code);
    }

    ordretri() = sortGenericAscending;  // the reset of a list's caption procedure
    ordretri() = nextGenericSortCode(ordretri());
    EXPECT_EQ(ordretri(), sortGenericDescending);
    ordretri() = nextGenericSortCode(ordretri());
    EXPECT_EQ(ordretri(), sortGenericAscending);

    ordretri() = sortGenericAscending;
    EXPECT_EQ(nextTextSortCode(ordretri()), sortTextDescendingIgnoringCase);
    EXPECT_EQ(nextGenericSortCode(sortTextAscendingWithCase), sortGenericAscending);
    resetOrdretri();
}

TEST(AnonymousPlayer, ANameReadingAsANonZeroNumber)
{
    const struct {
        const char* nom;
        bool anonymous;
    } cases[] = {
        {"0012", true}, {"12", true},      {" 7", true},        {"3 Dupont", true}, {"0000", false},
        {"", false},    {"Dupont", false}, {"Dupont 2", false}, {"-0", false},      {"0.5", true},
    };
    // Anonymous means the name reads as a non-zero number at its start. A leading space, trailing
    // words or a decimal like "0.5" still count. Zeros, "-0", an empty name or a number only at
    // the end do not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(isAnonymousPlayerName(QString::fromUtf8(c.nom)), c.anonymous);
    }
}

TEST(ProgramFolder, SetByTheProgramOrATestAndFilesBuiltInIt)
{
    QTemporaryDir folder;
    ProgramFolder::set(folder.path());
    // The folder is stored as an absolute path. A trailing slash does not change the paths file()
    // builds, and reset() clears the folder at the end.
    EXPECT_EQ(ProgramFolder::path(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(ProgramFolder::file("melees.mde"), QDir(folder.path()).absoluteFilePath("melees.mde"));
    ProgramFolder::set(folder.path() + "/");
    EXPECT_EQ(ProgramFolder::file("1.ico"), QDir(folder.path()).absoluteFilePath("1.ico"));
    ProgramFolder::reset();
}

TEST(ResultWindow, NamesTheWindowInUse)
{
    EXPECT_EQ(windowName(ResultWindow::EResultats_treize), "EResultats_treize");
    EXPECT_EQ(windowName(ResultWindow::EResultats_vespor), "EResultats_vespor");
}
