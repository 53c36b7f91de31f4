#ifndef OTHER3_H
#define OTHER3_H

// OTHER3_EXPORT marks the module's interface. A build of other3 as a shared
// library defines OTHER3_SHARED for itself and its users, and other3_EXPORTS
// for itself; any other build, a plain compile by hand included, needs neither.
#ifndef OTHER3_SHARED
#define OTHER3_EXPORT
#elif defined(_WIN32) && defined(other3_EXPORTS)
#define OTHER3_EXPORT __declspec(dllexport)
#elif defined(_WIN32)
#define OTHER3_EXPORT __declspec(dllimport)
#else
#define OTHER3_EXPORT __attribute__((visibility("default")))
#endif

// Writes "third function third module " and a newline to standard output.
OTHER3_EXPORT void functionA();

#endif
