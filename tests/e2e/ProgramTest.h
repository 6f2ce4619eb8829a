#pragma once
// The whole program as its user meets it: the main window started on a fresh program folder,
// every subsystem's windows registered, today fixed, every printer recording and the boxes
// scripted. The steps go through the windows' controls and menus, as a user's hand would.

#include "app/AppTest.h"
#include "platform/db/Database.h"
#include "platform/print/RecordingScope.h"
#include "platform/vb/Clock.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace qv::tournaments {
class Econcours;
class Ejoueurs;
}  // namespace qv::tournaments

namespace qv::e2e {

// The questions of the restore and delete-all commands.
inline const QString restoreQuestion =
    QStringLiteral("Attention vous allez utiliser la dernière sauvegarde réalisée\r\nConfirmez votre choix");
inline const QString deleteAllQuestion = QStringLiteral(
    "Attention cette opération est irréversible\r\nIl est prudent de faire une sauvegarde au préalable\r\n"
    "Voulez vous continuer?");

class ProgramTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    app::Roruri& main() { return ui::forms().get<app::Roruri>(); }

    // The entry of a menu of the main window, chosen by its caption.
    void chooseMenu(const QString& caption);

    // The boxes of a new tournament in the tournament window, then its save button.
    struct NewTournament {
        QString date = QStringLiteral("20/06/2030");
        QString discipline = QStringLiteral("1 - Doublette");
        QString games = QStringLiteral("4");
        bool extraRound = false;
        bool wonAtThirteen = true;  // otherwise by points
    };
    void createTournament(tournaments::Econcours& w, const NewTournament& t);

    // One entry typed into the entry window and saved.
    struct Entry {
        QString nom;
        QString licence;
        QString societe = QStringLiteral("Boule d'Or");
        bool shooter = false;
    };
    void registerEntry(tournaments::Ejoueurs& w, const Entry& e);

    // A tournament of eight entries (the prefix and a letter for their names), made,
    // registered and drawn through the windows.
    void drawnTournamentOfEight(const NewTournament& settings, const QString& prefix);

    db::Database& bdd() { return common::bdd(); }
    int count(const db::Sql& sql);  // the first column of the first row

    static QDate today() { return QDate(2030, 6, 15); }

    print::RecordingScope printouts;

private:
    vb::TodayOverride fixedToday{today()};
};

}  // namespace qv::e2e
