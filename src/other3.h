#ifndef OTHER3_H
#define OTHER3_H

#include "other3_export.h"

// Writes "third function third module " and a newline to standard output.
OTHER3_EXPORT void functionA();

#endif
