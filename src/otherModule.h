#ifndef OTHER_MODULE_H
#define OTHER_MODULE_H

#include "otherModule_export.h"

// Writes "other module <a> " and a newline to standard output, with a in
// signed decimal.
OTHERMODULE_EXPORT void functionB(int a);

#endif
