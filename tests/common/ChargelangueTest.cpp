/*
 * Tests chargelangue, which picks a language from traduc, loads its texts from langues into the
 * table read by mes(), and sets langue() and the icon path cheminicone(). The fixture adds
 * languages and texts by SQL and makes sure 1.ico exists as the fallback icon. The cases cover
 * which language wins, texts out of range or NULL, which icon names are accepted, and that a
 * failed load keeps the language already loaded.
 */
#include "CommonDatabaseTest.h"

#include "support/FileContents.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

using namespace qv::common;
using qv::db::Value;

namespace {

class Chargelangue : public CommonDatabaseTest {
protected:
    void SetUp() override
    {
        CommonDatabaseTest::SetUp();
        // 1.ico is written only when the folder lacks it, so the fallback path always names an
        // existing file.
        if (!QFile::exists(folder.file("1.ico")))
            qv::test::writeFile(folder.file("1.ico"), "icon");
    }

    // icone may be a default Value(), stored as NULL. Each map entry becomes one langues row for
    // this language.
    static void addLanguage(int numero, const Value& icone, bool actif, const std::map<int, QString>& texts)
    {
        bdd().Execute("insert into traduc (numero, designation, icone, actif) values (?, 'Essai', ?, ?)",
                      {numero, icone, actif});
        for (const auto& [num, text] : texts)
            bdd().Execute("insert into langues (lang, num, mes) values (?, ?, ?)", {numero, num, text});
    }

    static void deactivateAll() { bdd().Execute("update traduc set actif=0"); }

    QString fallbackIcon() const { return folder.file("1.ico"); }
};

TEST_F(Chargelangue, LoadsTheInstalledLanguage)
{
    chargelangue();
    EXPECT_EQ(langue(), 1);
    EXPECT_EQ(cheminicone(), fallbackIcon());
    EXPECT_EQ(mes(1), "Concours");
    EXPECT_EQ(mes(117), "dd/mm/yyyy");
    // 180 is the last slot and is empty in the installed texts. -1 and 181 fall outside and also
    // read empty.
    EXPECT_EQ(mes(180), "");
    EXPECT_EQ(mes(-1), "");
    EXPECT_EQ(mes(181), "");
}

TEST_F(Chargelangue, AMessageMissingFromTheActiveLanguageReadsEmpty)
{
    chargelangue();
    ASSERT_EQ(mes(46), "Tirage");
    deactivateAll();
    addLanguage(2, "1.ico", true, {{1, "Tournament"}, {117, "yyyy-mm-dd"}});

    chargelangue();

    EXPECT_EQ(langue(), 2);
    EXPECT_EQ(mes(1), "Tournament");
    // Language 2 has no text 46, so it reads empty. Under an active language, the texts of the
    // language loaded before are not kept.
    EXPECT_EQ(mes(46), "");
    EXPECT_EQ(mes(0), "");
    EXPECT_EQ(displayDate(QDate(2026, 7, 14)), "2026-07-14");
}

// Language 2 is loaded first so its texts are held. With no language active, language 1 is loaded
// over them. Texts language 1 has replace the held ones, even when empty (150). Text 46, deleted
// from language 1, keeps language 2's "Draw".
TEST_F(Chargelangue, NoActiveLanguageLoadsLanguageOneOverTheTextsHeld)
{
    addLanguage(2, Value(), true, {{1, "Tournament"}, {46, "Draw"}, {150, "kept"}});
    deactivateAll();
    bdd().Execute("update traduc set actif=1 where numero=2");
    chargelangue();
    ASSERT_EQ(langue(), 2);

    deactivateAll();
    bdd().Execute("delete from langues where lang=1 and num=46");
    chargelangue();

    EXPECT_EQ(langue(), 1);
    EXPECT_EQ(cheminicone(), fallbackIcon());
    EXPECT_EQ(mes(1), "Concours");  // language 1 has it
    EXPECT_EQ(mes(46), "Draw");     // language 1 lacks it: the text held stays
    EXPECT_EQ(mes(150), "");        // language 1 has it, empty
}

TEST_F(Chargelangue, TheIconIsABareFileNameOfTheProgramFolderOrElseTheFallback)
{
    qv::test::writeFile(folder.file("2.ico"), "icon");
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    qv::test::writeFile(folder.file("sub/3.ico"), "icon");
    QTemporaryDir elsewhere;
    qv::test::writeFile(QDir(elsewhere.path()).filePath("4.ico"), "icon");
    // A relative path from the program folder to a file in another temporary folder, so it climbs
    // out with "..".
    const QString outside = QDir(folder.path()).relativeFilePath(QDir(elsewhere.path()).filePath("4.ico"));

    // Only a bare name of a file in the program folder is accepted. Missing files, empty or NULL
    // values, a folder name, subfolder paths with either slash, relative or absolute paths
    // outside, and ".." all give the fallback.
    const struct {
        Value icone;
        QString expected;
    } cases[] = {
        {"2.ico", folder.file("2.ico")},
        {"absent.ico", fallbackIcon()},
        {"", fallbackIcon()},
        {Value(), fallbackIcon()},
        {"sub", fallbackIcon()},
        {"sub/3.ico", fallbackIcon()},
        {"sub\\3.ico", fallbackIcon()},
        {outside, fallbackIcon()},
        {QDir(elsewhere.path()).filePath("4.ico"), fallbackIcon()},
        {"..", fallbackIcon()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icone.isNull() ? std::string("Null") : c.icone.toText().toStdString());
        bdd().Execute("update traduc set icone=? where numero=1", {c.icone});
        chargelangue();
        EXPECT_EQ(cheminicone(), c.expected);
    }
}

TEST_F(Chargelangue, SeveralActiveLanguagesTheLowestNumberWins)
{
    deactivateAll();
    addLanguage(5, Value(), true, {{1, "Cinq"}});
    addLanguage(2, Value(), true, {{1, "Deux"}});
    addLanguage(3, Value(), true, {{1, "Trois"}});

    chargelangue();

    // Inserted as 5, 2, 3: the lowest active number wins whatever the order of insertion.
    EXPECT_EQ(langue(), 2);
    EXPECT_EQ(mes(1), "Deux");
}

TEST_F(Chargelangue, RowsOutsideTheTableAndNullTextsAreHarmless)
{
    // The table is recreated without constraints so rows can lie outside the message range. -1,
    // 181 and 32000 are ignored, while 0 and 180 are the bounds kept.
    bdd().Execute("drop table langues");
    bdd().Execute("create table langues (lang SMALLINT, num SMALLINT, mes TEXT)");
    for (const auto& [num, text] : std::map<int, Value>{
             {-1, "avant"}, {0, "premier"}, {3, Value()}, {180, "dernier"}, {181, "après"}, {32000, "loin"}})
        bdd().Execute("insert into langues (lang, num, mes) values (1, ?, ?)", {num, text});

    chargelangue();

    EXPECT_EQ(mes(0), "premier");
    // A NULL text reads as empty.
    EXPECT_EQ(mes(3), "");
    EXPECT_EQ(mes(180), "dernier");
}

TEST_F(Chargelangue, AFailureLeavesTheLanguageAsItWas)
{
    chargelangue();
    addLanguage(2, Value(), false, {{1, "Deux"}});
    deactivateAll();
    bdd().Execute("update traduc set actif=1 where numero=2");
    // Language 2 is made active but the texts table is dropped, so reading its texts throws.
    // Number, texts and icon must stay those of language 1.
    bdd().Execute("drop table langues");

    EXPECT_THROW(chargelangue(), qv::db::DbError);

    EXPECT_EQ(langue(), 1);
    EXPECT_EQ(mes(1), "Concours");
    EXPECT_EQ(cheminicone(), fallbackIcon());
}

}  // namespace
