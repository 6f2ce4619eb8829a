#include "platform/ui/Label.h"

#include "platform/ui/Constants.h"
#include "platform/ui/MouseClicks.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextBoundaryFinder>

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
    placeText();
}

void Label::geometryApplied() { placeText(); }

void Label::applyFont()
{
    Control::applyFont();
    placeText();
}

namespace {

QRect wrappedAt(const QFontMetrics& metrics, int width, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
}

// Each line filled with as many characters as it holds, words cut where they must be (a blank
// stays at the end of its line, where it shows nothing). A line is measured as it is laid out
// when shown, fractions of pixels included.
QString brokenAnywhere(const QString& text, const QFontMetrics& metrics, int width)
{
    const int oneLine = wrappedAt(metrics, width, QStringLiteral("x")).height();
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        QString filled;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
        for (int from = 0, to = characters.toNextBoundary(); to != -1; from = to, to = characters.toNextBoundary()) {
            const QString next = line.mid(from, to - from);
            if (!filled.isEmpty() && next != QLatin1String(" ")
                && wrappedAt(metrics, width, filled + next).height() > oneLine) {
                lines << filled;
                filled.clear();
            }
            filled += next;
        }
        lines << filled;
    }
    return lines.join(u'\n');
}

}  // namespace

// A one-line label too narrow for its text shows the text's beginning, whatever its
// alignment: a right-aligned date and place keeps its date. A label of two lines or more
// wraps at blanks; a text too long for it that way (a word longer than a line, or more lines
// than it holds) is cut inside words when that takes fewer lines.
void Label::placeText()
{
    const QFontMetrics metrics(label_->font());
    const QRect room = label_->contentsRect();
    const bool wraps = room.height() >= 2 * metrics.height();
    QString shown = QString(caption_).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (wraps) {
        const QRect atBlanks = wrappedAt(metrics, room.width(), shown);
        if (atBlanks.width() > room.width() || atBlanks.height() > room.height()) {
            const QString cut = brokenAnywhere(shown, metrics, room.width());
            if (atBlanks.width() > room.width() || wrappedAt(metrics, room.width(), cut).height() < atBlanks.height())
                shown = cut;
        }
    }
    label_->setWordWrap(wraps);
    label_->setText(shown);
    bool overflows = false;
    for (const QString& line : shown.split(u'\n'))
        overflows = overflows || metrics.horizontalAdvance(line) > room.width();
    const Qt::Alignment across = (overflows && !wraps) || alignment_ == vbLeftJustify ? Qt::AlignLeft
                                 : alignment_ == vbRightJustify                       ? Qt::AlignRight
                                                                                      : Qt::AlignHCenter;
    label_->setAlignment(across | (bottomAligned_ ? Qt::AlignBottom : Qt::AlignTop));
}

void Label::Alignment(int alignment)
{
    alignment_ = alignment;
    placeText();
}

void Label::BottomAligned(bool bottom)
{
    bottomAligned_ = bottom;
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
