#pragma once
// Whether a draw can be made, decided from the counts before anything is written.

#include "draws/engine/DrawInput.h"
#include "draws/engine/DrawSizes.h"

namespace qv::draws {

enum class Refusal {
    None,
    NoEntries,              // nothing to draw; nothing is asked
    BadTeamSize,            // players per team outside 1 to 3, not 1 for formed teams, not 2 or 3 for super mêlée
    NoGame,                 // fewer entries than two teams
    TooManyPointersOut,     // super mêlée whose byes would need more pointers than there are
    TooManyShootersOut,     // super mêlée whose byes would need more shooters than there are
    StoredRoundMissing,     // a round of the stored draw has no row
    StoredRoundBroken,      // a round of the stored draw does not place every entry once
    LeftoversWithoutPlace,  // teams of varying size that would leave a player out or a side short
};

enum class Unsupported {
    None,
    UnknownStyle,
};

// A draw allowed by the counts that turns out impossible while it is computed.
enum class Failure {
    None,
    NoByeForShooter,  // super mêlée: no shooter left to sit out in place of a leftover shooter
    NoByeForPointer,  // the same for a pointer
};

struct DrawVerdict {
    enum class Kind {
        Ok,
        Refused,
        NotSupported,
        Failed
    };
    Kind kind = Kind::Ok;
    Refusal refusal = Refusal::None;
    Unsupported unsupported = Unsupported::None;
    int tour = 0;  // the stored round refused
    Failure failure = Failure::None;

    bool ok() const { return kind == Kind::Ok; }
    bool operator==(const DrawVerdict&) const = default;

    static DrawVerdict accepted() { return {}; }
    static DrawVerdict refused(Refusal why, int tour = 0) { return {Kind::Refused, why, Unsupported::None, tour}; }
    static DrawVerdict notSupported(Unsupported what) { return {Kind::NotSupported, Refusal::None, what}; }
    static DrawVerdict failed(Failure why) { return {Kind::Failed, Refusal::None, Unsupported::None, 0, why}; }
};

DrawSizes drawSizes(const DrawInput& input);

// Refusals first, in the order the driver meets them, then the styles not built yet.
DrawVerdict checkDraw(const DrawInput& input);

}  // namespace qv::draws
