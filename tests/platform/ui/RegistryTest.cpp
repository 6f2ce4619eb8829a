// One instance per window, made on first use, destroyed after its Unload once no handler runs.
#include "ProbeForms.h"
#include "platform/ui/support/UiTest.h"

#include <QCoreApplication>

using namespace qv::ui;
using namespace qv::ui::testing;
using probe::Alpha;
using probe::log;

namespace {

// Counted by QuitsInLoad's destructor and reset in SetUp, so a test can tell when the window is
// really destroyed and not only unloaded.
int selfUnloadingDestroyed = 0;

class QuitsInLoad : public Form {
public:
    QuitsInLoad() : Form("QuitsInLoad") {}
    ~QuitsInLoad() override { ++selfUnloadingDestroyed; }
    // Unloads from inside its own Form_Load. The tests expect Show then to leave it unloaded and
    // invisible, with no Form_Activate logged.
    void Form_Load() override { Unload(); }
    void Form_Activate() override { log().add("QuitsInLoad.Form_Activate"); }
};

class QuitsInActivate : public Form {
public:
    QuitsInActivate() : Form("QuitsInActivate") {}
    void Form_Activate() override
    {
        // Unloads in its activation and then still sets the caption, which the registry must allow
        // because the handler has not returned yet.
        Unload();
        Caption("still usable until the handlers return");
    }
};

class RegistryTest : public UiTest {
protected:
    // registerProbes also clears the shared log and its hooks. The two self-unloading windows are
    // registered beside the probes.
    void SetUp() override
    {
        probe::registerProbes();
        forms().Register<QuitsInLoad>("QuitsInLoad");
        forms().Register<QuitsInActivate>("QuitsInActivate");
        selfUnloadingDestroyed = 0;
    }
};

TEST_F(RegistryTest, AWindowIsMadeOnceOnFirstUseAndFoundWithoutLoading)
{
    EXPECT_FALSE(forms().isLoaded("Alpha"));
    EXPECT_EQ(forms().find<Alpha>(), nullptr);
    EXPECT_FALSE(forms().isShown("Alpha"));
    Alpha& first = forms().get<Alpha>();
    EXPECT_EQ(&forms().get("Alpha"), &first);
    EXPECT_EQ(log().take(), QStringList({"Alpha.Form_Load"}));
    EXPECT_TRUE(forms().isLoaded("Alpha"));
    EXPECT_FALSE(forms().isShown("Alpha"));
    forms().Show("Alpha");
    EXPECT_TRUE(forms().isShown("Alpha"));
}

TEST_F(RegistryTest, UnloadOfAWindowThatIsNotLoadedDoesNothing)
{
    forms().Unload("Alpha");
    forms().Hide("Alpha");
    EXPECT_FALSE(forms().isLoaded("Alpha"));
    EXPECT_TRUE(log().take().isEmpty());
}

TEST_F(RegistryTest, AfterUnloadTheNextUseMakesAFreshWindow)
{
    forms().get<Alpha>().t1.Text("kept?");
    forms().Unload("Alpha");
    EXPECT_FALSE(forms().isLoaded("Alpha"));
    EXPECT_EQ(forms().get<Alpha>().t1.Text(), "");
    EXPECT_EQ(log().take(), QStringList({"Alpha.Form_Load", "Alpha.Form_Unload", "Alpha.Form_Load"}));
}

TEST_F(RegistryTest, AWindowUnloadingItselfInItsLoadIsNotShownAndGoesAfterwards)
{
    forms().Show("QuitsInLoad");
    EXPECT_FALSE(forms().isLoaded("QuitsInLoad"));
    EXPECT_TRUE(log().take().isEmpty());
    // Right after Show the window is already not loaded, but it is destroyed only on a turn of the
    // event loop, which processEvents gives here.
    QCoreApplication::processEvents();  // outside any handler the window goes on the next loop turn
    EXPECT_EQ(selfUnloadingDestroyed, 1);
}

TEST_F(RegistryTest, AShowOfAWindowThatUnloadedItselfMeanwhileDoesNothing)
{
    Form& window = forms().get("QuitsInLoad");
    window.Show();
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(forms().ActiveForm(), nullptr);
}

TEST_F(RegistryTest, AWindowUnloadingItselfInActivateGoesOnceTheHandlersReturn)
{
    forms().get<Alpha>().Show();
    // The hook runs inside Alpha's ok_Click, so QuitsInActivate is shown and unloads itself while
    // a handler is still running.
    log().hooks["Alpha.ok_Click"] = [] {
        forms().Show("QuitsInActivate");
        EXPECT_FALSE(forms().isLoaded("QuitsInActivate"));
    };
    click(forms().get<Alpha>().ok);
    EXPECT_FALSE(forms().isLoaded("QuitsInActivate"));
}

TEST_F(RegistryTest, AWindowUnloadedByItsOwnHandlerStaysUsableUntilTheHandlerReturns)
{
    auto& alpha = forms().get<Alpha>();
    alpha.Show();
    // Captures alpha by reference. The hook writes to t1 after Unload, and the logged text shows
    // the write still took effect.
    log().hooks["Alpha.ok_Click"] = [&] {
        alpha.Unload();
        alpha.t1.Text("written after Unload");
        log().add("after:" + alpha.t1.Text());
    };
    click(alpha.ok);
    EXPECT_TRUE(log().events.contains("after:written after Unload"));
    EXPECT_FALSE(forms().isLoaded("Alpha"));
}

TEST_F(RegistryTest, UnknownWindowsAreErrors)
{
    // Both get by name and get by type throw for a window never registered, while find by name
    // returns null instead.
    EXPECT_THROW(forms().get("Nowhere"), UiError);
    struct Unregistered : Form {
        Unregistered() : Form("Unregistered") {}
    };
    EXPECT_THROW(forms().get<Unregistered>(), UiError);
    EXPECT_EQ(forms().find("Nowhere"), nullptr);
}

}  // namespace
