#pragma once
// A text box. MaxLength limits what the user types or pastes, never what code sets: a
// longer text set by code stays whole. Change fires on every real change of the text, by
// the user or by code. Locked boxes take the focus and double-clicks but no typing; a
// locked one-line box is no Tab stop.
// A multi-line box (MultiLine(true), at design) wraps and keeps line breaks.

#include "platform/ui/Control.h"

class QLineEdit;
class QTextEdit;

namespace qv::ui {

class TextBox : public Control {
public:
    TextBox(Form* form, const QString& name, Control* container = nullptr);
    TextBox(Form* form, const QString& name, int index, Control* container = nullptr);
    ~TextBox() override;

    QString Text() const;
    void Text(const QString& text);
    int MaxLength() const { return maxLength_; }
    void MaxLength(int length);  // 0: no limit
    bool Locked() const { return locked_; }
    void Locked(bool locked);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);   // vbLeftJustify, vbRightJustify, vbCenter
    void MultiLine(bool multiLine);  // design only
    void BorderStyle(int style);     // vbBSNone or vbFixedSingle (the default)
    bool MultiLine() const { return multi_ != nullptr; }

    int SelStart() const;
    void SelStart(int start);
    int SelLength() const;
    void SelLength(int length);
    QString SelText() const;

    Event<> Change;
    Event<> DblClick;
    Event<int&, int> KeyDown;  // KeyCode, Shift
    Event<int&> KeyPress;      // KeyAscii

    bool takesFocus() const override { return true; }

protected:
    bool onQtEvent(QObject* watched, QEvent* event) override;
    void keyboardGiven() override;
    // A locked line shows neither caret nor selection: Tab passes it.
    bool isTabStop() const override { return !locked_ || multi_; }

private:
    void build();
    void applyAlignment();
    void typed();

    QLineEdit* line_ = nullptr;
    QTextEdit* multi_ = nullptr;
    int maxLength_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
    bool settingText_ = false;
    QString committed_;  // the one-line box's text before the edit being validated
};

}  // namespace qv::ui
