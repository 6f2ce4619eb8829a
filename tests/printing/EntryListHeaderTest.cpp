/*
 * Table-driven check of entryListHeaderLine. In these cases nbparequipe 2 gives "doublettes", 3
 * and 4 give "triplettes", and 1 adds no team word. tirage 1 gives "mêlées", 2 gives
 * "super-mêlées", and 0 and 3 give "round robin". Every expected line ends with a space.
 */
#include "printing/EntryListHeader.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

TEST(EntryListHeader, NamesTheGamesTheTeamSizeAndTheDrawStyle)
{
    const struct {
        int nbparties;
        int nbparequipe;
        int tirage;
        const char* line;
    } cases[] = {
        {4, 2, 1, "15/06/2026  4 parties doublettes mêlées "},
        {5, 3, 2, "15/06/2026  5 parties triplettes super-mêlées "},
        {3, 1, 0, "15/06/2026  3 parties round robin "},
        {6, 2, 3, "15/06/2026  6 parties doublettes round robin "},
        {0, 4, 1, "15/06/2026  0 parties triplettes mêlées "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entryListHeaderLine(QStringLiteral("15/06/2026"), c.nbparties, c.nbparequipe, c.tirage),
                  QString::fromUtf8(c.line));
}

}  // namespace
}  // namespace qv::printing
