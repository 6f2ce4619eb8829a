#pragma once
// A label: a caption of one or more lines (CR LF breaks a line), aligned left, right or
// centred, opaque (BackColor) or transparent. Long lines wrap at the label's width when the
// label is tall enough for two lines (inside a word when blanks alone need more lines than it
// holds); a one-line label clips at its right edge instead of spilling half a line onto the
// control below, showing the beginning of a text too long.

#include "platform/ui/Control.h"

class QLabel;

namespace qv::ui {

class Label : public Control {
public:
    Label(Form* form, const QString& name, Control* container = nullptr);
    Label(Form* form, const QString& name, int index, Control* container = nullptr);

    QString Caption() const { return caption_; }
    void Caption(const QString& caption);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);  // vbLeftJustify, vbRightJustify, vbCenter
    int BackStyle() const { return backStyle_; }
    void BackStyle(int style);  // vbTransparent, vbOpaque
    // The text's last line at the bottom edge: a text shorter than the room stays beside the
    // control under the label.
    void BottomAligned(bool bottom);

    Event<> Click;
    Event<> DblClick;

protected:
    bool onQtEvent(QObject* watched, QEvent* event) override;
    void geometryApplied() override;
    void applyFont() override;

private:
    void placeText();

    QLabel* label_;
    QString caption_;
    int alignment_ = 0;
    int backStyle_ = 1;
    bool bottomAligned_ = false;
};

}  // namespace qv::ui
