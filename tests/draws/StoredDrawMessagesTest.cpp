// The texts that tell why a stored draw cannot be made: what the user must find in them.

#include "draws/StoredDrawMessages.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

TEST(StoredDrawMessages, ALineThatIsNoStoredRowIsToldWhy)
{
    const QString file = QStringLiteral("Le fichier melee_3.csv n'a pas été importé :\r\n");
    const QString unchanged = QStringLiteral("\r\nLes tirages enregistrés n'ont pas changé.");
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
    for (const auto& c : cases)
        EXPECT_EQ(badStoredDrawFile(QStringLiteral("melee_3.csv"), c.refusal, 12), file + c.why + unchanged);
}

}  // namespace
}  // namespace qv::draws
