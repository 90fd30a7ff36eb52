// The profile format: any text either parses or is refused, and what parses saves and loads back
// exactly. Values built from the input go through a save and a load unchanged as well.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzChecks.h"
#include "core/store/ProfileFormat.h"

namespace {

bool sameValue(const vx::Store::Value& a, const vx::Store::Value& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case vx::Store::Type::Int:
            return a.i == b.i;
        case vx::Store::Type::Bool:
            return a.b == b.b;
        case vx::Store::Type::Float:
            // NaN payloads are not kept; every other float comes back bit for bit.
            return (a.f != a.f && b.f != b.f) || std::memcmp(&a.f, &b.f, sizeof(float)) == 0;
    }
    return false;
}

bool sameValues(const vx::Store::Values& a, const vx::Store::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || !sameValue(i->second, j->second)) return false;
    }
    return true;
}

void checkRoundTrip(const vx::Store::Values& values) {
    const std::string text = vx::store::formatProfile(values);
    vx::Store::Values back;
    std::string why;
    FUZZ_CHECK(vx::store::parseProfile(text, back, why));
    FUZZ_CHECK(sameValues(values, back));
}

// Entries from raw bytes: a type byte, a key up to the next NUL, four value bytes.
vx::Store::Values valuesFrom(const uint8_t* data, size_t size) {
    vx::Store::Values values;
    size_t at = 0;
    while (at < size) {
        const uint8_t kind = data[at++] % 3;
        std::string key;
        while (at < size && data[at] != 0) key.push_back(static_cast<char>(data[at++]));
        ++at;
        vx::Store::Value value;
        uint32_t bits = 0;
        for (int i = 0; i < 4 && at < size; ++i) bits |= static_cast<uint32_t>(data[at++]) << (8 * i);
        value.type = static_cast<vx::Store::Type>(kind);
        if (value.type == vx::Store::Type::Int) value.i = static_cast<int32_t>(bits);
        if (value.type == vx::Store::Type::Bool) value.b = (bits & 1) != 0;
        if (value.type == vx::Store::Type::Float) std::memcpy(&value.f, &bits, sizeof bits);
        values[key] = value;
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vx::Store::Values parsed;
    std::string why;
    if (vx::store::parseProfile(text, parsed, why)) {
        checkRoundTrip(parsed);
    } else {
        FUZZ_CHECK(!why.empty());
    }
    checkRoundTrip(valuesFrom(data, size));
    return 0;
}
