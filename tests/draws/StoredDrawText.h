#pragma once
// Stored draws of our own for tests and benches: the text of an import file whose rounds are
// the mêlée rounds of the engine, with their games, pitches and byes.

#include <string>

namespace qv::test {

// Lines `njoueurs;notour;J1;J2;J3;J4;J5;J6;t` for rounds 1 to nbparties, CRLF-ended; a byes row
// after each round's games when players are left over.
std::string storedDrawText(int nbj, int nbparequipe, int nbparties, int nbterrains = 0);

}  // namespace qv::test
