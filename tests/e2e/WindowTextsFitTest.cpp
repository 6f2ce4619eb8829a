// Every window the program registers, loaded and captioned as the program does it: no fixed
// text (caption of a label, button, check box, option or frame) is wider than its control
// in the interface font, and a label that wraps has the width and height for all its lines.
// The draw window and its byes windows also show a tournament's longest texts and largest
// counts whole, without a control covering another.

#include "ProgramTest.h"
#include "draws/DrawMessages.h"
#include "draws/helpexempts.h"
#include "support/rows/TournamentRows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace qv::e2e {
namespace {

// Places in twips round to whole pixels: a text may take one pixel more than its control.
constexpr int roundingPixels = 1;

QString nameOf(const ui::Control& control)
{
    const QString name = control.Parent().Name() + QLatin1Char('.') + control.Name();
    return control.Index() < 0 ? name : name + QStringLiteral("(%1)").arg(control.Index());
}

QString overflow(const ui::Control& control, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(nameOf(control), text).arg(needed).arg(room);
}

// The width a button leaves its caption, as the style lays it out.
int captionRoom(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(&button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(&button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QToolButton*>(&button))
        return button.contentsRect().width() - 4;
    return button.style()->subElementRect(element, &option, &button).width();
}

QStringList textsTooWide(const ui::Form& form)
{
    QStringList found;
    for (const ui::Control* control : form.Controls()) {
        QWidget* widget = control->widget();
        if (!widget || !control->HasPlace())
            continue;
        const QFontMetrics metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const QRect wrapped =
                    metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
                if (wrapped.height() > room.height() + roundingPixels)
                    found << overflow(*control, label->text(), wrapped.height(), room.height())
                                 + QStringLiteral(" high");
                if (wrapped.width() > room.width() + roundingPixels)
                    found << overflow(*control, label->text(), wrapped.width(), room.width());
                continue;
            }
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) > room.width() + roundingPixels)
                    found << overflow(*control, line, metrics.horizontalAdvance(line), room.width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            if (!caption.isEmpty() && metrics.horizontalAdvance(caption) > captionRoom(*button) + roundingPixels)
                found << overflow(*control, caption, metrics.horizontalAdvance(caption), captionRoom(*button));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (metrics.horizontalAdvance(frame->title()) > frame->width() - 16 + roundingPixels)
                found << overflow(*control, frame->title(), metrics.horizontalAdvance(frame->title()),
                                  frame->width() - 16);
        }
    }
    return found;
}

// Two shown controls of the window that cover each other.
QStringList controlsOverlapping(const ui::Form& form)
{
    QStringList found;
    std::vector<const ui::Control*> shown;
    for (const ui::Control* control : form.Controls())
        if (control->widget() && control->HasPlace() && control->widget()->isVisible())
            shown.push_back(control);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->widget()->geometry().intersects(shown[j]->widget()->geometry()))
                found << nameOf(*shown[i]) + QStringLiteral(" covers ") + nameOf(*shown[j]);
    return found;
}

class WindowTextsFitTest : public ProgramTest {};

TEST_F(WindowTextsFitTest, NoFixedTextIsWiderThanItsControl)
{
    test::addTournament(bdd(), {.date = QDate(2030, 6, 20),
                                .lieu = QStringLiteral("Agen"),
                                .nbterrains = 6,
                                .resultats13 = 0,
                                .avancement = 3});
    const std::vector<QString> names = ui::forms().registered();
    ASSERT_GE(names.size(), 10u);
    QStringList found;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ui::Form* form = nullptr;
        EXPECT_NO_THROW(form = &ui::forms().get(name));
        if (form && ui::forms().isLoaded(name))
            found << textsTooWide(*form);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// A drawn tournament of each style and discipline with the longest date and place (fifty of
// the widest letter, in one word or in words that leave a line short), as many rounds and
// pitches as the numbers hold, and as many entries, all designated shooters. The byes
// question is asked (an odd number of entries leaves some over); its "Oui" opens the help,
// which then refuses a number of rounds for the drawn tournament.
TEST_F(WindowTextsFitTest, TheDrawWindowsShowTheLongestTournamentWhole)
{
    const QString widest(50, QLatin1Char('W'));
    const QString places[] = {widest, QString(widest).replace(26, 1, QLatin1Char(' '))};
    const struct {
        std::int16_t tirage;
        const char* type;
    } styles[] = {{0, "3 - Tête à tête"}, {0, "1 - Doublette"}, {1, "1 - Doublette"}, {1, "2 - Triplette"},
                  {2, "1 - Doublette"},   {2, "2 - Triplette"}, {3, "2 - Triplette"}};
    constexpr int most = 32767;
    for (const QString& place : places) {
        for (const auto& style : styles) {
            SCOPED_TRACE(QStringLiteral("%1, %2, style %3").arg(place, style.type).arg(style.tirage).toStdString());
            const std::int32_t concours = test::addTournament(bdd(), {.date = QDate(2030, 12, 31),
                                                                      .lieu = place,
                                                                      .organisateur = place,
                                                                      .type = QString::fromUtf8(style.type),
                                                                      .nbparties = most,
                                                                      .nbterrains = most,
                                                                      .resultats13 = 0,
                                                                      .tirage = style.tirage,
                                                                      .avancement = 3});
            // As many entries as the numbers hold, in one statement: the draw windows read no player.
            bdd().Execute(db::Sql("insert into Engages (concours, numengag, codjoueur, tireur) "
                                  "with recursive n(i) as (select 1 union all select i + 1 from n where i < ")
                          << most << ") select " << concours << ", i, i, 1 from n");
            common::currentTournament().numconcours = concours;
            if (style.tirage != 3)
                boxes.expectMsgBox(draws::byesQuestion(), ui::vbYesNoCancel + ui::vbQuestion,
                                   QStringLiteral("Attention"), ui::vbYes);
            ui::forms().get(QStringLiteral("Tirages")).Show();
            boxes.verify();
            auto* help = ui::forms().find<draws::helpexempts>();
            ASSERT_EQ(help != nullptr, style.tirage != 3);
            if (help) {
                help->Text1.Text(QStringLiteral("6"));
                ui::testing::key(help->Text1, Qt::Key_Return);
                EXPECT_TRUE(help->Label6.Caption().startsWith(QStringLiteral("Le tirage de ce concours")));
            }

            QStringList found;
            for (const QString name : {"Tirages", "Grompus", "helpexempts"})
                if (ui::Form* form = ui::forms().find(name))
                    found << textsTooWide(*form) << controlsOverlapping(*form);
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
            for (const QString name : {"Tirages", "Grompus", "helpexempts"})
                ui::forms().Unload(name);
            ui::forms().collect();
        }
    }
}

}  // namespace
}  // namespace qv::e2e
