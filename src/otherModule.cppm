// The named module otherModule: the function of otherModule.h, exported. Its
// users import the declaration as the header gives it to them (a DLL's import
// side, not the export side that otherModule.cpp is built with).
module;
#undef otherModule_EXPORTS
#include "otherModule.h"
export module otherModule;
// Used by every importer, which clang-tidy does not see.
export using ::functionB; // NOLINT(misc-unused-using-decls)
