/*
 * Text helpers with 1-based positions that give an empty text instead of failing on short input or
 * non-positive lengths. Trimming removes only the space character. Padding builds its fill through
 * String, which turns a negative count into an empty fill.
 */
#include "Texts.h"

#include <algorithm>

namespace qv::vb {

namespace {

const QChar blank = QLatin1Char(' ');

qsizetype leadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == blank)
        ++i;
    return i;
}

qsizetype trailingBlanks(const QString& text)
{
    qsizetype i = 0;
    // For a text made only of spaces the count equals the size, so RTrim gives the empty text.
    while (i < text.size() && text[text.size() - 1 - i] == blank)
        ++i;
    return i;
}

}  // namespace

QString LTrim(const QString& text) { return text.mid(leadingBlanks(text)); }

QString RTrim(const QString& text) { return text.left(text.size() - trailingBlanks(text)); }

QString Trim(const QString& text) { return LTrim(RTrim(text)); }

QString Left(const QString& text, int length) { return length <= 0 ? QString() : text.left(length); }

QString Right(const QString& text, int length) { return length <= 0 ? QString() : text.right(length); }

QString Mid(const QString& text, int start, int length)
{
    // A start below 1 counts as 1: Mid("abc", 0, 2) gives "ab".
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size() || length == 0)
        return QString();
    // A negative length becomes -1, which QString::mid reads as "to the end".
    return text.mid(from, length < 0 ? -1 : length);
}

QString Space(int count) { return String(count, blank); }

// A negative count is clamped to 0, giving the empty text.
QString String(int count, QChar character) { return QString(std::max(count, 0), character); }

QString PadLeft(const QString& text, int width, QChar fill)
{
    // PadLeft("7", 3, '0') gives "007"; a text already at or over width gets an empty fill and is
    // returned whole.
    return String(width - static_cast<int>(text.size()), fill) + text;
}

QString PadRight(const QString& text, int width, QChar fill)
{
    return text + String(width - static_cast<int>(text.size()), fill);
}

}  // namespace qv::vb
