#pragma once
// What one printout printed, as the recording backend saw it. Positions are in the
// units the printout used at that moment (`unit`), pages are numbered from 1.

#include "PrinterFont.h"
#include "ScaleUnit.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace qv::print {

struct RecordedText {
    int page = 0;
    double x = 0;
    double y = 0;  // the top of the text's line
    ScaleUnit unit = ScaleUnit::Twips;
    QString text;
    PrinterFont font;
    bool endsLine = true;

    // Where the text ends, in its unit, with the recording's metric: what a test checks
    // against the edge of the column or label the text must stay in.
    double right() const;
};

// The recording's metric: every character is half a point size wide (points x 10 twips).
double recordedWidthTwips(const QString& text, const PrinterFont& font);

struct RecordedLine {
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ScaleUnit unit = ScaleUnit::Twips;
};

struct PrintRecord {
    QString reportName;
    bool started = false;  // the job began (something was drawn)
    bool ended = false;    // EndDoc sent it
    bool aborted = false;
    int pages = 0;
    std::vector<RecordedText> texts;  // in printing order; empty texts are not kept
    std::vector<RecordedLine> lines;

    QStringList textsOn(int page) const;
    std::vector<RecordedText> textItemsOn(int page) const;
    std::vector<RecordedLine> linesOn(int page) const;
    std::optional<RecordedText> find(const QString& text) const;  // the first one printed
    std::vector<RecordedText> findAll(const QString& text) const;

    // Everything, one item a line, for a test's failure message.
    std::string dump() const;
};

}  // namespace qv::print
