#pragma once
// The language's icon as a button picture or a window icon. A file that cannot be read is
// reported once (per file, for the whole run) and the control goes on without the picture.

#include <QString>

namespace qv::ui {
class Form;
class PictureButton;
}  // namespace qv::ui

namespace qv::common {

void loadButtonPicture(ui::PictureButton& button, const QString& file);
void loadWindowIcon(ui::Form& window, const QString& file);

}  // namespace qv::common
