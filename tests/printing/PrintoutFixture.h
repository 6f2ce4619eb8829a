#pragma once
// A printout test: a fresh program folder whose database is the connection, the language
// loaded from it, a current tournament, the footer "Quirvane", every printer recording, and
// the application with scripted boxes of a window test.

#include "common/Bdd.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "platform/print/RecordingScope.h"
#include "platform/ui/support/UiTest.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace qv::printing {

inline const QString testFooter = QStringLiteral("Quirvane");

class PrintoutTest : public ui::testing::UiTest {
protected:
    void SetUp() override
    {
        QFile settings(folder.file(QStringLiteral("quirvane.conf")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(QStringLiteral("password=%1\nfooter=%2\n").arg(folder.password(), testFooter).toUtf8());
        settings.close();

        common::ProgramFolder::set(folder.path());
        common::openBdd();
        common::chargelangue();

        common::TournamentContext& tournament = common::currentTournament();
        tournament.numconcours = 1;
        tournament.dateconcours = QDate(2026, 6, 15);
        tournament.lieu = QStringLiteral("Pézenas");
        tournament.organisateur = QStringLiteral("Boule d'Or");
        tournament.typeconcours = QStringLiteral("1 - Doublette");
        tournament.nbparties = 4;
        tournament.tirage = common::tiragemelee;
        tournament.nbparequipe = 2;
    }

    void TearDown() override
    {
        common::closeBdd();
        common::resetCurrentTournament();
        common::resetMessages();
        common::ProgramFolder::reset();
        UiTest::TearDown();
    }

    const print::PrintRecord& job() const { return printouts.last(); }

    // The first text of the last printout that reads exactly so.
    print::RecordedText printed(const QString& text) const
    {
        const auto found = job().find(text);
        EXPECT_TRUE(found.has_value()) << text.toStdString() << "\n" << job().dump();
        return found.value_or(print::RecordedText{});
    }

    test::TempProgramFolder folder;
    print::RecordingScope printouts;
};

// The recording printer's line height in twips at that size.
inline double lineHeight(double points) { return std::round(points * 23); }

}  // namespace qv::printing
