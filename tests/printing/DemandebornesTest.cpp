/*
 * Drives demandebornes through UiTest's scripted input boxes. Each expectInputBox queues one
 * answer in order, and boxes.shown() records every box that was asked, with its default text. The
 * tests fix three behaviours: the default proposes "1-N" for the number given, answers that are
 * refused bring the same box back, and an empty answer yields no range.
 */
#include "printing/demandebornes.h"

#include "platform/ui/support/UiTest.h"

namespace qv::printing {
namespace {

const QString prompt = QStringLiteral("Definissez les bornes \r\ndébut-fin pour imprimer les étiquettes");
const QString title = QStringLiteral("Etiquettes");

using Demandebornes = ui::testing::UiTest;

TEST_F(Demandebornes, ProposesOneToTheGivenNumberAndReturnsTheBoundsAnswered)
{
    boxes.expectInputBox(prompt, title, QStringLiteral("5-"));
    const auto range = demandebornes(22);
    ASSERT_TRUE(range.has_value());
    // "5-" gives no upper bound, and the range holds 0 in its place.
    EXPECT_EQ(*range, (LabelRange{5, 0}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].defaultText, QStringLiteral("1-22"));
}

TEST_F(Demandebornes, AsksAgainWithoutADashOrWithABoundBeyondSixteenBits)
{
    boxes.expectInputBox(prompt, title, QStringLiteral("7"))
        .expectInputBox(prompt, title, QStringLiteral("1-40000"))
        .expectInputBox(prompt, title, QStringLiteral("7-"));
    // "7" has no dash, and 40000 does not fit a signed 16-bit value, so both are refused. The
    // third answer is kept. With -1 the default reads "1--1", because the number is formatted as
    // given.
    EXPECT_EQ(demandebornes(-1), (LabelRange{7, 0}));
    for (const ui::testing::Box& box : boxes.shown())
        EXPECT_EQ(box.defaultText, QStringLiteral("1--1"));  // the same question each time
}

TEST_F(Demandebornes, AnEmptyAnswerCancels)
{
    // A null answer counts as empty.
    boxes.expectInputBox(prompt, title, QString());
    EXPECT_FALSE(demandebornes(12).has_value());
}

}  // namespace
}  // namespace qv::printing
