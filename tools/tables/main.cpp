// Writes the two tables of outside facts that core/ includes: code page 932, and the raw offset of every time zone.

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Zones keep the standard time that they had in 2015: the lower of their winter and summer offsets.
constexpr std::time_t JANUARY_2015 = 1421280000;
constexpr std::time_t JULY_2015 = 1436918400;

// Ids that devices know and tzdata does not, each with the zone or the rule that it stands for.
constexpr const char* ALIASES = R"(
    ACT Australia/Darwin  AET Australia/Sydney  AGT America/Argentina/Buenos_Aires  ART Africa/Cairo
    AST America/Anchorage  BET America/Sao_Paulo  BST Asia/Dhaka  CAT Africa/Harare  CNT America/St_Johns
    CST America/Chicago  CTT Asia/Shanghai  EAT Africa/Addis_Ababa  ECT Europe/Paris
    IET America/Indiana/Indianapolis  IST Asia/Kolkata  JST Asia/Tokyo  MIT Pacific/Apia  NET Asia/Yerevan
    NST Pacific/Auckland  PLT Asia/Karachi  PNT America/Phoenix  PRT America/Puerto_Rico  PST America/Los_Angeles
    SST Pacific/Guadalcanal  VST Asia/Ho_Chi_Minh
    SystemV/AST4 AST4  SystemV/AST4ADT AST4  SystemV/CST6 CST6  SystemV/CST6CDT CST6  SystemV/EST5 EST5
    SystemV/EST5EDT EST5  SystemV/HST10 HST10  SystemV/MST7 MST7  SystemV/MST7MDT MST7  SystemV/PST8 PST8
    SystemV/PST8PDT PST8  SystemV/YST9 YST9  SystemV/YST9YDT YST9
    Asia/Riyadh87 LMT-3:07  Asia/Riyadh88 LMT-3:07  Asia/Riyadh89 LMT-3:07
    Mideast/Riyadh87 LMT-3:07  Mideast/Riyadh88 LMT-3:07  Mideast/Riyadh89 LMT-3:07)";

bool IsPrivateUse(char16_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; }

// The one code unit that a code stands for, or 0.
char16_t Decode(iconv_t converter, int code) {
    char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
    char* in = code > 0xFF ? bytes : bytes + 1;
    std::size_t inLeft = std::end(bytes) - in;
    unsigned char unit[2] = {};
    char* out = reinterpret_cast<char*>(unit);
    std::size_t outLeft = sizeof(unit);
    return iconv(converter, &in, &inLeft, &out, &outLeft) == 0 ? static_cast<char16_t>(unit[0] << 8 | unit[1]) : 0;
}

bool WriteCodePage(const char* path) {
    const iconv_t converter = iconv_open("UTF-16BE", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    std::ofstream out(path);
    for (int code = 1; code <= 0xFFFF; code++) {
        const char16_t unit = Decode(converter, code);
        if (unit != 0 && code != 0x80 && !IsPrivateUse(unit)) out << '{' << code << ", " << int{unit} << "},\n";
    }
    iconv_close(converter);
    return out.flush().good();
}

long RawOffsetOf(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
    const long winter = std::localtime(&JANUARY_2015)->tm_gmtoff;
    return std::min(winter, std::localtime(&JULY_2015)->tm_gmtoff);
}

bool WriteZones(const char* path) {
    std::map<std::string, std::string> zones;
    std::ifstream database("/usr/share/zoneinfo/tzdata.zi");
    for (std::string line; std::getline(database, line);) {
        std::string kind, name, link;
        std::istringstream(line) >> kind >> name >> link;
        if (kind == "Z") zones[name] = name;
        if (kind == "L") zones[link] = name;
    }
    if (zones.empty()) return false;
    std::istringstream aliases(ALIASES);
    for (std::string id, zone; aliases >> id >> zone;) zones[id] = zone;

    std::ofstream out(path);
    for (const auto& [id, zone] : zones) out << "{u\"" << id << "\", " << RawOffsetOf(zone) << "},\n";
    return out.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && WriteCodePage(argv[1]) && WriteZones(argv[2])) return EXIT_SUCCESS;
    std::fputs("make-tables CODE_PAGE_FILE ZONE_FILE: needs iconv's CP932 and the package tzdata\n", stderr);
    return EXIT_FAILURE;
}
