/*
 * A text box is a QLineEdit, or a QTextEdit once MultiLine is set. build() wraps whichever widget
 * there is, and MultiLine deletes the widget and builds the other, carrying the text over. Every
 * edit goes through typed(), which records the line edit's text in committed_ for the length limit
 * and raises Change unless settingText_ marks a change made by code. Locked and MaxLength are kept
 * in members so that a rebuilt widget gets them again. Keys go through routeKey, which may eat
 * them or type a replacement character.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/Constants.h"
#include "platform/ui/KeyRouting.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>

namespace qv::ui {

namespace {

// Cuts what the user adds beyond the limit (typing or pasting); a text set by code stays
// whole, and when longer may still be shortened. Qt validates the new text once it is in
// the box (also for setText), so the text before the edit comes from the box's owner.
class LengthLimit final : public QValidator {
public:
    LengthLimit(QLineEdit* box, int limit, const QString& committed, const bool& settingByCode)
        : QValidator(box), committed_(committed), settingByCode_(settingByCode), limit_(limit)
    {}
    State validate(QString& input, int& position) const override
    {
        const auto before = committed_.size();
        // These are accepted whole: a text set by code, a text within the limit, or an edit that
        // adds nothing, such as a deletion.
        if (settingByCode_ || input.size() <= limit_ || input.size() <= before)
            return Acceptable;
        // Only what was added is cut. With a limit of 5, a box holding abcd, and xyz pasted at the
        // end: input is abcdxyz, position is 7, excess is min(2, 3) = 2, so the two characters
        // before the caret go, leaving abcdx with the caret at 5.
        const auto excess = std::min(input.size() - limit_, input.size() - before);
        const auto cut = std::min<qsizetype>(excess, position);
        input.remove(position - cut, cut);
        position -= static_cast<int>(cut);
        return Acceptable;
    }

private:
    // These refer into the TextBox: typed() keeps the first current, and the rollbacks in Text and
    // MultiLine set the second.
    const QString& committed_;
    const bool& settingByCode_;
    qsizetype limit_;
};

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight;
    case vbCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

}  // namespace

TextBox::TextBox(Form* form, const QString& name, Control* container) : TextBox(form, name, -1, container) {}

TextBox::TextBox(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::TextBox, name, index, container)
{
    build();
}

TextBox::~TextBox()
{
    // The widget outlives the control until Qt deletes it: its validator must not.
    if (line_)
        line_->setValidator(nullptr);
}

void TextBox::build()
{
    QWidget* widget;
    // A QTextEdit made by MultiLine is wrapped as it is; without one, a new QLineEdit is made.
    if (multi_) {
        multi_->setAcceptRichText(false);
        multi_->setReadOnly(locked_);
        watch(multi_->viewport());
        listen(multi_, &QTextEdit::textChanged, [this] { typed(); });
        widget = multi_;
    } else {
        line_ = new QLineEdit(parentWidget());
        line_->setReadOnly(locked_);
        if (maxLength_ > 0)
            line_->setValidator(new LengthLimit(line_, maxLength_, committed_, settingText_));
        listen(line_, &QLineEdit::textChanged, [this](const QString&) { typed(); });
        widget = line_;
    }
    setWidget(widget);
    applyAlignment();
}

void TextBox::MultiLine(bool multiLine)
{
    if (multiLine == MultiLine())
        return;
    const QString text = Text();
    delete widget();
    line_ = nullptr;
    multi_ = multiLine ? new QTextEdit(parentWidget()) : nullptr;
    build();
    // The flag is set after build, so the text carried over raises no Change.
    const QScopedValueRollback setting(settingText_, true);
    if (multi_)
        multi_->setPlainText(text);
    else
        line_->setText(text);
}

void TextBox::typed()
{
    // This is cleared for a multi-line box, which has no length limit.
    committed_ = line_ ? line_->text() : QString();
    if (!settingText_)
        Change();
}

QString TextBox::Text() const
{
    if (multi_)
        return multi_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return line_->text();
}

void TextBox::Text(const QString& text)
{
    // Setting the same text again raises no Change.
    if (text == Text())
        return;
    {
        const QScopedValueRollback setting(settingText_, true);
        if (multi_) {
            multi_->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
            // setPlainText replaces the document's blocks, and the alignment lives in their
            // format, so it is applied again.
            applyAlignment();
        } else {
            line_->setText(text);
        }
    }
    // Change is raised once here, after the flag is restored, because typed() stays quiet while
    // the flag is set.
    Change();
}

void TextBox::MaxLength(int length)
{
    // The length is kept for a line edit built later; a multi-line box has no limit.
    maxLength_ = length;
    if (!line_)
        return;
    delete line_->validator();
    line_->setValidator(length > 0 ? new LengthLimit(line_, length, committed_, settingText_) : nullptr);
}

void TextBox::Locked(bool locked)
{
    locked_ = locked;
    if (line_)
        line_->setReadOnly(locked);
    if (multi_)
        multi_->setReadOnly(locked);
}

void TextBox::BorderStyle(int style)
{
    if (line_)
        line_->setFrame(style != vbBSNone);
    if (multi_)
        multi_->setFrameShape(style == vbBSNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TextBox::Alignment(int alignment)
{
    alignment_ = alignment;
    applyAlignment();
}

void TextBox::applyAlignment()
{
    if (line_)
        line_->setAlignment(qtAlignment(alignment_) | Qt::AlignVCenter);
    if (multi_) {
        QTextCursor all(multi_->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(qtAlignment(alignment_));
        all.mergeBlockFormat(format);
    }
}

int TextBox::SelStart() const
{
    if (multi_)
        return multi_->textCursor().selectionStart();
    // Without a selection, the caret's position is the start.
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

void TextBox::SelStart(int start)
{
    if (multi_) {
        QTextCursor cursor = multi_->textCursor();
        cursor.setPosition(start);
        multi_->setTextCursor(cursor);
    } else {
        line_->setCursorPosition(start);
    }
}

int TextBox::SelLength() const
{
    if (multi_)
        return multi_->textCursor().selectionEnd() - multi_->textCursor().selectionStart();
    return static_cast<int>(line_->selectedText().size());
}

void TextBox::SelLength(int length)
{
    // The selection runs from SelStart: start 2 with length 3 selects the 3rd to 5th characters.
    const int start = SelStart();
    if (multi_) {
        QTextCursor cursor = multi_->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(cursor);
    } else {
        line_->setSelection(start, length);
    }
}

QString TextBox::SelText() const
{
    if (multi_)
        return multi_->textCursor().selectedText();
    return line_->selectedText();
}

// As Qt's own line edit reached by Tab, but with the caret at the start: a text wider than the
// box shows its beginning, not its end. A multi-line box keeps its caret.
void TextBox::keyboardGiven()
{
    // Selects everything backwards: for hello, setSelection(5, -5) selects all five characters and
    // leaves the cursor at 0.
    if (line_)
        line_->setSelection(static_cast<int>(line_->text().size()), -static_cast<int>(line_->text().size()));
}

bool TextBox::onQtEvent(QObject* watched, QEvent* event)
{
    if (Control::onQtEvent(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        DblClick();
        // A double-click on any watched widget raises DblClick without consuming the event.
        return false;
    case QEvent::KeyPress: {
        // Keys are routed only when they reach the box itself, not a watched viewport.
        if (watched != widget())
            return false;
        const KeyOutcome outcome = routeKey(*this, *static_cast<QKeyEvent*>(event), KeyDown, KeyPress);
        // A replacement character is typed unless the box is locked; the key itself goes on only
        // when routeKey did not eat it.
        if (outcome.replacement && !locked_) {
            const QString character(QChar(outcome.replacement));
            if (multi_)
                multi_->insertPlainText(character);
            else
                line_->insert(character);
        }
        return outcome.eaten;
    }
    default:
        return false;
    }
}

}  // namespace qv::ui
