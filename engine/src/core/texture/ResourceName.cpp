/*
 * Reduces resource names to one spelling, so that they can serve as cache keys, and splits off
 * their folder.
 */
#include "core/texture/ResourceName.h"

namespace vx {

// "UI//./a.png" becomes "UI/a.png". A name with an embedded NUL is refused too, as C file
// functions would cut it short there.
std::string normalizedResourceName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return {};
    std::string out;
    out.reserve(name.size());
    std::size_t start = 0;
    // `<=` also visits the empty part after a trailing slash, which is then skipped: "UI/" gives
    // "UI".
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string_view part(name.data() + start, end - start);
        if (part == "..") return {};
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out.append(part);
        }
        start = end + 1;
    }
    return out;
}

std::string resourceFolder(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace vx
