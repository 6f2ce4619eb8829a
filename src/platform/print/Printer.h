#pragma once
// The printer of one printout, with the original printer object's meaning:
//
//   auto printer = qv::print::Printer::forReport(QStringLiteral("Tableau des parties"));
//   printer.setScaleMode(ScaleUnit::Twips);
//   printer.setFontName(QStringLiteral("Times New Roman"));
//   printer.setCurrentY(0);
//   printer.setFontSize(12);
//   printer.setCurrentX(400);
//   printer.Print(QStringLiteral("Clt  "), StaysOnLine);   // X moves past the text
//   printer.Print(QStringLiteral("Equipe"));               // X back to 0, Y one line lower
//   printer.Line(400, printer.CurrentY(), printer.Width() - 500, printer.CurrentY());
//   printer.EndDoc();
//
// Positions are in the scale's units from the top left of the printable area; a text's
// top lies at CurrentY. The job starts at the first drawing, so a printout that prints
// nothing starts none. A printer destroyed with its job unfinished abandons the job.

#include "PrintBackend.h"
#include "PrintOutcome.h"
#include "PrinterFont.h"
#include "ScaleUnit.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace qv::print {

inline constexpr bool EndsLine = true;
inline constexpr bool StaysOnLine = false;

class Printer {
public:
    // The printer a report prints on: the recording of an active RecordingScope, else the
    // system's default printer, else a PDF file in the program folder.
    [[nodiscard]] static Printer forReport(const QString& reportName);

    // The folder where PDF printouts go; the program's own folder until set.
    static void setProgramFolder(const QString& folder);
    static QString programFolder();

    // Where the last printout went: reset by every forReport, set by EndDoc.
    static PrintOutcome lastOutcome();

    explicit Printer(std::unique_ptr<PrintBackend> backend);
    Printer(Printer&&) noexcept;
    Printer& operator=(Printer&&) = delete;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer();

    ScaleUnit ScaleMode() const { return scale_; }
    void setScaleMode(ScaleUnit unit);  // the position stays where it is on the sheet

    QString FontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    void setFontSize(double points) { font_.size = points; }
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool bold) { font_.bold = bold; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool italic) { font_.italic = italic; }

    double CurrentX() const;
    void setCurrentX(double x)
    {
        advance_.reset();
        x_ = x;
    }
    double CurrentY() const { return y_; }
    void setCurrentY(double y) { y_ = y; }

    // Prints the text with its top at CurrentY. Ending the line puts X back to 0 and Y one
    // line of the current font lower; staying on it moves X past the text, trailing blanks
    // included.
    void Print(const QString& text, bool endsLine = EndsLine);
    double TextWidth(const QString& text) const;
    // The longest beginning of the text that prints within the width, in the current font:
    // a text cut at its column or its label's edge.
    QString Fitted(const QString& text, double width) const;
    double TextHeight() const;  // one line of the current font
    // A black line; the position moves to its end.
    void Line(double x1, double y1, double x2, double y2);

    // The sheet, in whole twips whatever the scale.
    std::int32_t Width() const;
    std::int32_t Height() const;
    // The printable area, in the scale's units.
    double ScaleWidth() const;
    double ScaleHeight() const;

    void NewPage();  // X and Y back to 0
    void EndDoc();   // sends the job; nothing happens when nothing was printed
    void Abort();    // abandons the job

    PrintOutcome outcome() const { return outcome_; }

private:
    enum class State {
        NotStarted,
        Printing,
        Finished
    };

    void ensureJob();
    void settleX() const;  // X moved past the text printed last on its line
    // Without measuring it: a text of characters the font itself holds (printable Latin-1) is
    // no wider than its number of characters times the widest of them.
    bool surelyFits(const QString& text, double width) const;

    std::unique_ptr<PrintBackend> backend_;
    State state_ = State::NotStarted;
    ScaleUnit scale_ = ScaleUnit::Twips;
    PrinterFont font_{QStringLiteral("Times New Roman"), 12, false, false};
    // A text printed on its line moves X past it only once X is read: the next column's X is
    // mostly set, and a printout measured thousands of texts for nothing.
    struct Advance {
        QString text;
        PrinterFont font;
    };
    mutable double x_ = 0;
    mutable std::optional<Advance> advance_;
    double y_ = 0;
    PrintOutcome outcome_;
};

}  // namespace qv::print
