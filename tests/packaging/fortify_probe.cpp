// Built with the project's hardening and never run: a formatted write into a
// buffer whose size the compiler knows, with a limit it cannot see through (a
// volatile). _FORTIFY_SOURCE guards exactly this call with __snprintf_chk, which
// the hardening test looks for; the programs themselves need not contain one.
#include <cstddef>
#include <cstdio>

int main(int argc, char* argv[]) {
    char name[16];
    volatile std::size_t limit = sizeof name;
    std::snprintf(name, limit, "%s", argc > 0 ? argv[0] : "");
    return name[0] == '\0' ? 1 : 0;
}
