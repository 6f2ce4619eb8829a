// "Mon tirage": the stored rows for the tournament's entries are read before the draw is
// decided, and the import is offered when one of its rounds is missing. Only the stored draw
// tables may change here, and only by the import the user asked for.

#include "Tirages.h"

#include "common/Bdd.h"
#include "common/ProgramFolder.h"
#include "draws/DrawStatusTexts.h"
#include "draws/StoredDrawMessages.h"
#include "draws/StoredDrawTables.h"
#include "draws/engine/DrawVerdict.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace qv::draws {

using common::bdd;

namespace {

// `majmelee` from the file beside the program, then the stored rows read again: false when
// the draw still cannot be made, the user told why.
bool importStoredDraw(DrawInput& input, int nbj)
{
    const QString fileName = storedDrawFileName(input.nbparequipe);
    const QString path = common::ProgramFolder::file(fileName);
    if (!QFile::exists(path)) {
        ui::MsgBox(noStoredDrawFile(nbj, input.nbparties, input.nbparequipe, fileName, common::ProgramFolder::path()),
                   ui::vbOKOnly + ui::vbInformation);
        return false;
    }
    StoredDrawImportReport report;
    if (majmelee(bdd(), input.nbparequipe, path, nbj, &report) != 0) {
        ui::MsgBox(badStoredDrawFile(fileName, report.refusal, nbj), ui::vbOKOnly + ui::vbExclamation,
                   QStringLiteral("Attention"));
        return false;
    }
    input.storedRows = readStoredRows(bdd(), input.nbparequipe, nbj);
    const DrawVerdict verdict = checkDraw(input);
    if (verdict.refusal != Refusal::StoredRoundMissing)
        return true;  // ready, or refused by the caller like any other draw
    ui::MsgBox(storedDrawStillMissing(nbj, input.nbparties, input.nbparequipe, fileName, report.rounds, verdict.tour),
               ui::vbOKOnly + ui::vbInformation);
    return false;
}

}  // namespace

bool Tirages::readStoredDraw(DrawInput& input)
{
    if (input.tirage != DrawStyle::tirageperso || !hasStoredDraws(input.nbparequipe))
        return true;
    const int nbj = static_cast<int>(input.entries.size());
    input.storedRows = readStoredRows(bdd(), input.nbparequipe, nbj);
    if (checkDraw(input).refusal != Refusal::StoredRoundMissing)
        return true;  // ready, or refused by the caller like any other draw

    if (ui::MsgBox(storedDrawQuestion(nbj, input.nbparties, input.nbparequipe), ui::vbYesNo + ui::vbInformation)
            == ui::vbNo
        && importStoredDraw(input, nbj))
        return true;
    status(QString::fromUtf8(status::drawAbandoned));
    return false;
}

}  // namespace qv::draws
