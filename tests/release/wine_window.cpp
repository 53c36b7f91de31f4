// Waits, under Wine, until a visible window shows a text: in its title or in
// a control's. The upgrade check drives an installer's pages through X and
// reads here which page is up, since X sees only the top-level title.
//
//   wine_window.exe TEXT SECONDS
//
// Exits 0 once TEXT is shown; after SECONDS, 1, with every visible text
// listed on standard output (title first, each control's text indented).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Search {
    const char* text;
    bool found;
    bool list;
};

void look(HWND window, Search& search, const char* indent)
{
    char text[512];
    // GetWindowText does not ask another process's window: the text that
    // Windows keeps for it, which is a static's and a button's own.
    if (GetWindowTextA(window, text, sizeof text) <= 0) {
        return;
    }
    if (std::strstr(text, search.text) != nullptr) {
        search.found = true;
    }
    if (search.list) {
        std::printf("%s%s\n", indent, text);
    }
}

BOOL CALLBACK child(HWND window, LPARAM data)
{
    if (IsWindowVisible(window)) {
        look(window, *reinterpret_cast<Search*>(data), "  ");
    }
    return TRUE;
}

BOOL CALLBACK top(HWND window, LPARAM data)
{
    if (IsWindowVisible(window)) {
        look(window, *reinterpret_cast<Search*>(data), "");
        EnumChildWindows(window, child, data);
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wine_window.exe TEXT SECONDS\n");
        return 2;
    }
    Search search{argv[1], false, false};
    const DWORD limit = static_cast<DWORD>(std::atoi(argv[2])) * 1000;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < limit) {
        EnumWindows(top, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            return 0;
        }
        Sleep(100);
    }
    search.list = true;
    EnumWindows(top, reinterpret_cast<LPARAM>(&search));
    return search.found ? 0 : 1;
}
