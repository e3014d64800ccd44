// Writes the table of code page 932 that core/ includes, from the system's iconv.

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

bool IsPrivateUse(char16_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; }

// The one code unit that a code stands for, or 0.
char16_t Decode(iconv_t converter, int code) {
    char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
    // A code up to 0xFF is a single byte, so the zero high byte is skipped; 0x8140 goes in as
    // 0x81, 0x40.
    char* in = code > 0xFF ? bytes : bytes + 1;
    std::size_t inLeft = std::end(bytes) - in;
    unsigned char unit[2] = {};
    char* out = reinterpret_cast<char*>(unit);
    std::size_t outLeft = sizeof(unit);
    // Zero from iconv means a complete, reversible conversion. Errors, a lone lead byte and output
    // that does not fit two bytes all give 0. Bytes 0x30, 0x00 join to 0x3000.
    return iconv(converter, &in, &inLeft, &out, &outLeft) == 0 ? static_cast<char16_t>(unit[0] << 8 | unit[1]) : 0;
}

bool WriteCodePage(const char* path) {
    const iconv_t converter = iconv_open("UTF-16BE", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    std::ofstream out(path);
    // Starts at 1 because a unit of 0 marks a code without a character.
    for (int code = 1; code <= 0xFFFF; code++) {
        const char16_t unit = Decode(converter, code);
        if (unit != 0 && code != 0x80 && !IsPrivateUse(unit)) out << '{' << code << ", " << int{unit} << "},\n";
    }
    iconv_close(converter);
    // Flushing first brings out late write errors; a file that failed to open also ends up false
    // here.
    return out.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && WriteCodePage(argv[1])) return EXIT_SUCCESS;
    std::fputs("make-tables CODE_PAGE_FILE: needs iconv's CP932\n", stderr);
    return EXIT_FAILURE;
}
