// The draw driver: the button "Tirage" of the draw window. The refusals are decided from
// counts taken now, before the question and before anything is deleted; the whole draw is
// computed, then written in one transaction.

#include "Tirages.h"

#include "common/Bdd.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "common/TournamentRow.h"
#include "draws/DoublonsFile.h"
#include "draws/DrawEntries.h"
#include "draws/DrawMessages.h"
#include "draws/DrawStatusTexts.h"
#include "draws/DrawSummary.h"
#include "draws/DrawWriter.h"
#include "draws/SuperSchedulesReader.h"
#include "draws/engine/DrawPlan.h"
#include "draws/helpexempts.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace qv::draws {

using common::bdd;

namespace {

// Copies the entries read and the current tournament's settings into a draw input; the extra round
// is asked for only when tourcompl is exactly 1, and stored rows and super schedules are filled in
// later by the caller.
DrawInput drawInput(const TournamentEntries& read, const common::TournamentContext& context, std::int16_t tourcompl)
{
    DrawInput input;
    input.entries = read.entries;
    input.nbparequipe = context.nbparequipe;
    input.tirage = static_cast<DrawStyle>(context.tirage);
    input.gererompus = static_cast<ByesOption>(context.gererompus);
    input.nbparties = context.nbparties;
    input.nbterrains = context.nbterrains;
    input.tourcompl = tourcompl == 1;
    return input;
}

// The two super-mêlée refusals about who sits out are shown in a plain message box, while every
// other refusal gets the exclamation icon and the "Attention" title.
bool isSuperMeleeByesRefusal(const DrawVerdict& verdict)
{
    return verdict.refusal == Refusal::TooManyPointersOut || verdict.refusal == Refusal::TooManyShootersOut;
}

// Reads the tournament's progress again from the database at the moment of the question, so a draw
// already written is seen even if the context is older; a missing tournament row throws rather
// than being taken as no draw.
std::int16_t drawProgress(std::int32_t numconcours)
{
    const auto progress = common::tournamentProgress(bdd(), numconcours);
    if (!progress)
        throw db::DbError(QStringLiteral("Le concours %1 n'existe plus").arg(numconcours));
    return *progress;
}

}  // namespace

void Tirages::Command1_Click()
{
    auto& context = common::currentTournament();
    const std::int32_t numconcours = context.numconcours;
    // Entries are read fresh from the database on every click, so the sizes and the engagement
    // caption follow entries added since the window was shown.
    const TournamentEntries read = readTournamentEntries(bdd(), numconcours);
    DrawInput input = drawInput(read, context, tourcompl_);
    sizes_ = drawSizes(input);
    // With no entry at all the click does nothing and shows no message, although checkDraw would
    // have given NoEntries.
    if (sizes_.nbj < 1)
        return;
    ui::forms().Unload<helpexempts>();
    engagement.Caption(engagementText(context.tirage, sizes_.nbj, sizes_.nbt));
    // Stored rows for a custom draw are loaded into the input here, so checkDraw below sees them;
    // a false return has already told the user and set the status line.
    if (!readStoredDraw(input))
        return;

    const DrawVerdict verdict = checkDraw(input);
    if (isSuperMeleeByesRefusal(verdict)) {
        ui::MsgBox(refusalMessage(verdict));  // no icon, no title of its own
        return;
    }
    if (!verdict.ok()) {
        ui::MsgBox(refusalMessage(verdict), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Attention"));
        return;
    }
    // Only a super mêlée needs the stored schedules, read for its team size, games per round and
    // rounds; a nonzero brokenRound stops before the question, so nothing is deleted.
    if (input.tirage == DrawStyle::tiragesuper) {
        StoredSchedules stored = readSuperSchedules(bdd(), sizes_.nbparequipe, sizes_.nbrencontres, input.nbparties);
        if (stored.brokenRound != 0) {
            ui::MsgBox(scheduleDataError(sizes_.nbrencontres, stored.brokenRound, stored.problem),
                       ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Attention"));
            return;
        }
        input.superSchedules = std::move(stored.rounds);
    }
    // The redraw question comes only after every refusal has passed, and only when some draw
    // already exists; closing the box counts as No.
    if (drawProgress(numconcours) != common::aucuntirage
        && ui::MsgBox(redrawQuestion(), ui::vbYesNo + ui::vbQuestion, QStringLiteral("Attention")) != ui::vbYes)
        return;

    DrawPlan plan;
    {
        // The status line repaints; no click, key or close reaches the windows meanwhile.
        ui::BusyScope busy;
        status(QString::fromUtf8(status::brassage));
        // Writing happens only for a plan that came out Ok; if writing throws, the status line
        // says the draw was abandoned and the exception still goes to the caller.
        plan = planDraw(input, systemRandomSource());
        try {
            if (plan.verdict.ok())
                writeDraw(bdd(), numconcours, read, plan, [this](const QString& text) { status(text); });
        } catch (...) {
            status(QString::fromUtf8(status::drawAbandoned));
            throw;
        }
    }
    if (!plan.verdict.ok()) {
        // Found impossible while computed: nothing was written, the earlier draw stays.
        const bool pointer = plan.verdict.failure == Failure::NoByeForPointer;
        ui::MsgBox(refusalMessage(plan.verdict), pointer ? ui::vbOKOnly + ui::vbCritical : ui::vbOKOnly);
        status(QString::fromUtf8(status::drawFailed));
        return;
    }
    // The in-memory context is marked drawn only after the write has succeeded, so a failed plan
    // or a write error leaves its progress unchanged.
    context.avancement = common::tiragetermine;
    status(QString::fromUtf8(status::drawComplete));
    Etiquettes.Visible(true);
    try {
        // The file of repeated pairings is written after the draw is stored; only a file error is
        // caught here, and any other error still propagates.
        ecritdoublons(bdd(), numconcours, common::ProgramFolder::file(QString::fromUtf8(doublonsFileName)));
    } catch (const db::FileError& e) {
        // The draw stands; only its list of repeated pairings is missing.
        ui::MsgBox(QStringLiteral("Le tirage est terminé, mais le fichier doublons.csv n'a pas été écrit :\r\n")
                       + e.message(),
                   ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Attention"));
    }
}

}  // namespace qv::draws
