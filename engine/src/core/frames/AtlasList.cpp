/*
 * Reads an atlas description, an XML property list, into a texture name and a list of frames. The
 * file is parsed whole, then one dictionary walker serves the top level, the frames dictionary and
 * each frame, handing every key and value to a callback that checks and stores them. Checks that
 * compare several values of a frame wait until its dictionary has been walked, since keys may come
 * in any order. The first problem stops everything, and the caller's list is replaced only when
 * the whole file has passed.
 */
#include "core/frames/AtlasList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "engine/Resources.h"

namespace vx {

namespace {

using tinyxml2::XMLElement;

// A null element matches no name, so callers can test an element that may be missing without a
// check of their own.
bool isNamed(const XMLElement* e, const char* name) {
    return e && std::string_view(e->Name()) == name;
}

// GetText() gives null for an element without leading text, such as an empty one; that becomes an
// empty string here.
std::string textOf(const XMLElement* e) {
    const char* t = e->GetText();
    return t ? t : "";
}

// Accepts one decimal integer with optional white space around it, and leaves `out` alone on
// failure. Blank text, "12px" and "1 2" are all refused.
bool parseInteger(const std::string& text, int& out) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    if (!*begin) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Where long is wider than int, a value such as 3000000000 converts without an error and is
    // caught only by the int limits.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// Walks a <dict>: calls visit(key, value) for each <key> and the element after it.
template <class Visit>
bool forEachEntry(const XMLElement* dict, std::string& error, Visit visit) {
    for (const XMLElement* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
        if (!isNamed(key, "key")) {
            error = std::string("expected <key> in a dictionary, found <") + key->Name() + ">";
            return false;
        }
        const XMLElement* value = key->NextSiblingElement();
        if (!value) {
            error = "key \"" + textOf(key) + "\" has no value";
            return false;
        }
        // The visitor must have filled in `error` itself before it returns false.
        if (!visit(textOf(key), value)) return false;
        // Steps onto the value, so that the loop's own advance lands on the next key.
        key = value;
    }
    return true;
}

// Six whole numbers a slice, each slice's rows and columns inside the frame's rectangle (checked once
// the rectangle is known).
bool readSlices(const std::string& name, const XMLElement* value, std::vector<int>& out, std::string& error) {
    constexpr std::size_t kMostSlices = 64;
    const std::string text = isNamed(value, "string") ? textOf(value) : std::string();
    out.clear();
    std::size_t at = 0;
    // With exactly 384 numbers read the loop goes round once more, finds only the end of the text
    // and sets `at` to npos. A 385th number ends the loop with `at` still inside the text or at
    // its end, so the list is refused.
    while (isNamed(value, "string") && out.size() <= kMostSlices * 6) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string::npos) break;
        // The last number has no space after it: find() returns npos, which is cut to the text's
        // length.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        int v = 0;
        if (!parseInteger(text.substr(at, end - at), v)) break;
        out.push_back(v);
        at = end;
    }
    // `at` is npos only when all the text was consumed; a bad number leaves it pointing at that
    // number.
    if (!isNamed(value, "string") || at != std::string::npos || out.empty() || out.size() % 6 != 0) {
        error = "frame \"" + name + "\": slices is not a list of up to 64 slices of six integers";
        return false;
    }
    return true;
}

// Relies on `readSlices` having kept the count a multiple of six. A frame without slices passes.
bool slicesInside(const AtlasListFrame& frame) {
    for (std::size_t i = 0; i < frame.slices.size(); i += 6) {
        const int* s = frame.slices.data() + i;
        // The first two numbers are row bounds with at least one row between them: for a height of
        // 10, 0 and 10 pass while 10 and 10 do not.
        if (s[0] < 0 || s[0] >= s[1] || s[1] > frame.h) return false;
        for (int k = 2; k < 6; ++k) {
            if (s[k] < 0 || s[k] > frame.w) return false;
        }
        // The other four are two pairs of column bounds, each in order; unlike the rows, a pair
        // may be equal and so span nothing.
        if (s[2] > s[3] || s[4] > s[5]) return false;
    }
    return true;
}

bool readFrame(const std::string& name, const XMLElement* dict, AtlasListFrame& frame, std::string& error) {
    frame.name = name;
    bool seen[8] = {};
    const bool ok = forEachEntry(dict, error, [&](const std::string& key, const XMLElement* value) {
        static const char* const kKeys[8] = {"x", "y", "w", "h", "ox", "oy", "ow", "oh"};
        int* const slots[8] = {&frame.x,  &frame.y,  &frame.w,  &frame.h,
                               &frame.ox, &frame.oy, &frame.ow, &frame.oh};
        for (int i = 0; i < 8; ++i) {
            if (key != kKeys[i]) continue;
            if (!isNamed(value, "integer") || !parseInteger(textOf(value), *slots[i])) {
                error = "frame \"" + name + "\": " + key + " is not an integer";
                return false;
            }
            // Records presence apart from the value, because 0 is a valid coordinate. A repeated
            // key simply overwrites the earlier value.
            seen[i] = true;
        }
        if (key == "opaque") {
            if (!isNamed(value, "true") && !isNamed(value, "false")) {
                error = "frame \"" + name + "\": opaque is not true or false";
                return false;
            }
            frame.opaque = isNamed(value, "true");
        }
        if (key == "slices" && !readSlices(name, value, frame.slices, error)) return false;
        return true;  // other keys are left for later versions of the format
    });
    if (!ok) return false;
    if (!(seen[0] && seen[1] && seen[2] && seen[3])) {
        error = "frame \"" + name + "\" lacks one of x, y, w, h";
        return false;
    }
    if (frame.x < 0 || frame.y < 0 || frame.w <= 0 || frame.h <= 0) {
        error = "frame \"" + name + "\" has a negative position or an empty size";
        return false;
    }
    // Each flag counts as 0 or 1. The four trim keys come together or not at all; with none, those
    // fields keep their initial values. With all four, ox 4 and w 20 need an ow of at least 24.
    const int trimKeys = seen[4] + seen[5] + seen[6] + seen[7];
    if (trimKeys != 0 && trimKeys != 4) {
        error = "frame \"" + name + "\" has some but not all of ox, oy, ow, oh";
        return false;
    }
    // Widened so that huge values cannot wrap past the check.
    if (trimKeys == 4 &&
        (frame.ox < 0 || frame.oy < 0 || static_cast<long long>(frame.ox) + frame.w > frame.ow ||
         static_cast<long long>(frame.oy) + frame.h > frame.oh)) {
        error = "frame \"" + name + "\": its trimmed rectangle lies outside its whole picture";
        return false;
    }
    // Only now are w and h known to be present and positive, whatever the order of the keys.
    if (!slicesInside(frame)) {
        error = "frame \"" + name + "\": a slice lies outside its rectangle";
        return false;
    }
    return true;
}

// The error is promised as one line: names and parser messages out of the file may hold line breaks
// and be of any length, so they are flattened and cut.
std::string asOneLine(const std::string& text) {
    constexpr size_t kLongest = 200;
    std::string line = text.substr(0, kLongest);
    for (char& c : line) {
        // Without the cast, bytes of 0x80 and above would be negative where char is signed, and
        // UTF-8 text would be blanked as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    if (text.size() > kLongest) line += "...";
    return line;
}

bool readList(const std::string& name, AtlasList& out, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!Resources::read(name, bytes, error)) return false;
    tinyxml2::XMLDocument doc;
    // The length is passed explicitly, as the bytes need not end in a zero. The elements belong to
    // `doc`, so everything kept from them is copied into strings and numbers.
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorStr();
        return false;
    }
    const XMLElement* plist = doc.RootElement();
    const XMLElement* top = plist ? plist->FirstChildElement() : nullptr;
    if (!isNamed(plist, "plist") || !isNamed(top, "dict")) {
        error = "not a property list with a top dictionary";
        return false;
    }
    AtlasList list;
    bool haveTexture = false, haveFrames = false;
    const bool ok = forEachEntry(top, error, [&](const std::string& key, const XMLElement* value) {
        if (key == "texture") {
            if (!isNamed(value, "string") || textOf(value).empty()) {
                error = "texture is not a file name";
                return false;
            }
            list.texture = textOf(value);
            haveTexture = true;
        } else if (key == "frames") {
            if (!isNamed(value, "dict")) {
                error = "frames is not a dictionary";
                return false;
            }
            // Set before the entries are walked, so an empty frames dictionary still counts as
            // present.
            haveFrames = true;
            std::unordered_set<std::string> names;
            return forEachEntry(value, error, [&](const std::string& name, const XMLElement* frameDict) {
                if (name.empty() || !isNamed(frameDict, "dict")) {
                    error = "frame \"" + name + "\" is not a named dictionary";
                    return false;
                }
                // insert() reports false in `second` when the name is already in the set.
                if (!names.insert(name).second) {
                    error = "frame \"" + name + "\" appears twice";
                    return false;
                }
                AtlasListFrame frame;
                if (!readFrame(name, frameDict, frame, error)) return false;
                list.frames.push_back(std::move(frame));
                return true;
            });
        }
        return true;
    });
    if (!ok) return false;
    if (!haveTexture || !haveFrames) {
        error = haveTexture ? "no frames dictionary" : "no texture entry";
        return false;
    }
    out = std::move(list);
    return true;
}

}  // namespace

bool readAtlasList(const std::string& name, AtlasList& out, std::string& error) {
    if (readList(name, out, error)) return true;
    // Messages built further down carry raw names from the file, so each failure passes through
    // here before the caller sees it.
    error = asOneLine(error);
    return false;
}

}  // namespace vx
