// Every window the program registers, loaded and captioned as the program does it: no fixed
// text (caption of a label, button, check box, option or frame) is wider than its control
// in the interface font, and a label that wraps has the height for all its lines.

#include "ProgramTest.h"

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
                const int height =
                    metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text()).height();
                if (height > room.height() + roundingPixels)
                    found << overflow(*control, label->text(), height, room.height()) + QStringLiteral(" high");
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

class WindowTextsFitTest : public ProgramTest {};

TEST_F(WindowTextsFitTest, NoFixedTextIsWiderThanItsControl)
{
    bdd().Execute("insert into Concours (date, lieu, organisateur, type, nbparties, nbterrains, tirage, avancement) "
                  "values ('2030-06-20', 'Agen', 'La Boule Bleue', '1 - Doublette', 4, 6, 1, 3)");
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

}  // namespace
}  // namespace qv::e2e
