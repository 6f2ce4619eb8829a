/*
 * Reads the name's numeric value with vb::Val. "12" counts as anonymous, while "0000" or a name
 * beginning with a letter gives 0 and does not count, unlike the SQL condition.
 */
#include "AnonymousPlayer.h"

#include "platform/vb/Numbers.h"

namespace qv::common {

bool isAnonymousPlayerName(const QString& nom) { return vb::Val(nom) != 0; }

}  // namespace qv::common
