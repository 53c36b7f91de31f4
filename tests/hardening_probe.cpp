// A function with a local array, built with the program's flags: where the
// stack protector is on, it guards the array, and where _FORTIFY_SOURCE is,
// the write of a size known only at run time into it is checked. Only its
// object is examined.

#include <cstddef>
#include <cstdio>

// cppcheck-suppress unusedFunction
int hardeningProbe(const char* text, std::size_t size)
{
    char copy[64];
    return std::snprintf(copy, size, "%s", text);
}
