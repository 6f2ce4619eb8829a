// The texts that tell why a stored draw cannot be made: what the user must find in them.

#include "draws/StoredDrawMessages.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

// Opening shared by both messages for 12 players, 2 games and 2 per team; the doubled spaces
// around "12 joueurs et 2 parties" are part of the expected text, so any change to the formatter's
// spacing breaks every case here.
const QString forTheTournament = QStringLiteral("Il n'existe pas de mise à jour pour  12 joueurs et 2 parties  de 2 "
                                                "joueurs par équipe\r\n");
// Closing used only with forTheTournament; the refusal messages of the later tests end with their
// own "unchanged" line instead.
const QString abandon = QStringLiteral("\r\n OK pour abandonner");

TEST(StoredDrawMessages, AMissingFileIsNamedWithTheProgramFolder)
{
    // The folder is passed in, so the expected path is fixed; it follows the file name after a
    // colon and a CRLF.
    EXPECT_EQ(noStoredDrawFile(12, 2, 2, QStringLiteral("melee_2.csv"), QStringLiteral("/opt/quirvane")),
              forTheTournament
                  + QStringLiteral("Le fichier melee_2.csv n'est pas dans le dossier du programme :\r\n/opt/quirvane")
                  + abandon);
}

TEST(StoredDrawMessages, AnImportWithoutTheRoundSaysWhatItKept)
{
    const QString cannot = QStringLiteral("\r\nLe tirage ne peut pas s'en servir : il lui manque le tour 1.");
    // Builds the sentence for rounds that were kept; its argument is the round list already
    // worded, so each case below shows how a list of numbers must be phrased.
    const auto kept = [](const char* rounds) {
        return QStringLiteral("Le fichier melee_2.csv a été importé : ses lignes pour 12 joueurs (%1) restent dans "
                              "les tirages enregistrés.")
            .arg(QString::fromUtf8(rounds));
    };
    // Worked wording: a run of three or more rounds collapses, so {2, 3, 4} gives "2 à 4"; two in
    // a row stay a pair, so {2, 3} gives "2 et 3"; the last two items are joined by "et"; seven
    // rounds list the first six and then an ellipsis; an empty list gets a different sentence
    // saying nothing was imported.
    const struct {
        std::vector<int> imported;
        QString said;
    } cases[] = {
        {{2}, kept("tour 2")},
        {{2, 3}, kept("tours 2 et 3")},
        {{2, 3, 4}, kept("tours 2 à 4")},
        {{2, 4}, kept("tours 2 et 4")},
        {{2, 3, 4, 6, 9}, kept("tours 2 à 4, 6 et 9")},
        {{2, 4, 6, 8, 10, 12, 14}, kept("tours 2, 4, 6, 8, 10, 12, …")},
        {{}, QStringLiteral("Le fichier melee_2.csv n'a aucune ligne pour 12 joueurs : rien n'a été importé.")},
    };
    // The trailing 1 is the round the draw lacks, worded as "tour 1" in cannot; even the
    // empty-import case still gets cannot and abandon appended.
    for (const auto& c : cases)
        EXPECT_EQ(storedDrawStillMissing(12, 2, 2, QStringLiteral("melee_2.csv"), c.imported, 1),
                  forTheTournament + c.said + cannot + abandon);
}

TEST(StoredDrawMessages, ALineThatIsNoStoredRowIsToldWhy)
{
    const QString file = QStringLiteral("Le fichier melee_3.csv n'a pas été importé :\r\n");
    const QString unchanged = QStringLiteral("\r\nLes tirages enregistrés n'ont pas changé.");
    // Each refusal names its line as "sa ligne N"; NumberOutOfRange also carries the text of the
    // number read, which the message quotes.
    const struct {
        StoredFileRefusal refusal;
        QString why;
    } cases[] = {
        {StoredFileRefusal::badLine(4, UnreadableLine::NotARow),
         QStringLiteral("sa ligne 4 n'est pas une ligne de tirage (au moins neuf nombres séparés par \";\").")},
        {StoredFileRefusal::badLine(4, UnreadableLine::Empty),
         QStringLiteral("sa ligne 4 est vide, et chaque ligne doit être une ligne de tirage (au moins neuf nombres "
                        "séparés par \";\").")},
        {StoredFileRefusal::badLine(2, UnreadableLine::NumberOutOfRange, "32768"),
         QStringLiteral("sa ligne 2 donne le nombre 32768, hors des nombres qu'un tirage enregistré peut contenir "
                        "(de -32768 à 32767).")},
        {StoredFileRefusal::badLine(2, UnreadableLine::NumberOutOfRange, "123456789012345678901234"),
         QStringLiteral("sa ligne 2 donne le nombre 12345678901234567890…, hors des nombres qu'un tirage enregistré "
                        "peut contenir (de -32768 à 32767).")},
    };
    // These messages start with the file's own header and end with the "unchanged" line; unlike
    // the messages above, no "OK pour abandonner" closes them.
    for (const auto& c : cases)
        EXPECT_EQ(badStoredDrawFile(QStringLiteral("melee_3.csv"), c.refusal, 12), file + c.why + unchanged);
}

// A row that no draw could use names its line and what the draw would need instead.
TEST(StoredDrawMessages, ARowNoDrawCouldUseIsToldWhy)
{
    using Kind = StoredRoundFault::Kind;
    const QString file = QStringLiteral("Le fichier melee_2.csv n'a pas été importé :\r\n");
    const QString unchanged = QStringLiteral("\r\nLes tirages enregistrés n'ont pas changé.");
    // Its range 1 to 12 comes from the player count passed to badStoredDrawFile; the expected
    // texts append it only to the faults about a player code, never to a round below one.
    const QString everyPlayerOnce = QStringLiteral("\r\nAucun tirage pour 12 joueurs ne pourrait s'en servir : chaque "
                                                   "joueur de 1 à 12 doit figurer une fois et une seule dans chaque "
                                                   "tour.");
    // roundFault takes the line, the kind, the player code and the round, in that order:
    // roundFault(7, CodeOutOfRange, 13, 2) reads "ligne 7 (tour 2) … joueur 13"; for RoundBelowOne
    // the code is 0 and the round is the bad value itself.
    const struct {
        StoredFileRefusal refusal;
        QString why;
    } cases[] = {
        {StoredFileRefusal::roundFault(3, Kind::RoundBelowOne, 0, 0),
         QStringLiteral("sa ligne 3 donne le tour 0 : aucun tirage ne pourrait s'en servir, les tours sont numérotés "
                        "à partir de 1.")},
        {StoredFileRefusal::roundFault(5, Kind::RoundBelowOne, 0, -4),
         QStringLiteral("sa ligne 5 donne le tour -4 : aucun tirage ne pourrait s'en servir, les tours sont numérotés "
                        "à partir de 1.")},
        {StoredFileRefusal::roundFault(7, Kind::CodeOutOfRange, 13, 2),
         QStringLiteral("sa ligne 7 (tour 2) donne le numéro de joueur 13, qui n'est pas entre 1 et 12.")
             + everyPlayerOnce},
        {StoredFileRefusal::roundFault(8, Kind::CodeTwice, 5, 2),
         QStringLiteral("sa ligne 8 place le joueur 5 une seconde fois dans le tour 2.") + everyPlayerOnce},
        {StoredFileRefusal::roundFault(1, Kind::CodeMissing, 9, 1),
         QStringLiteral("le tour 1, à partir de sa ligne 1, ne place pas le joueur 9.") + everyPlayerOnce},
    };
    for (const auto& c : cases)
        EXPECT_EQ(badStoredDrawFile(QStringLiteral("melee_2.csv"), c.refusal, 12), file + c.why + unchanged);
}

}  // namespace
}  // namespace qv::draws
