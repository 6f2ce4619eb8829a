/*
 * Builds the text of an import file from the engine's own plan: nbj numbered entries, none
 * flagged, are planned with a random source seeded with 1, so the same arguments give the same
 * text from run to run. Each game becomes one line with team 1's codes, then team 2's, then its
 * pitch, and after a round's games its byes, if any, become one more line.
 */
#include "StoredDrawText.h"

#include "draws/engine/DrawPlan.h"

#include <algorithm>

namespace qv::test {

namespace {

// Writes nbj and then the eight other values, ';'-separated and CRLF-ended: line(12, 2, {3, 4, 1,
// 2, 0, 0}, 1) gives "12;2;3;4;1;2;0;0;1\r\n".
std::string line(int nbj, int tour, const std::array<int, 6>& codes, int t)
{
    std::string text = std::to_string(nbj);
    for (const int value : {tour, codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], t}) {
        text += ';';
        text += std::to_string(value);
    }
    return text + "\r\n";
}

}  // namespace

std::string storedDrawText(int nbj, int nbparequipe, int nbparties, int nbterrains)
{
    draws::DrawInput input;
    for (int i = 1; i <= nbj; ++i)
        input.entries.push_back({i, false});
    input.nbparequipe = nbparequipe;
    input.nbparties = nbparties;
    input.nbterrains = nbterrains;
    draws::SeededRandomSource random(1);  // the rounds are in draw codes: whoever holds them
    const draws::DrawPlan plan = draws::planDraw(input, random);
    const auto n = static_cast<std::size_t>(nbparequipe);
    std::string text;
    for (const draws::DrawnRound& round : plan.rounds) {
        for (const draws::Game& game : round.rencontres) {
            std::array<int, 6> codes{};
            // Only the first nbparequipe codes of each team are copied: with 2 per team the codes
            // read {a, b, c, d, 0, 0}, and the unused slots stay 0.
            std::copy_n(game.team1.begin(), n, codes.begin());
            std::copy_n(game.team2.begin(), n, codes.begin() + static_cast<std::ptrdiff_t>(n));
            text += line(nbj, round.tour, codes, game.terrain);
        }
        if (!round.exempts.empty()) {
            std::array<int, 6> codes{};
            // The byes start at J2, with J1 and the pitch left at 0.
            std::copy(round.exempts.begin(), round.exempts.end(), codes.begin() + 1);
            text += line(nbj, round.tour, codes, 0);
        }
    }
    return text;
}

}  // namespace qv::test
