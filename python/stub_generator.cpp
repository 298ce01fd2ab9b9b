// Writes velmora.pyi, the module's type stubs, from the quantities' and units'
// tables: velmora_stub_generator OUTPUT
#include <cstdio>
#include <string>

#include "python/api_texts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: velmora_stub_generator OUTPUT\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string text = velmora::python::StubText();
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
