/*
 * Joins line and break first, so one write carries both, then clears the error flag.
 */
#include "core/base/error_line.h"

#include <cstdio>
#include <string>

namespace morvo {

void WriteErrorLine(std::string_view line) {
    std::string whole(line);
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::clearerr(stderr);
}

}  // namespace morvo
