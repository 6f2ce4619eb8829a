/*
 * Runs a help window about byes for the current tournament. It shows the entry count, how many
 * teams sit out each round and, when tourExempt gives one, the sentence about the rounds that let
 * every team play the same number of games. It then takes a number of rounds typed in Text1 and
 * stores it as the tournament's nbparties. That entry is refused once the tournament's progress is
 * known to be past aucuntirage.
 */
#include "helpexempts.h"

#include "common/Bdd.h"
#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "common/TournamentRow.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/ByesRounds.h"
#include "draws/DrawEntries.h"
#include "draws/Tirages.h"
#include "draws/engine/DrawSizes.h"
#include "platform/ui/Forms.h"

namespace qv::draws {

namespace {

QString caseText(ByesCase byesCase)
{
    // Triplettes breaks out to the return after the switch, which also covers any value outside
    // the three cases.
    switch (byesCase) {
    case ByesCase::FormedTeams:
        return QStringLiteral("Concours avec Equipes formées en ");
    case ByesCase::Doublettes:
        return QStringLiteral("Concours de doublettes  en ");
    case ByesCase::Triplettes:
        break;
    }
    return QStringLiteral("Concours de triplettes  en ");
}

// Stored into a drawn tournament, the number would disagree with the rounds of its draw; the
// tournament window changes it, offering to delete the draw.
QString drawnTournamentRefusal()
{
    return QStringLiteral("Le tirage de ce concours est déjà fait : rien n'est enregistré. Le nombre de parties "
                          "se change dans la fenêtre Concours, qui propose de supprimer le tirage.");
}

void storeRounds(std::int32_t numconcours, std::int16_t nbparties)
{
    // When the tournament row is gone this throws instead of silently writing nothing.
    auto concours = common::seekTournament(common::bdd(), numconcours);
    if (concours.NoMatch())
        throw db::DbError(QStringLiteral("Le concours %1 n'existe plus").arg(numconcours));
    // Edit opens the row for change and Update writes the new count back.
    concours.Edit();
    concours["nbparties"] = nbparties;
    concours.Update();
}

}  // namespace

helpexempts::helpexempts() : Form("helpexempts")
{
    design(2200, 5760, 7200, 4560);  // below the draw window
    Caption(QStringLiteral("Aide"));
    BorderStyle(ui::vbFixedSingle);
    MaxButton(false);
    ownedBy(QStringLiteral("Tirages"));

    Label1.design(120, 120, 6960, 255);
    Label1.FontItalic(true);
    Label2.design(120, 420, 6960, 255);
    Label3.design(120, 720, 6960, 255);
    Label4.design(120, 1020, 6960, 720);
    Label5.design(120, 1860, 6960, 480);
    Label5.FontBold(true);
    Label5.Caption(QStringLiteral("Combien de parties doivent être jouées par chacune des équipes?"));
    Text1.design(3000, 2460, 1200, 420);
    Text1.Alignment(ui::vbCenter);
    Text1.FontName(QStringLiteral("Times New Roman"));
    Text1.FontSize(13.5);
    Text1.FontBold(true);
    Label6.design(120, 3000, 6960, 480);
    Label6.FontBold(true);
    Label7.design(120, 3600, 6960, 720);
    Label7.FontItalic(true);

    on(Text1.KeyDown, &helpexempts::Text1_KeyDown);
}

void helpexempts::Form_Activate() { showTournament(); }

void helpexempts::showTournament()
{
    const auto& context = common::currentTournament();
    // On a change of tournament, the typed count and the last message are cleared so that neither
    // carries over to another tournament.
    if (context.numconcours != shownConcours_) {
        shownConcours_ = context.numconcours;
        Text1.Text(QString());
        Label6.Caption(QString());
    }
    Caption(QStringLiteral("Concours N°") + common::cadrezero(context.numconcours, 6)
            + QStringLiteral(" -Gestion des exempts"));
    // Counted afresh: entries may have changed since the draw window counted them.
    const EntryCounts counts = countEntries(common::bdd(), context.numconcours);
    const DrawSizes sizes = drawSizes(counts.nbj, counts.nbt, context.nbparequipe);
    const int r = sizes.r;
    const ByesCase byes = byesCase(context.tirage, context.typeconcours);

    Label1.Caption(caseText(byes) + QString::number(context.nbparties) + QStringLiteral(" tours"));
    Label2.Caption(QString::number(sizes.nbj) + QStringLiteral(" joueurs engagés"));
    Label3.Caption(QStringLiteral("Il y aura ") + QString::number(r)
                   + QStringLiteral(" équipes exemptes à chaque tour"));
    const auto multiple = tourExempt(byes, r);
    Label4.Caption(multiple ? QStringLiteral("Pour que chaque équipe joue le même nombre de partie, \r\n")
                                  + roundsSentence(*multiple)
                            : QString());
    // Kept for Text1_KeyDown, where validRounds and roundsRefusal judge the typed count against
    // it; 0 when tourExempt gives nothing.
    tour_exempt_ = multiple.value_or(0);
    Label7.Caption(byes == ByesCase::Triplettes
                       ? QStringLiteral("La fonction compléter classement permet de ne pas jouer les derniers "
                                        "tours et de déclarer les exempts gagnants 13-7")
                       : QString());
}

void helpexempts::Text1_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode != ui::vbKeyReturn)
        return;
    auto& context = common::currentTournament();
    // A progress that cannot be read counts as no draw yet, so only a known draw refuses the
    // change.
    if (common::tournamentProgress(common::bdd(), context.numconcours).value_or(common::aucuntirage)
        != common::aucuntirage) {
        Label6.Caption(drawnTournamentRefusal());
        Text1.SetFocus();
        return;
    }
    const auto rounds = validRounds(Text1.Text(), tour_exempt_);
    if (!rounds) {
        // The refusal is built from the typed text before that text is cleared; reversing these
        // two lines would explain an empty entry.
        Label6.Caption(roundsRefusal(Text1.Text(), tour_exempt_));
        Text1.Text(QString());
        Text1.SetFocus();
        return;
    }
    // The database is written before the context, so if storeRounds throws, the context keeps the
    // count it had.
    storeRounds(context.numconcours, *rounds);
    context.nbparties = *rounds;
    // Only an open draw window is refreshed; otherwise the new count shows when that window is
    // next filled.
    if (auto* tirages = ui::forms().find<Tirages>())
        tirages->showNumberOfGames();
    Label6.Caption(QString::number(*rounds)
                   + QStringLiteral(" Parties -     Enregistré! Vous pouvez effectuer le tirage"));
}

}  // namespace qv::draws
