#include "core/frames/NumberedName.h"

#include <cstring>

namespace vx {

bool isNumberedNameFormat(const char* format) {
    if (!format) return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (!*p || !std::strchr("diouxX", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace vx
