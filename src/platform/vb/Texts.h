#pragma once
// Text helpers with the meaning the windows expect: 1-based positions, never an error on a
// text shorter than asked (a negative or zero length gives the empty text).

#include <QString>

namespace qv::vb {

QString Trim(const QString& text);  // removes leading and trailing spaces (only " ")
QString LTrim(const QString& text);
QString RTrim(const QString& text);

QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
QString Mid(const QString& text, int start, int length = -1);  // start 1-based; a negative length: to the end

QString Space(int count);
QString String(int count, QChar character);

// Pads to at least width characters; a longer text is returned whole.
QString PadLeft(const QString& text, int width, QChar fill = QLatin1Char(' '));
QString PadRight(const QString& text, int width, QChar fill = QLatin1Char(' '));

}  // namespace qv::vb
