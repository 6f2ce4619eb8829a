#pragma once
// A short notice under a window, for news that needs no answer (where a printout went): the
// window grows by a strip that holds it, so that it covers no control; a click goes through
// it; it neither takes the focus nor activates anything, and no box waits for the user. It
// goes by itself after a while, or when another replaces it.
//
//   ui::ShowNotice(*this, printing::imprinscrits(cells()).statusText());

#include <QString>

namespace qv::ui {

class Form;

// Nothing for an empty text.
void ShowNotice(Form& window, const QString& text);

// Takes the window's notice away now: its news is of what the window no longer shows.
void HideNotice(Form& window);

// The notice the window shows now, or "".
QString NoticeText(const Form& window);

}  // namespace qv::ui
