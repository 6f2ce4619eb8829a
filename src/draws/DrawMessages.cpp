/*
 * Builds the French texts of the draw's message boxes, each joined from lines with CR LF.
 * refusalMessage checks the verdict's refusal first, then its unsupported style, then its failure,
 * and returns the text of the first one set. scheduleDataError names the broken rule together with
 * the stored schedule's games and round; the other functions return fixed questions.
 */
#include "DrawMessages.h"

#include <QStringList>

namespace qv::draws {

namespace {

// Parts are separated by CR LF, with none after the last; an empty part, as in byesQuestion, gives
// a blank line.
QString lines(const QStringList& parts) { return parts.join(QStringLiteral("\r\n")); }

}  // namespace

QString redrawQuestion()
{
    return lines({QStringLiteral("Tirage déjà réalisé"), QStringLiteral("Voulez-vous recommencer?")});
}

QString refusalMessage(const DrawVerdict& verdict)
{
    // The three switches run in order, so a verdict with both a refusal and a failure shows only
    // the refusal's text.
    switch (verdict.refusal) {
    // No entries gives an empty text, the same result as a verdict with nothing set.
    case Refusal::NoEntries:
        return {};
    case Refusal::BadTeamSize:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("le nombre de joueurs par équipe de ce concours ne convient pas au tirage"),
                      QStringLiteral("Le tirage précédent est conservé.")});
    case Refusal::NoGame:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("pas assez d'inscrits pour une partie (il faut au moins deux équipes)"),
                      QStringLiteral("Le tirage précédent est conservé.")});
    case Refusal::TooManyPointersOut:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("il y aura plus de pointeurs exempts que de pointeurs engagés"),
                      QStringLiteral("Vous devez désigner un tireur parmi les pointeurs engagés"),
                      QStringLiteral("ou inscrire de nouveaux joueurs ou encore supprimer un pointeur du concours")});
    case Refusal::TooManyShootersOut:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("il y aura plus de tireurs exempts que de tireurs engagés"),
                      QStringLiteral("Vous devez désigner un pointeur parmi les tireurs engagés "),
                      QStringLiteral("ou inscrire de nouveaux joueurs ou encore supprimer un tireur du concours")});
    // Only these two refusals read verdict.tour, and they place it in the text.
    case Refusal::StoredRoundMissing:
        return lines(
            {QStringLiteral("Tirage impossible,"),
             QStringLiteral("le tour %1 manque au tirage enregistré pour ce nombre de joueurs").arg(verdict.tour),
             QStringLiteral("Le tirage précédent est conservé.")});
    case Refusal::StoredRoundBroken:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("le tour %1 du tirage enregistré pour ce nombre de joueurs est incomplet "
                                     "(chaque joueur doit y figurer une fois et une seule)")
                          .arg(verdict.tour),
                      QStringLiteral("Le tirage précédent est conservé.")});
    case Refusal::LeftoversWithoutPlace:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("trop peu d'inscrits pour gérer les rompus par le nombre de joueurs par équipe"),
                      QStringLiteral("Choisissez \"tours\" dans la gestion des rompus"),
                      QStringLiteral("Le tirage précédent est conservé.")});
    // None leaves this switch without returning, so the unsupported style is checked next.
    case Refusal::None:
        break;
    }
    switch (verdict.unsupported) {
    case Unsupported::UnknownStyle:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("le type de tirage de ce concours est inconnu"),
                      QStringLiteral("Le tirage précédent est conservé.")});
    case Unsupported::None:
        break;
    }
    switch (verdict.failure) {
    case Failure::NoByeForShooter:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("Vous devez désigner un tireur parmi les pointeurs engagés"),
                      QStringLiteral("ou inscrire de nouveaux joueurs")});
    case Failure::NoByeForPointer:
        return lines({QStringLiteral("Tirage impossible,"),
                      QStringLiteral("Vous devez désigner un pointeur parmi les tireurs engagés "),
                      QStringLiteral("ou inscrire de nouveaux joueurs")});
    case Failure::None:
        break;
    }
    // Reached when refusal, unsupported and failure are all None: a draw that can go ahead gets an
    // empty text.
    return {};
}

QString scheduleDataError(int games, int tour, const ScheduleProblem& problem)
{
    using Kind = ScheduleProblem::Kind;
    // The value as text, used by the kinds that name a code; GameCount and BadField pass the
    // integer straight to arg.
    const QString code = QString::number(problem.value);
    QString why;
    switch (problem.kind) {
    case Kind::GameCount:
        // Here problem.value is the stored number of games, set against the expected games: a
        // value of 7 with games 8 reads "7 parties au lieu de 8".
        why = QStringLiteral("%1 parties au lieu de %2").arg(problem.value).arg(games);
        break;
    case Kind::BadField:
        why = QStringLiteral("la partie %1 est mal enregistrée").arg(problem.value);
        break;
    case Kind::OutOfOrder:
        why = QStringLiteral("les parties ne se suivent pas");
        break;
    case Kind::CodeOutOfRange:
        why = QStringLiteral("le code %1 n'est pas un joueur de la partie").arg(code);
        break;
    case Kind::CodeTwice:
        why = QStringLiteral("le code %1 figure deux fois").arg(code);
        break;
    case Kind::PointerLeads:
        why = QStringLiteral("le code %1 mène une équipe").arg(code);
        break;
    case Kind::ShooterBehind:
        why = QStringLiteral("le code %1 ne mène pas son équipe").arg(code);
        break;
    case Kind::ExtraPlayer:
        why = QStringLiteral("un joueur de trop dans une équipe");
        break;
    // Kind::None leaves why empty, which still gives a blank line between the heading and the
    // closing sentence.
    case Kind::None:
        break;
    }
    // Four lines: the heading, the schedule's games and round, the reason, and the note that the
    // earlier draw is kept.
    return lines({QStringLiteral("Tirage impossible,"),
                  QStringLiteral("le programme de super mêlée enregistré pour %1 parties, tour %2, est faux :")
                      .arg(games)
                      .arg(tour),
                  why, QStringLiteral("Le tirage précédent est conservé.")});
}

QString varyingTeamsRefusal()
{
    return lines({QStringLiteral("Le nombre de joueurs inscrits "),
                  QStringLiteral("et le nombre de parties souhaitées "),
                  QStringLiteral("ne permettent pas de garantir un tirage"),
                  QStringLiteral("sans doublons. Impossible de continuer")});
}

// The empty QString makes a blank line before the choices; the text names the box's Annuler, Non
// and Oui buttons.
QString byesQuestion()
{
    return lines({QStringLiteral("Le nombre de joueurs inscrits "),
                  QStringLiteral("et le nombre de parties ne permettent pas de gérer les exempts"), QString(),
                  QStringLiteral("Choisissez"), QStringLiteral("- Annuler, il n'y aura pas de tour complémentaire,"),
                  QStringLiteral("     vous utiliserez la fonction \"compléter classement\" pour attribuer des "
                                 "points aux exempts"),
                  QStringLiteral("- Non abandon de ce tirage, "), QStringLiteral("- Oui plus d'aide.")});
}

}  // namespace qv::draws
