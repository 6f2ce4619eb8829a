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

enum class Import {
    Done,
    NoFile,
    BadFile
};

// `majmelee` from the file beside the program, then the stored rows read again.
Import importStoredDraw(DrawInput& input, int nbj)
{
    const QString fileName = storedDrawFileName(input.nbparequipe);
    const QString path = common::ProgramFolder::file(fileName);
    if (!QFile::exists(path))
        return Import::NoFile;
    if (StoredFileRefusal refusal; majmelee(bdd(), input.nbparequipe, path, nbj, &refusal) != 0) {
        ui::MsgBox(badStoredDrawFile(fileName, refusal, nbj), ui::vbOKOnly + ui::vbExclamation,
                   QStringLiteral("Attention"));
        return Import::BadFile;
    }
    input.storedRows = readStoredRows(bdd(), input.nbparequipe, nbj);
    return Import::Done;
}

}  // namespace

bool Tirages::readStoredDraw(DrawInput& input)
{
    if (input.tirage != DrawStyle::tirageperso || !hasStoredDraws(input.nbparequipe))
        return true;
    const int nbj = static_cast<int>(input.entries.size());
    input.storedRows = readStoredRows(bdd(), input.nbparequipe, nbj);
    DrawVerdict verdict = checkDraw(input);
    if (verdict.refusal != Refusal::StoredRoundMissing)
        return true;  // ready, or refused by the caller like any other draw

    if (ui::MsgBox(storedDrawQuestion(nbj, input.nbparties, input.nbparequipe), ui::vbYesNo + ui::vbInformation)
        == ui::vbNo) {
        const Import import = importStoredDraw(input, nbj);
        if (import == Import::Done)
            verdict = checkDraw(input);
        if (verdict.refusal != Refusal::StoredRoundMissing)
            return true;
        if (import != Import::BadFile)
            ui::MsgBox(noStoredDrawUpdate(nbj, input.nbparties, input.nbparequipe, verdict.tour),
                       ui::vbOKOnly + ui::vbInformation);
    }
    status(QString::fromUtf8(status::drawAbandoned));
    return false;
}

}  // namespace qv::draws
