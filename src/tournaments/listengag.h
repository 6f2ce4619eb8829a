#pragma once
// The list of entries of the tournament the entry window shows, rebuilt at every activation;
// sorted by a right click, printed as it stands, and a double-click opens an entry in the
// entry window.

#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QStringList>

namespace qv::tournaments {

class listengag : public ui::Form {
public:
    listengag();

    void Form_Activate() override;
    void Form_Resize() override;
    void imprimer_Click();
    void Les_équipes_Click();
    void Les_équipes_DblClick();
    void Les_équipes_MouseDown(int Button, int Shift, double X, double Y);

    // Every cell of the grid as it stands, heading row first: what the printout prints.
    QList<QStringList> cells() const;

    ui::PictureButton imprimer{this, "imprimer"};
    ui::FlexGrid Les_équipes{this, "Les_équipes"};
};

}  // namespace qv::tournaments
