#pragma once
// The tournament window's save refusals in the order its checks run, on 15/06/2030 with the
// installed disciplines (codes 1 to 3): the rule's test checks the refusal of each, the
// window's test what the window says and where the keyboard goes.

#include "tournaments/rules/TournamentRules.h"

#include <QDate>

namespace qv::tournaments {

inline QDate saveRefusalToday() { return QDate(2030, 6, 15); }

struct SaveRefusalCase {
    TournamentBoxes boxes;  // date, games, discipline, pitches
    SaveRefusal expected;
};

inline const SaveRefusalCase saveRefusalCases[] = {
    {{"", "", "", ""}, SaveRefusal::UnreadableDate},
    {{"31/02/2030", "3", "1 - D", ""}, SaveRefusal::UnreadableDate},
    {{"32/06/2030", "3", "1 - D", ""}, SaveRefusal::UnreadableDate},
    {{"15/06/2030", "", "1 - D", ""}, SaveRefusal::NoGames},
    {{"15/06/2030", "0", "1 - D", ""}, SaveRefusal::NoGames},
    {{"15/06/2030", "abc", "1 - D", ""}, SaveRefusal::NoGames},
    {{"15/06/2030", "-2", "1 - D", ""}, SaveRefusal::NoGames},
    {{"15/06/2030", "70000", "1 - D", ""}, SaveRefusal::GamesOutOfRange},
    {{"15/06/2030", "-70000", "1 - D", ""}, SaveRefusal::GamesOutOfRange},
    {{"15/06/2030", "32767.5", "1 - D", ""}, SaveRefusal::GamesOutOfRange},
    {{"15/06/2030", "99999999999", "1 - D", ""}, SaveRefusal::GamesOutOfRange},
    {{"14/06/2030", "70000", "1 - D", ""}, SaveRefusal::GamesOutOfRange},
    {{"14/06/2030", "3", "1 - D", ""}, SaveRefusal::DateBeforeToday},
    {{"14/06/2030", "0", "", ""}, SaveRefusal::NoGames},
    {{"15/06/2030", "3x", "", ""}, SaveRefusal::NoDisciplineCode},
    {{"15/06/2030", "3", "Doublette", ""}, SaveRefusal::NoDisciplineCode},
    {{"15/06/2030", "3", "9 - X", ""}, SaveRefusal::UnknownDiscipline},
    {{"15/06/2030", "3", "9 - X", "-5"}, SaveRefusal::UnknownDiscipline},
    {{"15/06/2030", "3", "1 - D", "-5"}, SaveRefusal::PitchesOutOfRange},
    {{"15/06/2030", "3", "1 - D", "32768"}, SaveRefusal::PitchesOutOfRange},
    {{"15/06/2030", "3", "1 - D", "32767"}, SaveRefusal::None},
    {{"15/06/2030", "3", "1 - D", "neuf"}, SaveRefusal::None},
    {{"15/06/2030", "3x", "1 - D", ""}, SaveRefusal::None},
    {{"01/01/2031", "1", "1 - D", ""}, SaveRefusal::None},
};

}  // namespace qv::tournaments
