#pragma once
// Two checks that were never written out: the main window may always open the tournament and
// entry windows, and the hidden draw check always answers "KO".

namespace qv::common {

constexpr bool concoursok() { return true; }
constexpr bool ctrltirage() { return false; }

}  // namespace qv::common
