#pragma once
// The import files of the stored draws ("melee_2.csv", "melee_3.csv"): one stored row a line,
// `njoueurs;notour;J1;J2;J3;J4;J5;J6;t`, each a whole number; later fields are ignored.

#include "draws/engine/StoredRounds.h"
#include "draws/engine/StoredRow.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv::draws {

// A stored row with the number of the file's line it was read from (from 1).
struct StoredLine {
    int number = 0;
    StoredRow row;
};

// Why a line is not a stored row.
enum class UnreadableLine {
    NotARow,          // fewer than nine fields, or a field that is not a whole number
    Empty,            // nothing but blanks
    NumberOutOfRange  // a whole number no stored column holds (16 bits)
};

// Why an import file is refused; nothing of it is then imported.
struct StoredFileRefusal {
    int line = 0;  // the line refused; 0: the file may be imported
    // What no draw could use on that line (the round starting there, for a missing code);
    // None: the line is not a stored row at all, for the reason `unreadable` gives.
    StoredRoundFault::Kind fault = StoredRoundFault::Kind::None;
    int code = 0;  // the code at fault
    int tour = 0;  // the round of the line
    UnreadableLine unreadable = UnreadableLine::NotARow;
    std::string number;  // NumberOutOfRange: the number as written

    bool refused() const { return line != 0; }

    static StoredFileRefusal roundFault(int line, StoredRoundFault::Kind fault, int code, int tour);
    static StoredFileRefusal badLine(int line, UnreadableLine why, std::string number = {});
};

// An import file for nbj entries, taken a line at a time as it is read, so that only the
// lines for nbj stay in memory. A group of consecutive lines for nbj with the same second
// field, as written ("1" and "01" differ), replaces its round: the last group of a round wins;
// lines for other numbers of entries do not break a group and are not kept.
class StoredDrawImport {
public:
    explicit StoredDrawImport(int nbj) : nbj_(nbj) {}

    // The file's next line, with or without its end of line. Every line must be a stored row
    // (an empty line, fewer than nine fields, or one that is not a whole number of 16 bits,
    // makes the file bad): false once one is not, and no line need follow.
    bool take(std::string_view line);

    // After the last line: the first line that is not a stored row, or else the first fault
    // of the kept rounds, each checked as the draw checks it (checkStoredRound, teams of
    // nbparequipe).
    StoredFileRefusal refusal(int nbparequipe) const;

    // What the import leaves in the table for nbj entries, by round; rounds absent from the
    // file are not here and stay as stored.
    const std::map<int, std::vector<StoredLine>>& rounds() const { return rounds_; }

private:
    int nbj_;
    int lineCount_ = 0;
    StoredFileRefusal badLine_;
    bool inGroup_ = false;
    std::string groupKey_;
    std::map<int, std::vector<StoredLine>> rounds_;
};

}  // namespace qv::draws
