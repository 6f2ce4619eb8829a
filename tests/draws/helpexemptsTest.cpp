// The byes-rounds help window on a real database copy: what it tells for each kind of
// tournament, its refusals, and the number of rounds it stores.

#include "draws/helpexempts.h"
#include "DrawWindowTest.h"
#include "common/LoadTournament.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/ByesRounds.h"
#include "platform/ui/Forms.h"

namespace qv::draws {
namespace {

using db::Sql;
using ui::forms;
using ui::testing::key;

// Fixture whose tests each build their own tournament through shownFor, which records its number
// in concours so that storedRounds reads the row of that same tournament.
class helpexemptsTest : public DrawWindowTest {
protected:
    // Adds the tournament and its entries, then loads it as the current tournament before the
    // window is fetched and shown, so the first display already describes this tournament.
    helpexempts& shownFor(const test::TournamentSettings& settings, int entries)
    {
        concours = test::addTournament(bdd(), settings);
        test::addEntries(bdd(), concours, entries);
        common::chargeconcours(concours);
        auto& w = forms().get<helpexempts>();
        w.Show();
        return w;
    }

    // Reads nbparties straight from the Concours row, apart from the loaded copy that
    // common::currentTournament returns, so a test can check that both agree.
    std::int16_t storedRounds()
    {
        return static_cast<std::int16_t>(
            bdd().OpenSnapshot(Sql("select nbparties from Concours where concours=") << concours)["nbparties"].toInt());
    }

    // Return is the key that submits the answer; the second test shows that Tab leaves the stored
    // number unchanged.
    void enter(helpexempts& w, const QString& typed)
    {
        w.Text1.Text(typed);
        key(w.Text1, Qt::Key_Return);
    }

    // Stays 0 until shownFor, or a test that adds its own tournament, sets it.
    std::int32_t concours = 0;
};

// Each case is shown from scratch with 3 rounds. For example, 10 doublette players leave 2 teams
// exempt per round with a multiple of 2, while 13 leave 1 with a multiple of 4. Only the triplette
// cases expect the note in Label7.
TEST_F(helpexemptsTest, TellsTheByesAndTheMultipleOfTheRounds)
{
    const QString each = QStringLiteral("Pour que chaque équipe joue le même nombre de partie, \r\n");
    const QString triplettesNote = QStringLiteral(
        "La fonction compléter classement permet de ne pas jouer les derniers tours et de déclarer les exempts "
        "gagnants 13-7");
    // One row per tournament: draw kind and type, entry count, the expected Label1 and Label3
    // texts, the expected tour_exempt, and whether the triplettes note is expected.
    const struct {
        std::int16_t tirage;
        const char* type;
        int entries;
        const char* label1;
        const char* label3;
        std::int16_t tourExempt;
        bool triplettes;
    } cases[] = {
        {common::tirageequipes, "3 - Tête à tête", 7, "Concours avec Equipes formées en 3 tours",
         "Il y aura 1 équipes exemptes à chaque tour", 2, false},
        {common::tiragemelee, "1 - Doublette", 10, "Concours de doublettes  en 3 tours",
         "Il y aura 2 équipes exemptes à chaque tour", 2, false},
        {common::tiragemelee, "1 - Doublette", 13, "Concours de doublettes  en 3 tours",
         "Il y aura 1 équipes exemptes à chaque tour", 4, false},
        {common::tiragemelee, "2 - Triplette", 23, "Concours de triplettes  en 3 tours",
         "Il y aura 5 équipes exemptes à chaque tour", 6, true},
        {common::tiragemelee, "2 - Triplette", 20, "Concours de triplettes  en 3 tours",
         "Il y aura 2 équipes exemptes à chaque tour", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label1);
        test::TournamentSettings settings;
        settings.tirage = c.tirage;
        settings.type = QString::fromUtf8(c.type);
        settings.nbparties = 3;
        auto& w = shownFor(settings, c.entries);
        // The caption carries the tournament number padded by cadrezero to six characters, so it
        // changes with each new tournament.
        EXPECT_EQ(w.Caption(), QStringLiteral("Concours N°") + common::cadrezero(concours, 6)
                                   + QStringLiteral(" -Gestion des exempts"));
        EXPECT_EQ(w.Label1.Caption(), QString::fromUtf8(c.label1));
        EXPECT_EQ(w.Label2.Caption(), QString::number(c.entries) + QStringLiteral(" joueurs engagés"));
        EXPECT_EQ(w.Label3.Caption(), QString::fromUtf8(c.label3));
        EXPECT_EQ(w.tour_exempt(), c.tourExempt);
        // Label4 is the fixed sentence followed by the text that roundsSentence builds from the
        // same multiple that tour_exempt returns.
        EXPECT_EQ(w.Label4.Caption(), each + roundsSentence(c.tourExempt));
        EXPECT_EQ(w.Label5.Caption(),
                  QStringLiteral("Combien de parties doivent être jouées par chacune des équipes?"));
        EXPECT_EQ(w.Label7.Caption(), c.triplettes ? triplettesNote : QString());
        // The window is unloaded and collected before the next case, so each case's expectations
        // come from a window shown afresh.
        forms().Unload(QStringLiteral("helpexempts"));
        forms().collect();
    }
}

// With 10 doublettes the multiple is 2. Every refused input leaves a message in Label6, empties
// Text1, keeps the keyboard there, and changes neither the stored row nor the loaded tournament.
TEST_F(helpexemptsTest, RefusesAnythingButAWholeMultipleAndStoresIt)
{
    test::TournamentSettings settings;  // 10 doublettes: 2 left over, an even number of rounds
    settings.nbparties = 3;
    auto& w = shownFor(settings, 10);
    // An assertion, because the refusal texts below name 2 as the multiple.
    ASSERT_EQ(w.tour_exempt(), 2);

    const QString refusal = QStringLiteral("Le nombre saisi doit être > 0 et multiple de 2 (2,4,6, etc..)");
    const QString range =
        QStringLiteral("Le nombre saisi doit être compris entre 1 et 32767 et multiple de 2 (2,4,6, etc..)");
    // Empty, non-numeric, zero, negative, fractional and odd inputs get the plain refusal. Only
    // values past 32767 get the range message, and 32768 is the first of them.
    const struct {
        const char* typed;
        bool tooLarge;
    } cases[] = {{"", false},    {"trois", false}, {"0", false},     {"-4", false},
                 {"2.5", false}, {"3", false},     {"100000", true}, {"32768", true}};
    for (const auto& [typed, tooLarge] : cases) {
        SCOPED_TRACE(typed);
        enter(w, QString::fromUtf8(typed));
        EXPECT_EQ(w.Label6.Caption(), tooLarge ? range : refusal);
        EXPECT_EQ(w.Text1.Text(), QString());
        EXPECT_EQ(forms().ActiveControl(), &w.Text1);
        EXPECT_EQ(storedRounds(), 3);
        EXPECT_EQ(common::currentTournament().nbparties, 3);
    }

    // 4 is a positive multiple of 2, so it is accepted and written both to the database and to the
    // loaded tournament.
    enter(w, QStringLiteral("4"));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("4 Parties -     Enregistré! Vous pouvez effectuer le tirage"));
    EXPECT_EQ(storedRounds(), 4);
    EXPECT_EQ(common::currentTournament().nbparties, 4);

    // Another key does nothing; the next activation tells the new number, the answer stays.
    w.Text1.Text(QStringLiteral("6"));
    // Tab after typing 6 stores nothing: the row still holds 4.
    key(w.Text1, Qt::Key_Tab);
    EXPECT_EQ(storedRounds(), 4);
    // A new activation rebuilds Label1 from the stored 4 while Label6 keeps the saved message.
    w.Form_Activate();
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("Concours de doublettes  en 4 tours"));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("4 Parties -     Enregistré! Vous pouvez effectuer le tirage"));
}

// A drawn tournament keeps its number of rounds: its draw would no longer match it.
TEST_F(helpexemptsTest, ADrawnTournamentKeepsItsRounds)
{
    const QString refusal = QStringLiteral(
        "Le tirage de ce concours est déjà fait : rien n'est enregistré. Le nombre de parties se change dans la "
        "fenêtre Concours, qui propose de supprimer le tirage.");
    // Avancement 1 and tiragetermine both count as drawn. 4 (a sound multiple), 3 (the current
    // number) and an empty entry all get the same refusal, so this check comes before any check of
    // the number itself.
    for (const std::int16_t avancement : {std::int16_t{1}, common::tiragetermine}) {
        SCOPED_TRACE(avancement);
        test::TournamentSettings settings;  // 10 doublettes in 3 rounds: 4 would be a sound number
        settings.nbparties = 3;
        settings.avancement = avancement;
        auto& w = shownFor(settings, 10);
        for (const char* typed : {"4", "3", ""}) {
            SCOPED_TRACE(typed);
            enter(w, QString::fromUtf8(typed));
            EXPECT_EQ(w.Label6.Caption(), refusal);
            EXPECT_EQ(forms().ActiveControl(), &w.Text1);
            EXPECT_EQ(storedRounds(), 3);
            EXPECT_EQ(common::currentTournament().nbparties, 3);
        }
        forms().Unload(QStringLiteral("helpexempts"));
        forms().collect();
    }
}

// The window left open while the current tournament changes tells of the new one only: its
// caption, every label, and no answer given for the one before.
TEST_F(helpexemptsTest, FollowsTheCurrentTournament)
{
    // 20 triplette players give a multiple of 3, so 6 is accepted and the triplettes note is
    // shown. Both become stale state that the next tournaments must clear.
    test::TournamentSettings triplettes;  // 20 triplettes: 2 left over
    triplettes.type = QStringLiteral("2 - Triplette");
    auto& w = shownFor(triplettes, 20);
    enter(w, QStringLiteral("6"));
    ASSERT_EQ(w.Label6.Caption(), QStringLiteral("6 Parties -     Enregistré! Vous pouvez effectuer le tirage"));
    ASSERT_FALSE(w.Label7.Caption().isEmpty());

    test::TournamentSettings formed = test::formedTeams();
    formed.nbparties = 3;
    // 12 doublette players leave nobody over: tour_exempt is 0 and Label4 stays empty.
    test::TournamentSettings doublettes;  // 12 doublettes: nobody over, no multiple to ask for
    doublettes.nbparties = 5;
    const struct {
        const char* what;
        test::TournamentSettings settings;
        int entries;
        const char* label1;
        const char* label3;
        std::int16_t tourExempt;
    } turns[] = {
        {"formed teams", formed, 7, "Concours avec Equipes formées en 3 tours",
         "Il y aura 1 équipes exemptes à chaque tour", 2},
        {"doublettes, nobody over", doublettes, 12, "Concours de doublettes  en 5 tours",
         "Il y aura 0 équipes exemptes à chaque tour", 0},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.what);
        // Text is typed before the switch so that the expectation below shows that activation
        // empties it.
        w.Text1.Text(QStringLiteral("8"));
        concours = test::addTournament(bdd(), t.settings);
        test::addEntries(bdd(), concours, t.entries);
        // The new tournament is loaded while the window stays open, and only Form_Activate makes
        // the window read it again.
        common::chargeconcours(concours);
        w.Form_Activate();
        EXPECT_EQ(w.Caption(), QStringLiteral("Concours N°") + common::cadrezero(concours, 6)
                                   + QStringLiteral(" -Gestion des exempts"));
        EXPECT_EQ(w.Label1.Caption(), QString::fromUtf8(t.label1));
        EXPECT_EQ(w.Label2.Caption(), QString::number(t.entries) + QStringLiteral(" joueurs engagés"));
        EXPECT_EQ(w.Label3.Caption(), QString::fromUtf8(t.label3));
        EXPECT_EQ(w.tour_exempt(), t.tourExempt);
        // Label4 is empty exactly when there is no multiple to ask for.
        EXPECT_EQ(w.Label4.Caption().isEmpty(), t.tourExempt == 0);
        // The previous tournament's saved answer and its triplettes note must not carry over.
        EXPECT_EQ(w.Label6.Caption(), QString());
        EXPECT_EQ(w.Label7.Caption(), QString());
        EXPECT_EQ(w.Text1.Text(), QString());
    }
}

}  // namespace
}  // namespace qv::draws
