#include "app/Accueil.h"

#include "app/ProgramEnd.h"
#include "common/Bdd.h"
#include "common/captions/Captions.h"
#include "common/layout/redimform.h"
#include "platform/ui/Constants.h"

namespace qv::app {

Accueil::Accueil() : Form(QStringLiteral("Accueil"))
{
    design(3060, 1845, 3690, 1470);
    BackColor(ui::RGB(192, 64, 0));
    MaxButton(false);
    Apropos.design(120, 240, 3540, 1095);
    Apropos.MultiLine(true);
    Apropos.Locked(true);
    Apropos.Alignment(ui::vbCenter);
    Apropos.Text(QStringLiteral("Quirvane\r\nGestion des concours de pétanque à la mêlée\r\n\r\nVersion 1.5.0"));
    Apropos.Enabled(false);
}

void Accueil::Form_Load() { common::tradaccueil(*this); }

void Accueil::Form_Resize() { common::redimform(*this); }

// No window's closing steps run; only the database is closed, so that no journal is left.
void Accueil::Form_DblClick()
{
    common::closeBdd();
    endProgram();
}

}  // namespace qv::app
