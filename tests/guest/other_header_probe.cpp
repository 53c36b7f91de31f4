// Included by a target that links otherModule only: other3's header must not
// be found.

#include "other3.h"
