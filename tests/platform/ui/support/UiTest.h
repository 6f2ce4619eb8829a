#pragma once
// The fixture of every window test: a QApplication (offscreen unless QT_QPA_PLATFORM says
// otherwise), the scripted message boxes `boxes`, and, at the end of each test, every
// window gone and every expected box checked.
//
//   class EconcoursTest : public qv::ui::testing::UiTest {};
//   TEST_F(EconcoursTest, RefusesAMissingNumberOfGames) {
//       auto& w = qv::ui::forms().get<Econcours>();
//       w.Show();
//       boxes.expectMsgBox("Vous devez indiquer le nombre de parties", vbOKOnly + vbExclamation, "Erreur");
//       click(w.ok);
//   }

#include "platform/ui/support/ScriptedDialogs.h"
#include "platform/ui/support/UserInput.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

class QApplication;

namespace qv::ui::testing {

QApplication& application();

class UiTest : public ::testing::Test {
protected:
    UiTest();
    void TearDown() override;

    ScriptedDialogs boxes;
};

}  // namespace qv::ui::testing

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
