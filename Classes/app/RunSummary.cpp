/*
 * Builds a one-line JSON object from fixed run figures, the host's fields and whatever registered
 * providers add. Each typed add turns its value into JSON text and ends in addRaw, which joins the
 * pairs; summaryLine puts the braces around the result. The providers live in one process-wide
 * list, keyed by owner address, so an owner must remove its entry before it dies. Keys are not
 * checked for duplicates: a provider that reuses "frames" adds a second pair.
 */
#include "app/RunSummary.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct Entry {
    const void* owner;
    RunSummary::Provider provider;
};

// Built on first use, so registering works even during static initialisation. The vector's order
// is the order of asking.
std::vector<Entry>& providers() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned matters: as a signed char, a UTF-8 byte such as 0xC3 would be negative and fall
    // into the control-character branch below. Bytes from 0x20 up are copied as they are, apart
    // from the quote and the backslash.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

void SummaryFields::addRaw(const std::string& key, const std::string& valueJson) {
    if (!json_.empty()) json_ += ',';
    json_ += jsonQuoted(key);
    json_ += ':';
    json_ += valueJson;
}

void SummaryFields::add(const std::string& key, long long value) {
    addRaw(key, std::to_string(value));
}

void SummaryFields::add(const std::string& key, double value) {
    // JSON has no literal for NaN or infinity.
    if (!std::isfinite(value)) {
        addRaw(key, "null");
        return;
    }
    char buf[32];
    // Six significant digits, so 1234567.0 is written as 1.23457e+06; figures that must stay exact
    // belong in the integer overload.
    std::snprintf(buf, sizeof buf, "%.6g", value);
    addRaw(key, buf);
}

void SummaryFields::add(const std::string& key, bool value) {
    addRaw(key, value ? "true" : "false");
}

void SummaryFields::add(const std::string& key, const std::string& value) {
    addRaw(key, jsonQuoted(value));
}

void RunSummary::setProvider(const void* owner, Provider provider) {
    for (auto& entry : providers()) {
        if (entry.owner == owner) {
            // Replacing in place keeps the owner's position in the order.
            entry.provider = std::move(provider);
            return;
        }
    }
    providers().push_back({owner, std::move(provider)});
}

void RunSummary::removeProvider(const void* owner) {
    auto& list = providers();
    std::erase_if(list, [owner](const Entry& e) { return e.owner == owner; });
}

void RunSummary::collect(SummaryFields& fields) {
    // A copy, so a provider may remove itself while being asked.
    const std::vector<Entry> snapshot = providers();
    for (const auto& entry : snapshot) {
        // An empty std::function would throw when called. Because the snapshot is walked, a
        // provider removed by an earlier one is still asked in this round.
        if (entry.provider) entry.provider(fields);
    }
}

void RunSummary::clear() {
    providers().clear();
}

std::string summaryLine(long framesRun, const std::string& sceneName, bool ended,
                        std::optional<long> battleStartFrame,
                        const std::function<void(SummaryFields&)>& hostFields) {
    SummaryFields fields;
    fields.add("frames", static_cast<long long>(framesRun));
    fields.add("scene", sceneName);
    fields.add("ended", ended);
    if (battleStartFrame) fields.add("battleStartFrame", static_cast<long long>(*battleStartFrame));
    if (hostFields) hostFields(fields);
    RunSummary::collect(fields);
    return "{" + fields.json() + "}";
}
