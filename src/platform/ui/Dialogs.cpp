/*
 * Turns MsgBox and InputBox calls into modal Qt boxes through a swappable Dialogs service, which
 * by default is the Qt-backed one defined here. Each public call counts the box, replaces an empty
 * title with the program title, passes the call to the current service and then tells the focus
 * model that the box closed. The Qt boxes are parented to the active form, or to its owner when
 * that form does not take the keyboard. They are also widened so the title fits in the title bar.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>

namespace qv::ui {

namespace {

// Each CR LF becomes a lone LF, so "a\r\nb" shows as two lines.
QString displayed(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// The box belongs to the active window; one that never takes the keyboard could not take it
// back after the box, so its owner has the box.
QWidget* boxParent()
{
    Form* window = forms().ActiveForm();
    if (window && !window->takesKeyboard())
        window = window->owner();
    return window ? window->widget() : nullptr;
}

class QtDialogs final : public Dialogs {
public:
    // The style is split into button bits and icon bits. An unrecognised icon value shows no icon,
    // and an unrecognised button value falls back to OK alone. Pressing Escape gives the escape
    // button's answer: vbNo for Yes/No, vbCancel for the two sets with Cancel, and vbOK for OK
    // alone.
    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        QMessageBox box(boxParent());
        box.setWindowTitle(title);
        box.setText(displayed(prompt));
        box.setTextFormat(Qt::PlainText);
        switch (iconOf(style)) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        switch (buttonsOf(style)) {
        case vbYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case vbYesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case vbOKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        }
        // The spacer spans every column of a new last row, so the box cannot be narrower than
        // titleBarWidth(title) pixels.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        switch (box.exec()) {
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        case QMessageBox::Ok:
            return vbOK;
        default:
            return vbCancel;
        }
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        QInputDialog box(boxParent());
        box.setWindowTitle(title);
        box.setLabelText(displayed(prompt));
        box.setTextValue(defaultText);
        // The dialog's layout sets its own minimum: widen its text line instead.
        if (auto* line = box.findChild<QLineEdit*>())
            line->setMinimumWidth(titleBarWidth(title) - 2 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
        // Cancel or Escape gives an empty string, which looks the same as an accepted empty entry.
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }
};

QtDialogs qtDialogs;
Dialogs* current = &qtDialogs;
std::uint64_t shown = 0;

QString resolvedTitle(const QString& title) { return title.isEmpty() ? programTitle() : title; }

}  // namespace

// Example: a title 100 pixels wide in the bold application font gives 100*3/2+150 = 300 pixels.
int titleBarWidth(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) * 3 / 2 + 150;
}

void widenForTitle(Form& window, double designWidth)
{
    window.Width(std::max(designWidth, twipsX(titleBarWidth(window.Caption()))));
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    // The count goes up before the box runs, so code reached from inside the box's event loop
    // already sees the new count.
    ++shown;
    const int answer = current->msgBox(prompt, style, resolvedTitle(title));
    focusModel().boxClosed();
    return answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    ++shown;
    QString answer = current->inputBox(prompt, resolvedTitle(title), defaultText);
    focusModel().boxClosed();
    return answer;
}

// Returns nullptr when the built-in Qt service was in place, so passing the result back restores
// the previous service in either case.
Dialogs* setDialogs(Dialogs* dialogs)
{
    Dialogs* previous = current == &qtDialogs ? nullptr : current;
    current = dialogs ? dialogs : &qtDialogs;
    return previous;
}

std::uint64_t boxesShown() { return shown; }

}  // namespace qv::ui
