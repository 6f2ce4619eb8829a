#pragma once
// The import files of the stored draws ("melee_2.csv", "melee_3.csv"): one stored row a line,
// `njoueurs;notour;J1;J2;J3;J4;J5;J6;t`, each a whole number; later fields are ignored.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv::draws {

// A row of `melee2` or `melee3`, its columns in their stored order.
struct StoredRow {
    int njoueurs = 0;
    int notour = 0;
    std::array<int, 6> J{};  // J1 to J6: draw codes; a row whose J1 is 0 lists byes from J2 on
    int t = 0;               // the pitch
    bool operator==(const StoredRow&) const = default;
};

struct StoredFileLine {
    int number = 0;         // the line's number in the file, from 1
    std::string roundText;  // the second field as written: it tells one group of lines from the next
    StoredRow row;
};

struct StoredDrawFile {
    std::vector<StoredFileLine> lines;  // blank lines left out
    int badLine = 0;                    // the first line that is not a stored row; 0 when every line is one

    bool ok() const { return badLine == 0; }
};

// The whole text is checked: a line with fewer than nine fields, or one of them not a whole
// number of 16 bits, makes the file bad and no line is kept.
StoredDrawFile parseStoredDrawFile(std::string_view text);

// What an import leaves in the table for `nbj` entries, round by round: a group of consecutive
// lines (lines for other numbers of entries do not break it) replaces its round, so the last
// group of a round wins. Rounds absent from the file are not in the result and stay as stored.
std::map<int, std::vector<StoredRow>> storedRoundsToImport(const StoredDrawFile& file, int nbj);

}  // namespace qv::draws
