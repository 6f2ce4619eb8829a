#pragma once
// The texts every printout and label takes from the current tournament and the installation.

#include <QString>

namespace qv::printing {

struct TournamentLines {
    QString date;  // the tournament's date in the date format of the interface
    QString lieu;
    QString organisateur;
    QString piedpage;  // the installation's footer text

    QString dateAndPlace() const { return date + QStringLiteral("  ") + lieu; }
    QString organisation() const { return QStringLiteral("ORGANISATION : ") + organisateur; }
};

}  // namespace qv::printing
