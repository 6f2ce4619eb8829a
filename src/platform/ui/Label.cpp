#include "platform/ui/Label.h"

#include "platform/ui/Constants.h"
#include "platform/ui/MouseClicks.h"

#include <QFontMetrics>
#include <QLabel>

namespace qv::ui {

Label::Label(Form* form, const QString& name, Control* container) : Label(form, name, -1, container) {}

Label::Label(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::Label, name, index, container), label_(new QLabel(parentWidget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    setWidget(label_);
}

void Label::Caption(const QString& caption)
{
    caption_ = caption;
    label_->setText(QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    placeText();
}

void Label::geometryApplied() { placeText(); }

void Label::applyFont()
{
    Control::applyFont();
    placeText();
}

// A one-line label too narrow for its text shows the text's beginning, whatever its
// alignment: a right-aligned date and place keeps its date.
void Label::placeText()
{
    const QFontMetrics metrics(label_->font());
    const int width = label_->contentsRect().width();
    const bool wraps = label_->contentsRect().height() >= 2 * metrics.height();
    label_->setWordWrap(wraps);
    bool overflows = false;
    for (const QString& line : label_->text().split(u'\n'))
        overflows = overflows || metrics.horizontalAdvance(line) > width;
    const Qt::Alignment across = (overflows && !wraps) || alignment_ == vbLeftJustify ? Qt::AlignLeft
                                 : alignment_ == vbRightJustify                       ? Qt::AlignRight
                                                                                      : Qt::AlignHCenter;
    label_->setAlignment(across | Qt::AlignTop);
}

void Label::Alignment(int alignment)
{
    alignment_ = alignment;
    placeText();
}

void Label::BackStyle(int style)
{
    backStyle_ = style;
    label_->setAutoFillBackground(style != vbTransparent);
}

bool Label::onQtEvent(QObject* watched, QEvent* event)
{
    if (Control::onQtEvent(watched, event))
        return true;
    raiseClicks(*label_, *event, Click, DblClick);
    return false;
}

}  // namespace qv::ui
