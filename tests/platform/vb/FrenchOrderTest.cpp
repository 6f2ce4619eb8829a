// The database's French order of texts, compared pair by pair and through keys worked out once.

#include "platform/vb/FrenchOrder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using qv::vb::compareFrenchNoCase;
using qv::vb::FrenchNoCaseKey;

// Base letters decide first and accents only break ties: "Gael" sorts before "Gaël", yet "Gaël"
// sorts before "Gaëtan" because l < t. ç counts as c, Œ as oe, and a space sorts before any
// letter. Case never counts, and the reversed pair must give the opposite sign.
TEST(FrenchOrder, AccentsCountAndLetterCaseDoesNot)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {{"Gael", "gael", 0},   {"Gael", "Gaël", -1},    {"Gaël", "Gaëtan", -1}, {"ça roule", "Cz", -1},
                 {"Émile", "emile", 1}, {"Émile", "Eric", -1},   {"Œuvre", "Oz", -1},    {"", "a", -1},
                 {"Zoé", "zoe", 1},     {"Dupont", "DUPONT", 0}, {"a b", "ab", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(compareFrenchNoCase(a, b), c.order);
        EXPECT_EQ(compareFrenchNoCase(b, a), -c.order);
    }
}

TEST(FrenchOrder, KeysOrderTextsAsTheComparisonDoes)
{
    const QStringList texts = {QStringLiteral("Gael"),      QStringLiteral("gael"),     QStringLiteral("Gaël"),
                               QStringLiteral("GAËL"),      QStringLiteral("Gaëtan"),   QStringLiteral("ça roule"),
                               QStringLiteral("Ca roule"),  QStringLiteral("Émile"),    QStringLiteral("emile"),
                               QStringLiteral("Œuvre"),     QStringLiteral("oeuvre"),   QStringLiteral(""),
                               QStringLiteral("Martin 10"), QStringLiteral("Martin 9"), QStringLiteral("a b")};
    // Every ordered pair is checked, each text against itself included, so the keys must give the
    // very value of the comparison (-1, 0 or 1), not only its sign.
    for (const QString& a : texts)
        for (const QString& b : texts) {
            SCOPED_TRACE((a + QStringLiteral(" / ") + b).toStdString());
            EXPECT_EQ(FrenchNoCaseKey(a).compare(FrenchNoCaseKey(b)), compareFrenchNoCase(a, b));
        }
}

}  // namespace
