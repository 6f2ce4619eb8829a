// The byes-rounds help's arithmetic and its check of a typed number of rounds.

#include "draws/ByesRounds.h"
#include "common/TournamentCodes.h"
#include "platform/vb/Numbers.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

TEST(ByesRounds, TheCaseComesFromTheStyleThenTheDisciplineCode)
{
    EXPECT_EQ(byesCase(common::tirageequipes, QStringLiteral("1 - Doublette")), ByesCase::FormedTeams);
    EXPECT_EQ(byesCase(common::tiragemelee, QStringLiteral("1 - Doublette")), ByesCase::Doublettes);
    EXPECT_EQ(byesCase(common::tiragesuper, QStringLiteral("1 - Doublette")), ByesCase::Doublettes);
    EXPECT_EQ(byesCase(common::tiragemelee, QStringLiteral("2 - Triplette")), ByesCase::Triplettes);
    EXPECT_EQ(byesCase(common::tiragemelee, QStringLiteral("3 - Tête à tête")), ByesCase::Triplettes);
}

// Over every team size and every number left over: the smallest number of rounds whose byes
// make whole games, found by trying; formed teams always ask for an even number.
TEST(ByesRounds, TourExemptIsTheSmallestNumberOfRoundsWhoseByesMakeWholeGames)
{
    const struct {
        ByesCase byesCase;
        int p;
    } sizes[] = {{ByesCase::FormedTeams, 1}, {ByesCase::Doublettes, 2}, {ByesCase::Triplettes, 3}};
    for (const auto& size : sizes)
        for (int r = 0; r < 2 * size.p; ++r) {
            std::optional<std::int16_t> expected;
            if (size.byesCase == ByesCase::FormedTeams)
                expected = 2;
            else if (r > 0)
                for (std::int16_t t = 1; !expected; ++t)
                    if (r * t % (2 * size.p) == 0)
                        expected = t;
            EXPECT_EQ(tourExempt(size.byesCase, r), expected) << size.p << " a side, " << r << " left over";
        }
    EXPECT_EQ(tourExempt(ByesCase::Doublettes, 4), std::nullopt);
    EXPECT_EQ(tourExempt(ByesCase::Triplettes, 7), std::nullopt);
}

TEST(ByesRounds, TheSentenceAsksForAnEvenNumberOrAMultiple)
{
    EXPECT_EQ(roundsSentence(2), QStringLiteral("il faut un nombre paire de tours, il y aura un tour complémentaire "
                                                "qui réunira les exempts"));
    EXPECT_EQ(roundsSentence(6), QStringLiteral("il faut que le nombre de tours soit multiple de 6, il y aura un tour "
                                                "complémentaire qui réunira les exempts"));
}

TEST(ByesRounds, TheRefusalTellsTheMultiplesAndTheRangeOfANumberTooLarge)
{
    const QString multipleOf4 = QStringLiteral("Le nombre saisi doit être > 0 et multiple de 4 (4,8,12, etc..)");
    const QString range = QStringLiteral("Le nombre saisi doit être compris entre 1 et 32767");
    const struct {
        const char* typed;
        std::int16_t tourExempt;
        QString refusal;
    } cases[] = {
        {"6", 4, multipleOf4},
        {"", 4, multipleOf4},
        {"-100000", 4, multipleOf4},
        {"40000.5", 4, multipleOf4},
        {"trois", 0, QStringLiteral("Le nombre saisi doit être > 0 et multiple de 1 (1,2,3, etc..)")},
        {"100000", 4, range + QStringLiteral(" et multiple de 4 (4,8,12, etc..)")},
        {" 32768 ", 2, range + QStringLiteral(" et multiple de 2 (2,4,6, etc..)")},
        {"1e9", 2, QStringLiteral("Le nombre saisi doit être > 0 et multiple de 2 (2,4,6, etc..)")},  // 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundsRefusal(QString::fromUtf8(c.typed), c.tourExempt), c.refusal) << '"' << c.typed << '"';
}

TEST(ByesRounds, OnlyAPositiveWholeMultipleThatFitsARoundCountIsValid)
{
    const struct {
        const char* typed;
        std::int16_t tourExempt;
        std::optional<std::int16_t> rounds;
    } cases[] = {
        {"4", 2, 4},         {" 8 ", 4, 8},    {"6.0", 3, 6},      {"+6", 6, 6},
        {"32766", 2, 32766}, {"5", 0, 5},  // no multiple known yet: any number
        {"", 2, {}},         {"abc", 2, {}},   {"4 tours", 2, {}}, {"0", 2, {}},
        {"-4", 2, {}},       {"2.5", 2, {}},   {"3", 2, {}},       {"6", 4, {}},
        {"40000", 2, {}},    {"32768", 2, {}}, {"1e9", 2, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validRounds(QString::fromUtf8(c.typed), c.tourExempt), c.rounds)
            << '"' << c.typed << "\" against " << c.tourExempt;
}

// The texts the help once read otherwise than every other box: a number with an exponent is
// read by its leading number, as the draw window's tournament box reads it.
TEST(ByesRounds, ANumberWithAnExponentReadsAsItsLeadingNumber)
{
    const struct {
        const char* typed;
        std::int16_t tourExempt;
        std::optional<std::int16_t> rounds;
    } cases[] = {
        {"1e3", 0, 1},  // once 1000
        {"4e1", 4, 4},  // once 40
        {"6E-0", 6, 6},
        {" 2e+1 ", 2, 2},  // once 20
        {"1e3", 2, {}},    // 1 is no multiple of 2; once 1000, stored
        {"2.5e1", 0, {}},  // 2.5 is no whole number; once 25
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(validRounds(typed, c.tourExempt), c.rounds) << '"' << c.typed << "\" against " << c.tourExempt;
        if (c.rounds) {
            EXPECT_EQ(*c.rounds, vb::CInt(vb::Val(typed))) << '"' << c.typed << '"';
        }
    }
}

}  // namespace
}  // namespace qv::draws
