#include "core/frames/NumberedName.h"

#include <cstring>

namespace vx {

namespace {

// A width or precision of a few digits: longer ones only overflow the printer (snprintf fails).
bool skipShortNumber(const char*& p) {
    const char* start = p;
    while (*p >= '0' && *p <= '9') ++p;
    return p - start <= 3;
}

}  // namespace

bool isNumberedNameFormat(const char* format) {
    if (!format) return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        if (!skipShortNumber(p)) return false;
        if (*p == '.') {
            ++p;
            if (!skipShortNumber(p)) return false;
        }
        if (!*p || !std::strchr("diouxX", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace vx
