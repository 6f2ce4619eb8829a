/*
 * Each window has at most one NoticeLabel, a direct child of its widget that is found again by
 * object name; ShowNotice makes it on first use and reuses it afterwards. Showing sets the text,
 * asks the form for the strip and starts a single-shot timer. When the timer ends, or on
 * HideNotice, the label is hidden and the strip is given back with showStrip(nullptr).
 */
#include "platform/ui/Notice.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormWidget.h"

#include <QLabel>
#include <QTimer>

namespace qv::ui {
namespace {

constexpr int kShownMilliseconds = 15000;
const char* const kObjectName = "qv_notice";

// A strip under the window's inner area: the window grows by its height while it shows, so
// that it lies over no control, and the pointer goes through it.
class NoticeLabel final : public QLabel {
public:
    explicit NoticeLabel(Form& window) : QLabel(window.widget())
    {
        setObjectName(QString::fromLatin1(kObjectName));
        setWordWrap(true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setMargin(2);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(255, 255, 225));
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        hideTimer_->setSingleShot(true);
        // The lambda's context object is the label, so the connection ends with the label.
        QObject::connect(hideTimer_, &QTimer::timeout, this, [this] { takeAway(); });
    }

    void showText(const QString& text)
    {
        setText(text);
        // The form may already be gone while its widget lingers; then only the label itself
        // changes.
        if (Form* window = form())
            window->showStrip(this);
        show();
        // start restarts a running timer, so a notice that replaces another shows for the full 15
        // seconds.
        hideTimer_->start(kShownMilliseconds);
    }

    void takeAway()
    {
        hideTimer_->stop();
        hide();
        if (Form* window = form())
            window->showStrip(nullptr);
    }

private:
    Form* form() const { return static_cast<FormWidget*>(parentWidget())->form(); }  // nullptr once it went

    QTimer* hideTimer_ = new QTimer(this);
};

NoticeLabel* noticeOf(const Form& window)
{
    return window.widget()->findChild<NoticeLabel*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly);
}

}  // namespace

void ShowNotice(Form& window, const QString& text)
{
    if (text.isEmpty())
        return;
    NoticeLabel* notice = noticeOf(window);
    if (!notice)
        notice = new NoticeLabel(window);
    notice->showText(text);
}

void HideNotice(Form& window)
{
    // A hidden notice has already given its strip back, so taking it away again is skipped.
    if (NoticeLabel* notice = noticeOf(window); notice && !notice->isHidden())
        notice->takeAway();
}

QString NoticeText(const Form& window)
{
    const NoticeLabel* notice = noticeOf(window);
    return notice && !notice->isHidden() ? notice->text() : QString();
}

}  // namespace qv::ui
