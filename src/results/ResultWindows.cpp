#include "ResultWindows.h"

namespace qv::results {

void registerResultWindows()
{
}

}  // namespace qv::results
