// The named module other3: the function of other3.h, exported. Its users
// import the declaration as the header gives it to them (a DLL's import side,
// not the export side that other3.cpp is built with).
module;
#undef other3_EXPORTS
#include "other3.h"
export module other3;
// Used by every importer, which clang-tidy does not see.
export using ::functionA; // NOLINT(misc-unused-using-decls)
