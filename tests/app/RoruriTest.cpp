// The main window: start-up, the area buttons, the menu toggle and the shut-down.
#include "AppTest.h"
#include "ProbeWindows.h"
#include "TestData.h"

#include "app/AreaNavigation.h"
#include "platform/db/Database.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Dialogs.h"
#include "support/ReadOnlyFolder.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>

using namespace qv;
using namespace qv::app::testing;
using ui::vbCritical;
using ui::vbExclamation;
using ui::vbOKOnly;

namespace {

// Fixture for the main-window tests. It adds nothing to AppTest except the start-up failure text
// and a way to open every other window at once, so each test drives the real main window through
// startProgram().
class RoruriTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The log is emptied after the base setup, so that probeLog() in each test holds only the
        // events that test caused, and order checks such as the Equipes load/activate sequence
        // compare just those.
        clearProbeLog();
    }

    // Every window of the other areas and the about window open, the first-loaded last shown.
    void openEveryWindow()
    {
        // Registration comes before any Show call, so that each of these names is loaded as a
        // probe window that records its events. The real window for that name is not loaded.
        registerProbeWindows(otherAreaWindows());
        for (const QString& name : otherAreaWindows())
            ui::forms().Show(name);
        ui::forms().Show(QStringLiteral("Accueil"));
    }

    // Builds the critical box expected when start-up cannot open the database. The path fills %1
    // and the cause fills %2. For example, the cause "est introuvable." gives the database path,
    // then that sentence, a blank line and the closing notice.
    QString startUpFailureText(const QString& cause)
    {
        return QStringLiteral("La base de données %1 %2\r\n\r\nQuirvane va s'arrêter.")
            .arg(folder.databasePath(), cause);
    }
};

// Checks the window captions and tooltips, the hidden wait label, and that start-up leaves no
// tournament loaded: number 0, the treize result window, and the byes option back at rompustours.
TEST_F(RoruriTest, StartUpOpensTheDatabaseAndCaptionsTheWindow)
{
    // A non-default byes option is set before start, so the last check proves start-up resets it
    // instead of keeping whatever was there.
    common::currentTournament().gererompus = common::rompusequipes;
    auto& main = startProgram();

    EXPECT_TRUE(common::bdd().isOpen());
    EXPECT_EQ(main.Caption(), QStringLiteral("Quirvane V1.5.0 "));
    EXPECT_FALSE(main.Attendre.Visible());
    EXPECT_EQ(main.f_concours.ToolTipText(), QStringLiteral("Concours"));
    // This tooltip is language message 119, not a literal, so it only matches if the language is
    // loaded before the buttons are captioned.
    EXPECT_EQ(main.f_joueurs.ToolTipText(), common::mes(119));
    EXPECT_EQ(main.f_accueil.ToolTipText(), QStringLiteral("A propos"));
    EXPECT_EQ(main.Mnu_resultats.Caption(), QStringLiteral("Résultats"));
    EXPECT_EQ(main.traduction.Caption(), QStringLiteral("Langues"));
    EXPECT_EQ(main.Mnu_accueil.Caption(), QStringLiteral("     ?"));
    // The draw-check menu starts both hidden and disabled. Tests reach it only by calling its
    // click handler directly.
    EXPECT_FALSE(main.mnu_ctrltir.Visible());
    EXPECT_FALSE(main.mnu_ctrltir.Enabled());
    EXPECT_EQ(common::currentTournament().numconcours, 0);
    EXPECT_EQ(common::currentTournament().fresultats, common::ResultWindow::EResultats_treize);
    EXPECT_EQ(common::currentTournament().gererompus, common::rompustours);
}

// What writes stopped part-way left: a backup, restore or delete-all, a printout, a text file,
// by this version or an earlier one.
const QStringList stoppedWriteLeftovers = {"melees.mde.copy",
                                           "myTmpDB.mde.compact",
                                           "myTmpDB.mde.compact-journal",
                                           "myTmpDB2.mde.compact",
                                           ".impression-k3Jd9Q.pdf.part",
                                           "palmares.csv.aB3dE9",
                                           "doublons.csv.Zz09Yy",
                                           ".palmares.csv.x1Y2z3.part",
                                           ".Classement 2026-06-15 17h40.pdf.Qw3Er4.part",
                                           ".myTmpDB.mde.Ab12Cd.part",
                                           ".myTmpDB.mde.Ab12Cd.part-journal"};

// Every leftover and every kept file is created with content before start. Afterwards only the
// leftovers may be gone. This shows that start-up removes by the partial-write name patterns
// (copy, compact, journal and hidden .part files, random suffixes) and not by stem, because each
// kept file shares its stem with a leftover.
TEST_F(RoruriTest, StartUpRemovesWhatStoppedWritesLeftAndNothingElse)
{
    const QStringList kept = {"palmares.csv", "doublons.csv", "Classement 2026-06-15 17h40.pdf", "notes.txt"};
    for (const QString& name : stoppedWriteLeftovers + kept) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a copy");
    }
    startProgram();
    for (const QString& name : stoppedWriteLeftovers)
        EXPECT_FALSE(QFile::exists(folder.file(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(folder.file(name))) << name.toStdString();
    // The database file must survive the cleanup, even though several leftovers are named after
    // database files.
    EXPECT_TRUE(QFile::exists(folder.databasePath()));
}

// One read-only case. name becomes the test-name suffix, and refusing picks how ReadOnlyFolder
// blocks writing. Both texts carry %1 for the database path.
struct ReadOnlyStart {
    const char* name;
    test::ReadOnlyFolder::Refusing refusing;
    const char* warning;  // at the start
    const char* refusal;  // of a change
};

class ReadOnlyStartUpTest : public RoruriTest, public ::testing::WithParamInterface<ReadOnlyStart> {};

// Whether the disk or the rights refuse writing, the tournaments are shown, and the user is told
// which of the two it is: no right given on the file helps on a read-only disk.
TEST_P(ReadOnlyStartUpTest, TheProgramStartsReadOnlyAndSaysOnceWhyAndWhatToDo)
{
    // The leftovers are created while the folder can still be written. The later check can then
    // show that start-up leaves them in place instead of failing when it cannot delete them.
    for (const QString& name : stoppedWriteLeftovers) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // ReadOnlyFolder may be unable to set up the chosen refusal on this machine. When made() is
    // false, the test is skipped with the reason from how() rather than failing.
    test::ReadOnlyFolder readOnly(folder.path(), GetParam().refusing);
    if (!readOnly.made())
        GTEST_SKIP() << readOnly.how().toStdString();
    // The warning is expected before the program starts. boxes.verify() after start then checks
    // that it was the box shown, with its path, buttons and title.
    boxes.expectMsgBox(QString::fromUtf8(GetParam().warning).arg(folder.databasePath()), vbOKOnly + vbExclamation,
                       ui::programTitle());

    auto& main = startProgram();

    boxes.verify();
    EXPECT_TRUE(ui::forms().isShown(QStringLiteral("Roruri")));
    // how() is attached to the message so that a failure shows which refusal was set up.
    EXPECT_TRUE(common::bdd().ReadOnly()) << readOnly.how().toStdString();
    EXPECT_EQ(main.Caption(), QStringLiteral("Quirvane V1.5.0 "));
    EXPECT_EQ(main.f_joueurs.ToolTipText(), common::mes(119)) << "the language is loaded";
    EXPECT_FALSE(common::mes(119).isEmpty());
    // The first leftover is still on disk: start-up went on past the cleanup it could not do.
    EXPECT_TRUE(QFile::exists(folder.file(stoppedWriteLeftovers[0]))) << "a read-only folder keeps them";
    // Any write must throw db::ReadOnlyError, whose text names the database and the same cause as
    // the start warning. If Execute returns instead, ADD_FAILURE records that the change went
    // through.
    try {
        common::bdd().Execute("delete from melee2");
        ADD_FAILURE() << "the change went through";
    } catch (const db::ReadOnlyError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().refusal).arg(folder.databasePath()));
    }
}

// The name lambda makes each case's name the test suffix, for example TheRights and TheDisk, so a
// failure points to the refusal at fault.
INSTANTIATE_TEST_SUITE_P(
    Refusing, ReadOnlyStartUpTest,
    ::testing::Values(
        ReadOnlyStart{"TheRights", test::ReadOnlyFolder::ByTheRights,
                      "La base de données %1, ou son dossier, est en lecture seule : les concours peuvent être "
                      "consultés, mais aucune modification ne pourra être enregistrée.\r\nDonnez le droit d'écriture "
                      "sur ce fichier et sur son dossier, puis relancez Quirvane.",
                      "La base de données %1 est en lecture seule : cette modification n'est pas enregistrée.\r\n"
                      "Donnez le droit d'écriture sur ce fichier et sur son dossier, puis relancez Quirvane."},
        ReadOnlyStart{"TheDisk", test::ReadOnlyFolder::AsAReadOnlyDisk,
                      "Le disque où se trouve la base de données %1 est en lecture seule : les concours peuvent être "
                      "consultés, mais aucune modification ne pourra être enregistrée.\r\nPlacez le dossier de "
                      "Quirvane sur un disque où l'on peut écrire, puis relancez Quirvane.",
                      "Le disque où se trouve la base de données %1 est en lecture seule : cette modification n'est "
                      "pas enregistrée.\r\nPlacez le dossier de Quirvane sur un disque où l'on peut écrire, puis "
                      "relancez Quirvane."}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file gets a critical box with the path and "est introuvable.". After it the main
// window is never loaded, the connection stays closed, and nothing is created at the path.
TEST_F(RoruriTest, AMissingDatabaseIsNamedAndEndsTheStart)
{
    ASSERT_TRUE(QFile::remove(folder.databasePath()));
    boxes.expectMsgBox(startUpFailureText(QStringLiteral("est introuvable.")), vbOKOnly + vbCritical,
                       ui::programTitle());

    startProgram();

    EXPECT_FALSE(ui::forms().isLoaded(QStringLiteral("Roruri")));
    EXPECT_FALSE(common::bdd().isOpen());
    EXPECT_FALSE(QFile::exists(folder.databasePath())) << "no empty database may be made in its place";
}

// The expected cause comes from opening the same bad file directly with db::Database::Open, so the
// test does not fix the database library's wording. The ASSERT on an empty cause also makes sure
// that Open really threw.
TEST_F(RoruriTest, AnUnreadableDatabaseIsNamedWithItsCause)
{
    QFile garbage(folder.databasePath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'x' replace the database, so the file exists but cannot be opened as a
    // database.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    QString cause;
    try {
        db::Database::Open(folder.databasePath(), folder.password());
    } catch (const db::DbError& e) {
        cause = e.message();
    }
    ASSERT_FALSE(cause.isEmpty());
    boxes.expectMsgBox(startUpFailureText(QStringLiteral("ne peut pas être ouverte :\r\n") + cause),
                       vbOKOnly + vbCritical, ui::programTitle());

    startProgram();

    EXPECT_FALSE(ui::forms().isLoaded(QStringLiteral("Roruri")));
}

// A right-click on the window interior toggles all five top menus together. Hiding them frees the
// menu bar's height, so ScaleHeight grows. Showing them gives back exactly the first height. A
// left-click does not toggle.
TEST_F(RoruriTest, RightClickHidesThenShowsTheMenus)
{
    auto& main = startProgram();
    const double innerHeight = main.ScaleHeight();

    QTest::mouseClick(main.interior(), Qt::RightButton, {}, QPoint(2, 2));
    for (ui::Menu* menu :
         {&main.Mnu_concours, &main.Mnu_Joueurs, &main.Mnu_tirages, &main.Mnu_resultats, &main.Mnu_accueil})
        EXPECT_FALSE(menu->Visible()) << menu->Name().toStdString();
    EXPECT_GT(main.ScaleHeight(), innerHeight) << "the hidden menu bar gives its height to the window";

    QTest::mouseClick(main.interior(), Qt::RightButton, {}, QPoint(2, 2));
    for (ui::Menu* menu :
         {&main.Mnu_concours, &main.Mnu_Joueurs, &main.Mnu_tirages, &main.Mnu_resultats, &main.Mnu_accueil})
        EXPECT_TRUE(menu->Visible()) << menu->Name().toStdString();
    EXPECT_EQ(main.ScaleHeight(), innerHeight);

    // A left-click after the menus are shown again must leave them shown.
    QTest::mouseClick(main.interior(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(main.Mnu_concours.Visible());
}

// The hidden check's handler shows a plain OK box reading "tirage KO" under the program title. The
// expectation is set before the call, so the box is matched when it appears.
TEST_F(RoruriTest, TheHiddenDrawCheckAnswersKo)
{
    auto& main = startProgram();
    boxes.expectMsgBox(QStringLiteral("tirage KO"), vbOKOnly, ui::programTitle());
    main.mnu_ctrltir_Click();
}

// One area-button case. click points to the main window's handler, inUse is the result window set
// as current before the click, and left lists the windows expected to stay loaded.
struct AreaCase {
    const char* button;
    void (app::Roruri::*click)();
    common::ResultWindow inUse;
    QStringList left;  // besides the main and the about window
};

class AreaButtonTest : public RoruriTest, public ::testing::WithParamInterface<AreaCase> {};

// Everything open, one button: what stays open.
TEST_P(AreaButtonTest, ClosesTheOtherAreasWindowsAndOpensItsOwn)
{
    const AreaCase& area = GetParam();
    auto& main = startProgram();
    // A tournament row is needed. Without one, Equipes opens only the tournament window, as
    // EquipesOpensTheTournamentWindowWhileThereIsNoTournament shows.
    addTournament();
    // The current result window decides which one the Concours button closes. In the two Concours
    // cases, the window in use is closed and the other one stays.
    common::currentTournament().fresultats = area.inUse;
    openEveryWindow();

    (main.*area.click)();

    // Accueil and Roruri stay loaded in every case. The list is sorted because the check compares
    // it with loadedWindows() as an ordered list.
    QStringList expected = area.left;
    expected << "Accueil"
             << "Roruri";
    expected.sort();
    EXPECT_EQ(loadedWindows(), expected);
    // The member-pointer comparison picks out the About case. Only f_accueil_Click keeps Accueil
    // shown, while every other button leaves it loaded but hidden.
    const bool aboutButton = area.click == &app::Roruri::f_accueil_Click;
    EXPECT_EQ(ui::forms().isShown(QStringLiteral("Accueil")), aboutButton) << "the area buttons hide the about window";
}

// In every case Palmares and helpexempts stay, along with the result window not in use. Each area
// keeps its own windows: Concours keeps Econcours and Listco, Equipes keeps Ejoueurs, listjo and
// listengag, and Tirages keeps Tirages and Grompus.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AreaButtonTest,
    ::testing::Values(AreaCase{"Concours",
                               &app::Roruri::f_concours_Click,
                               common::ResultWindow::EResultats_treize,
                               {"Econcours", "Listco", "EResultats_vespor", "Palmares", "helpexempts"}},
                      AreaCase{"ConcoursWithTheOtherResultWindow",
                               &app::Roruri::f_concours_Click,
                               common::ResultWindow::EResultats_vespor,
                               {"Econcours", "Listco", "EResultats_treize", "Palmares", "helpexempts"}},
                      AreaCase{"Equipes",
                               &app::Roruri::f_joueurs_Click,
                               common::ResultWindow::EResultats_treize,
                               {"Ejoueurs", "listjo", "listengag", "EResultats_vespor", "Palmares", "helpexempts"}},
                      AreaCase{"Tirages",
                               &app::Roruri::f_tirages_Click,
                               common::ResultWindow::EResultats_treize,
                               {"Tirages", "Grompus", "EResultats_vespor", "Palmares", "helpexempts"}},
                      AreaCase{"Resultats",
                               &app::Roruri::f_resultats_Click,
                               common::ResultWindow::EResultats_treize,
                               {"EResultats_treize", "EResultats_vespor", "Palmares", "helpexempts"}},
                      AreaCase{"About",
                               &app::Roruri::f_accueil_Click,
                               common::ResultWindow::EResultats_treize,
                               {"EResultats_vespor", "Palmares", "helpexempts"}}),
    [](const auto& info) { return std::string(info.param.button); });

// The assertion that the Concours table is empty is what makes this the no-tournament case. Then
// only Econcours opens beside the main window.
TEST_F(RoruriTest, EquipesOpensTheTournamentWindowWhileThereIsNoTournament)
{
    auto& main = startProgram();
    registerProbeWindows(otherAreaWindows());
    ASSERT_EQ(countRows("Concours"), 0);

    main.f_joueurs_Click();

    EXPECT_EQ(loadedWindows(), (QStringList{"Econcours", "Roruri"}));
}

// Each window is loaded and activated before the next is loaded: the entry window first, then
// listjo, then listengag.
TEST_F(RoruriTest, EquipesOpensTheEntryWindowThenItsTwoLists)
{
    auto& main = startProgram();
    registerProbeWindows(otherAreaWindows());
    addTournament();

    main.f_joueurs_Click();

    EXPECT_EQ(probeLog(), (QStringList{"Load Ejoueurs", "Activate Ejoueurs", "Load listjo", "Activate listjo",
                                       "Load listengag", "Activate listengag"}));
}

// The menu entries call the same handlers as the buttons. The Tirages menu shows Tirages, and
// apropo closes it and shows Accueil, as f_accueil_Click does in AreaButtonTest.
TEST_F(RoruriTest, TheMenusRunWhatTheButtonsRun)
{
    auto& main = startProgram();
    registerProbeWindows(otherAreaWindows());
    main.Mnu_tirages.Click();
    EXPECT_TRUE(ui::forms().isShown(QStringLiteral("Tirages")));
    main.apropo.Click();
    EXPECT_FALSE(ui::forms().isLoaded(QStringLiteral("Tirages")));
    EXPECT_TRUE(ui::forms().isShown(QStringLiteral("Accueil")));
}

// A probe under the name EResultats_treize whose load throws a DbError, used to see how the
// Results button reacts to a result window that fails while loading.
class FailingResultWindow : public ProbeWindow {
public:
    FailingResultWindow() : ProbeWindow(QStringLiteral("EResultats_treize")) {}
    void Form_Load() override { throw db::DbError(QStringLiteral("half loaded")); }
};

TEST_F(RoruriTest, TheResultsButtonIgnoresAFailingResultWindow)
{
    auto& main = startProgram();
    registerProbeWindows(otherAreaWindows());
    // It is registered after the other probes so that this failing window is the one loaded for
    // that name.
    ui::forms().Register<FailingResultWindow>(QStringLiteral("EResultats_treize"));
    ui::forms().Show(QStringLiteral("Tirages"));

    main.f_resultats_Click();  // no box: its failures are ignored

    // The other areas' windows are closed before the result window is loaded, so Tirages is gone
    // even though the load failed afterwards.
    EXPECT_FALSE(ui::forms().isLoaded(QStringLiteral("Tirages")));
    EXPECT_TRUE(ui::forms().isLoaded(QStringLiteral("EResultats_treize"))) << "left as far as its loading got";
}

// The work windows close while the database is still open (their activation and closing
// handlers read it); the ranking, the help and language windows and the result window not in
// use close too; the database closes last.
TEST_F(RoruriTest, ShutDownClosesEveryWindowThenTheDatabase)
{
    auto& main = startProgram();
    addTournament();
    openEveryWindow();
    // The language window is shown too, so the check also covers its closing.
    ui::forms().Show(QStringLiteral("langues"));

    // Closing the main widget has the same effect as its close button and starts the whole
    // shut-down.
    main.widget()->close();  // the window's close button

    EXPECT_TRUE(loadedWindows().isEmpty()) << loadedWindows().join(QLatin1Char(' ')).toStdString();
    // eventsWithoutDatabase() must be empty: no probe handler ran after the connection was closed.
    EXPECT_TRUE(eventsWithoutDatabase().isEmpty()) << eventsWithoutDatabase().join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(common::bdd().isOpen());
    // A journal file left next to the database would mean it was not closed cleanly.
    EXPECT_FALSE(QFile::exists(folder.databasePath() + QStringLiteral("-journal")));
    QStringList unloads = probeLog().filter(QStringLiteral("Unload "));
    // At least three unloads are required before the slice. The first two must be Econcours then
    // Listco: the Concours area's windows close first.
    ASSERT_GE(unloads.size(), 3);
    EXPECT_EQ(unloads.mid(0, 2), (QStringList{"Unload Econcours", "Unload Listco"}));
}

}  // namespace
