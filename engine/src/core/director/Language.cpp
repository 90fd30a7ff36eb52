#include <cstdlib>
#include <cstring>

#include "engine/Director.h"

namespace vx {

int Director::languageFromEnvironment() {
    // The first variable that is set decides, in the order gettext reads them.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::strncmp(value, "zh", 2) == 0 ? 1 : 0;
    }
    return 0;
}

}  // namespace vx
