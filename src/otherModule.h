#ifndef OTHER_MODULE_H
#define OTHER_MODULE_H

// OTHERMODULE_EXPORT marks the module's interface. A build of otherModule as
// a shared library defines OTHERMODULE_SHARED for itself and its users, and
// otherModule_EXPORTS for itself; any other build, a plain compile by hand
// included, needs neither.
#ifndef OTHERMODULE_SHARED
#define OTHERMODULE_EXPORT
#elif defined(_WIN32) && defined(otherModule_EXPORTS)
#define OTHERMODULE_EXPORT __declspec(dllexport)
#elif defined(_WIN32)
#define OTHERMODULE_EXPORT __declspec(dllimport)
#else
#define OTHERMODULE_EXPORT __attribute__((visibility("default")))
#endif

// Writes "other module <a> " and a newline to standard output, with a in
// signed decimal.
OTHERMODULE_EXPORT void functionB(int a);

#endif
