/*
 * The byes-choice window keeps its two boxes as opposite answers and writes the choice straight
 * into the current tournament's gererompus. Each change also clears the draw window's status text
 * when that window is found. The window opens on the stored choice and follows the draw window's
 * tournament through showTournament.
 */
#include "Grompus.h"

#include "common/TournamentCodes.h"
#include "common/TournamentContext.h"
#include "draws/Tirages.h"
#include "platform/ui/Forms.h"

namespace qv::draws {

Grompus::Grompus() : Form("Grompus")
{
    design(8400, 1500, 5760, 1920);
    Caption(QStringLiteral("Gestion des exempts"));
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    ownedBy(QStringLiteral("Tirages"));

    Label1.design(120, 120, 5520, 720);
    Label1.Caption(QStringLiteral("Le nombre de joueurs inscrits ne permet pas de constituer un nombre entier de "
                                  "rencontres à chaque tour.  "));
    Label2.design(120, 900, 5520, 300);
    Label2.Caption(QStringLiteral("Vous pouvez gérer les rompus en agissant sur le nombre de :"));
    Check2.design(360, 1440, 1800, 300);
    Check2.Caption(QStringLiteral("tours"));
    Check1.design(2640, 1440, 2880, 300);
    Check1.Caption(QStringLiteral("joueurs par équipe"));

    on(Check1.Click, &Grompus::Check1_Click);
    on(Check2.Click, &Grompus::Check2_Click);
}

// The current choice is kept: flipping it here could have the draw window refuse the
// tournament merely because it was opened.
void Grompus::Form_Load()
{
    showByesOption();
    clearDrawStatus();
}

void Grompus::showTournament(const QString& number)
{
    Caption(QStringLiteral("Gestion des rompus concours ") + number);
    showByesOption();
}

// A box ticked here runs its click, which unticks the other one.
void Grompus::showByesOption()
{
    if (common::currentTournament().gererompus == common::rompusequipes)
        Check1.Value(1);
    else
        Check2.Value(1);
}

void Grompus::Check1_Click()
{
    // Ticking a box unticks the other, and unticking it ticks the other, so one box stays ticked
    // after the click.
    Check2.Value(Check1.Value() == 1 ? 0 : 1);
    followCheck1();
}

void Grompus::Check2_Click()
{
    Check1.Value(Check2.Value() == 1 ? 0 : 1);
    followCheck1();
}

void Grompus::followCheck1()
{
    // Check1 alone decides the value: ticked means teams of varying size, unticked means byes over
    // the rounds.
    common::currentTournament().gererompus = Check1.Value() == 1 ? common::rompusequipes : common::rompustours;
    clearDrawStatus();
}

void Grompus::clearDrawStatus()
{
    // When no draw window is found, nothing is cleared.
    if (auto* tirages = ui::forms().find<Tirages>())
        tirages->Text1.Text(QString());
}

}  // namespace qv::draws
