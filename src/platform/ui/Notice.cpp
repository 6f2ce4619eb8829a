#include "platform/ui/Notice.h"

#include "platform/ui/Form.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace qv::ui {
namespace {

constexpr int kShownMilliseconds = 15000;
const char* const kObjectName = "qv_notice";

class NoticeLabel final : public QLabel {
public:
    explicit NoticeLabel(QWidget* parent) : QLabel(parent)
    {
        setObjectName(QString::fromLatin1(kObjectName));
        setWordWrap(true);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setMargin(2);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(255, 255, 225));
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        hideTimer_.setSingleShot(true);
        QObject::connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    }

    void showText(const QString& text)
    {
        setText(text);
        const int width = parentWidget()->width();
        const int height = qMin(heightForWidth(width), parentWidget()->height());
        setGeometry(0, parentWidget()->height() - height, width, height);
        raise();
        show();
        hideTimer_.start(kShownMilliseconds);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        hide();
    }

private:
    QTimer hideTimer_;
};

NoticeLabel* noticeOf(const Form& window)
{
    return window.interior()->findChild<NoticeLabel*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly);
}

}  // namespace

void ShowNotice(Form& window, const QString& text)
{
    if (text.isEmpty())
        return;
    NoticeLabel* notice = noticeOf(window);
    if (!notice)
        notice = new NoticeLabel(window.interior());
    notice->showText(text);
}

QString NoticeText(const Form& window)
{
    const NoticeLabel* notice = noticeOf(window);
    return notice && !notice->isHidden() ? notice->text() : QString();
}

}  // namespace qv::ui
