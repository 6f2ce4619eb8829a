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
    chooseWrapping();
}

void Label::geometryApplied() { chooseWrapping(); }

void Label::applyFont()
{
    Control::applyFont();
    chooseWrapping();
}

void Label::chooseWrapping()
{
    const QFontMetrics metrics(label_->font());
    label_->setWordWrap(label_->contentsRect().height() >= 2 * metrics.height());
}

void Label::Alignment(int alignment)
{
    alignment_ = alignment;
    const Qt::Alignment across = alignment == vbRightJustify ? Qt::AlignRight
                                 : alignment == vbCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    label_->setAlignment(across | Qt::AlignTop);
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
