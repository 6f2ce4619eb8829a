// The caption procedures on windows holding the controls the procedures name.
#include "AppTest.h"
#include "TestData.h"

#include "common/captions/Captions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/UiError.h"

using namespace qv;

namespace {

// Each test opens the installed database and loads its language, so every caption compared below
// comes from the shipped langues rows unless message() changes one.
class CaptionsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        common::openBdd();
        common::chargelangue();
    }

    // Sets a message of the active language and loads the language again.
    void message(int number, const QString& text)
    {
        // Only the row of language 1 changes; the two bound values fill the placeholders in order,
        // text then number.
        common::bdd().Execute("update langues set mes = ? where lang = 1 and num = ?", {text, number});
        common::chargelangue();
    }
};

// A bare form holding just the controls that the list and result procedures look up by name; it
// lacks Label2, which is why tradconcours refuses it further down.
class Captioned : public ui::Form {
public:
    Captioned() : Form(QStringLiteral("Captioned")) {}
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::Label Label4{this, QStringLiteral("Label4")};
    ui::FlexGrid Liste_c{this, QStringLiteral("Liste_c")};
    // Four option buttons, indexes 0 to 3, as the tournament captions address them.
    ui::ControlArray<ui::OptionButton> Style{this, QStringLiteral("Style"), {0, 1, 2, 3}};
};

TEST_F(CaptionsTest, TheListOfTournamentsHeaderForTheShippedTexts)
{
    // Each heading is padded to its column's width and followed by the FlexGrid left-align marker
    // "|<". That makes five columns, the last one with a blank heading.
    EXPECT_EQ(common::listcoFormatString(),
              QStringLiteral("Concours  |<Date              |<Lieu                                    |<"
                             "Discipline               |<                              "));
    Captioned window;
    // A descending order is set first so that the last check proves tradlistco puts the sort order
    // back to generic ascending.
    common::ordretri() = common::sortTextDescendingIgnoringCase;
    common::tradlistco(window);
    EXPECT_EQ(window.Liste_c.FormatString(), common::listcoFormatString());
    EXPECT_EQ(window.Liste_c.Cols(), 5);
    EXPECT_EQ(window.Caption(), QStringLiteral("Liste des concours"));
    EXPECT_EQ(common::ordretri(), common::sortGenericAscending);
}

TEST_F(CaptionsTest, AListHeadingLongerThanItsColumnIsCut)
{
    // The first column is ten characters wide ("Concours" and two blanks), so "Numéro du concours"
    // is cut to "Numéro du ".
    message(1, QStringLiteral("Numéro du concours"));
    EXPECT_TRUE(common::listcoFormatString().startsWith(QStringLiteral("Numéro du |<Date ")));
}

TEST_F(CaptionsTest, TheResultHeaderPadsTheFirstTeamWordTo22)
{
    // "Equipe 1" has 8 characters, so 14 blanks bring it to 22 before "-Equipe 2". A longer first
    // word is neither padded nor cut, as the next check shows.
    EXPECT_EQ(common::resultTeamsHeader(), QStringLiteral("Equipe 1") + QString(14, ' ') + "-Equipe 2");
    message(24, QStringLiteral("Première équipe du concours"));
    EXPECT_EQ(common::resultTeamsHeader(), QStringLiteral("Première équipe du concours-Equipe 2"));

    Captioned resultWindow;
    common::tradresultats(resultWindow);
    EXPECT_EQ(resultWindow.Caption(), QStringLiteral("Enregistrement des résultats"));
    EXPECT_EQ(resultWindow.Label1.Caption(), QStringLiteral("Concours"));
    EXPECT_EQ(resultWindow.Label4.Caption(), common::resultTeamsHeader());
}

TEST_F(CaptionsTest, TheListsAreCaptionedWithTheCurrentTournamentAndResetTheSortOrder)
{
    // The tournament number shows on six digits: 12 becomes "000012" in both captions.
    common::currentTournament().numconcours = 12;
    common::ordretri() = common::sortGenericDescending;
    Captioned listjo;
    common::tradlistjo(listjo);
    EXPECT_EQ(listjo.Caption(), QStringLiteral("Liste des joueurs et des équipes - Concours 000012"));
    EXPECT_EQ(common::ordretri(), common::sortGenericAscending);
    EXPECT_EQ(common::listCaption(123), QStringLiteral("Liste des inscrits - Concours 000012"));
}

TEST_F(CaptionsTest, TheTournamentWindowsOptionsTakeTheirOwnMessages)
{
    // A local form named Econcours that holds every control tradconcours names.
    struct TournamentWindow : ui::Form {
        TournamentWindow() : Form(QStringLiteral("Econcours")) {}
        ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"}, Label4{this, "Label4"},
            Label5{this, "Label5"}, Label6{this, "Label6"}, Label7{this, "Label7"};
        ui::ControlArray<ui::OptionButton> Style{this, QStringLiteral("Style"), {0, 1, 2, 3}};
        ui::Label Supprimer{this, "Supprimer"}, Command1{this, "Command1"}, ok{this, "ok"};
    } window;
    // Option 3 is given its caption beforehand; the checks show that only options 0 to 2 take
    // messages and option 3 keeps what it had.
    window.Style(3).Caption(QStringLiteral("Mon tirage"));
    common::tradconcours(window);
    EXPECT_EQ(window.Style(0).Caption(), QStringLiteral("Equipes formées"));
    EXPECT_EQ(window.Style(1).Caption(), QStringLiteral("Melee"));
    EXPECT_EQ(window.Style(2).Caption(), QStringLiteral("Super Melee"));
    EXPECT_EQ(window.Style(3).Caption(), QStringLiteral("Mon tirage"));
    EXPECT_EQ(window.ok.ToolTipText(), QStringLiteral("Validation"));
}

TEST_F(CaptionsTest, AWindowWithoutANamedControlIsRefused)
{
    Captioned window;
    // A missing control throws UiError, and so does a control of the wrong kind.
    EXPECT_THROW(common::tradconcours(window), ui::UiError) << "it has no Label2";
    struct WrongKind : ui::Form {
        WrongKind() : Form(QStringLiteral("Tirages")) {}
        ui::OptionButton Label1{this, "Label1"};
    } wrongKind;
    EXPECT_THROW(common::tradtirages(wrongKind), ui::UiError) << "its Label1 is no label";
}

TEST_F(CaptionsTest, AnEmptyLanguageGivesEmptyCaptionsButTheProgramsName)
{
    auto& main = startProgram();
    // Every message of the active language becomes empty.
    common::bdd().Execute("update langues set mes = '' where lang = 1");
    common::chargelangue();
    common::tradmenu(main);
    // The caption still carries the program's name and version when the messages are empty.
    EXPECT_EQ(main.Caption(), QStringLiteral("Quirvane V1.5.0 "));
    EXPECT_EQ(main.f_concours.ToolTipText(), QString());
    EXPECT_EQ(main.Mnu_concours.Caption(), QString());
}

TEST_F(CaptionsTest, AnUnreadableIconIsReportedOnceAndTheWindowGoesOn)
{
    auto& main = startProgram();
    // The icon file is removed before the language is loaded again, so the icon path no longer
    // reads.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("1.ico"))));
    common::chargelangue();
    // Only one box is scripted, so tradmenu's second run must not show the message again; the
    // tooltip is still set after the failure.
    boxes.expectMsgBox(QStringLiteral("L'image %1 est introuvable ou illisible.").arg(common::cheminicone()),
                       ui::vbOKOnly + ui::vbExclamation, ui::programTitle());
    common::tradmenu(main);
    common::tradmenu(main);  // no second box
    EXPECT_EQ(main.f_accueil.ToolTipText(), QStringLiteral("A propos"));
}

}  // namespace
