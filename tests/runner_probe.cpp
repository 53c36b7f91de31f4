// What a runner (the build's emulator: Wine, qemu-user, the WASI runner, or
// none) gives the program that it runs: each argument, the variable
// HELLO_RUNNER_PROBE and how many bytes standard input holds, one a line,
// each byte outside printable ASCII (and the backslash) as \xHH. The cases
// that run hello with arguments, an environment or an input prove something
// only where this shows that the runner delivers them (runner_check.sh).
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

void show(const char* label, const char* text)
{
    std::printf("%s ", label);
    for (const char* at = text; *at != '\0'; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte > ' ' && byte < 0x7f && byte != '\\') {
            std::putchar(byte);
        } else {
            std::printf("\\x%02x", static_cast<unsigned int>(byte));
        }
    }
    std::putchar('\n');
}

} // namespace

int main(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        show("argument", argv[index]);
    }
    const char* value = std::getenv("HELLO_RUNNER_PROBE");
    show("environment", value != nullptr ? value : "(unset)");
    std::size_t count = 0;
    while (std::getchar() != EOF) {
        ++count;
    }
    std::printf("input %zu\n", count);
    return EXIT_SUCCESS;
}
