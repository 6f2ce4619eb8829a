#pragma once
// Buttons. Both take the focus when clicked, so the LostFocus of the control that had it
// runs first; when that LostFocus shows a message box or an input box, the click is dropped.
// A button made to leave the keyboard where it is (clickLeavesKeyboard) runs no LostFocus;
// reached by Tab and pressed there, it gives the keyboard to its home box.
// The button that has the keyboard is pressed by Enter as by Space.
// A picture button shows a picture from a file (and its caption, when it has one, below).

#include "platform/ui/Control.h"

class QPushButton;
class QToolButton;

namespace qv::ui {

class CommandButton : public Control {
public:
    CommandButton(Form* form, const QString& name, Control* container = nullptr);
    CommandButton(Form* form, const QString& name, int index, Control* container = nullptr);

    QString Caption() const;
    void Caption(const QString& caption);

    Event<> Click;

    bool takesFocus() const override { return true; }

protected:
    bool clickable() const override { return true; }
    bool onQtEvent(QObject* watched, QEvent* event) override;

private:
    QPushButton* button_;
};

class PictureButton : public Control {
public:
    PictureButton(Form* form, const QString& name, Control* container = nullptr);
    PictureButton(Form* form, const QString& name, int index, Control* container = nullptr);

    QString Caption() const;
    void Caption(const QString& caption);
    bool Picture(const QString& file);  // false when the file cannot be read (no picture then)

    Event<> Click;

    bool takesFocus() const override { return true; }

protected:
    bool clickable() const override { return true; }
    bool onQtEvent(QObject* watched, QEvent* event) override;
    void geometryApplied() override;

private:
    QToolButton* button_;
};

}  // namespace qv::ui
