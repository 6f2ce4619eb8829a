// The language window: its list, a choice kept in the database, the main window relabelled.
#include "AppTest.h"

#include "app/langues.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Units.h"
#include "platform/ui/support/UserInput.h"

#include <QTest>

using namespace qv;

namespace {

class LanguesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The main window is started before the second language exists, so its captions are the
        // French ones at first.
        main = &startProgram();
        // A second language, English, whose texts are the French ones but for two words.
        db::Database& bdd = common::bdd();
        // English is added inactive (actif 0), so French stays the only active language.
        bdd.Execute("insert into traduc (numero, designation, icone, actif) values (2, 'English', '', 0)");
        // Every French message is copied to language 2; only messages 1 and 94 then differ, so a
        // relabelled caption shows which language is in use.
        bdd.Execute("insert into langues (lang, num, mes) select 2, num, mes from langues where lang = 1");
        bdd.Execute("update langues set mes = 'Tournament' where lang = 2 and num = 1");
        bdd.Execute("update langues set mes = 'Languages' where lang = 2 and num = 94");
    }

    // The window is opened through the main window's command and then fetched from the registry;
    // the pointer is dereferenced unchecked.
    app::langues& opened()
    {
        main->traduction_Click();
        return *ui::forms().find<app::langues>();
    }

    // The languages marked active, by name.
    QStringList activeLanguages()
    {
        // Only rows with actif = 1 are listed, in the order of their number.
        QStringList names;
        for (auto rs = common::bdd().OpenSnapshot("select designation from traduc where actif = 1 order by numero");
             !rs.EOF(); rs.MoveNext())
            names << rs["designation"].toText();
        return names;
    }

    void choose(app::langues& window, const QString& name)
    {
        // Setting the text and then firing the click event mimics a choice made in the list.
        window.Qlang.Text(name);
        window.Qlang_Click();
    }

    app::Roruri* main = nullptr;
};

TEST_F(LanguesTest, ListsTheLanguagesInOrderWithTheActiveOneShown)
{
    auto& window = opened();
    ASSERT_EQ(window.Qlang.ListCount(), 2);
    // English comes before Français although its number is higher, so the list is ordered by name
    // and not by number.
    EXPECT_EQ(window.Qlang.List(0), QStringLiteral("English"));
    EXPECT_EQ(window.Qlang.List(1), QStringLiteral("Français"));
    EXPECT_EQ(window.Qlang.Text(), QStringLiteral("Français"));
    EXPECT_EQ(window.Caption(), QStringLiteral("Langues"));
    // The title bar's pixel width is converted to twips before it is compared with the window's
    // width.
    EXPECT_GE(window.Width(), ui::twipsX(ui::titleBarWidth(window.Caption()))) << "the title bar shows it whole";
}

TEST_F(LanguesTest, AnotherLanguageIsKeptAndRelabelsTheMainWindowAndItsMenus)
{
    auto& window = opened();
    // A right click on the main window's interior hides its menus; the choice must show them
    // again.
    QTest::mouseClick(main->interior(), Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_FALSE(main->Mnu_concours.Visible());

    choose(window, QStringLiteral("English"));

    EXPECT_EQ(activeLanguages(), QStringList{"English"});
    // The language in use becomes number 2.
    EXPECT_EQ(common::langue(), 2);
    EXPECT_EQ(main->Mnu_concours.Caption(), QStringLiteral("Tournament"));
    EXPECT_EQ(main->f_concours.ToolTipText(), QStringLiteral("Tournament"));
    EXPECT_TRUE(main->Mnu_concours.Visible()) << "the relabelling shows the hidden menus again";
    EXPECT_EQ(window.Caption(), QStringLiteral("Langues")) << "the language window keeps its caption";
}

// Typing a name chooses nothing; stepping through the list with the arrow keys chooses, as a
// click in the list does.
TEST_F(LanguesTest, TheUserChoosesInTheListNotByTyping)
{
    auto& window = opened();
    ui::testing::focus(window.Qlang);
    // The box is emptied and the name typed key by key: the text reads English, but no choice is
    // made.
    window.Qlang.Text(QString());
    ui::testing::type(window.Qlang, QStringLiteral("English"));
    ASSERT_EQ(window.Qlang.Text(), QStringLiteral("English"));
    EXPECT_EQ(activeLanguages(), QStringList{"Français"});

    window.Qlang.Text(QStringLiteral("Français"));
    // From Français, the Up arrow moves to the entry above it, English, and that move chooses it.
    ui::testing::key(window.Qlang, Qt::Key_Up);

    EXPECT_EQ(window.Qlang.Text(), QStringLiteral("English"));
    EXPECT_EQ(activeLanguages(), QStringList{"English"});
    EXPECT_EQ(main->Mnu_concours.Caption(), QStringLiteral("Tournament"));
}

TEST_F(LanguesTest, TheLanguageInUseStaysAsItIs)
{
    auto& window = opened();
    // Lowercase "français" matches the language in use, so neither the database nor the captions
    // change.
    choose(window, QStringLiteral("français"));  // names compare regardless of case
    EXPECT_EQ(activeLanguages(), QStringList{"Français"});
    EXPECT_EQ(main->Mnu_concours.Caption(), QStringLiteral("Concours"));
}

TEST_F(LanguesTest, AnUnknownNameIsRefusedAndChangesNothing)
{
    auto& window = opened();
    // Message 52 is the refusal box that is expected for a name not in the list.
    boxes.expectMsgBox(common::mes(52), ui::vbOKOnly, ui::programTitle());
    choose(window, QStringLiteral("Klingon"));
    EXPECT_EQ(activeLanguages(), QStringList{"Français"});
    EXPECT_EQ(common::langue(), 1);
}

TEST_F(LanguesTest, WithTwoActiveRowsOnlyTheOneInUseIsCleared)
{
    // A third row, Occitan, is also marked active. After the choice it stays active next to
    // English, so only the row of the language in use is cleared.
    common::bdd().Execute("insert into traduc (numero, designation, icone, actif) values (3, 'Occitan', '', 1)");
    auto& window = opened();
    choose(window, QStringLiteral("English"));
    EXPECT_EQ(activeLanguages(), (QStringList{"English", "Occitan"}));
}

// Both flags change together: when clearing the old one fails, the new one is not set either.
TEST_F(LanguesTest, AFailureBetweenTheTwoUpdatesLeavesOneLanguageActive)
{
    // The trigger aborts any update that sets actif to 0. Clearing French therefore throws
    // DbError, and English must not have been set either.
    common::bdd().Execute("create trigger keep_french before update of actif on traduc when new.actif = 0 "
                          "begin select raise(abort, 'refusé'); end");
    auto& window = opened();
    EXPECT_THROW(choose(window, QStringLiteral("English")), db::DbError);
    EXPECT_EQ(activeLanguages(), QStringList{"Français"});
}

}  // namespace
