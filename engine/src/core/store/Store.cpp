#include "engine/Store.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/store/ProfileDisk.h"
#include "core/store/ProfileFormat.h"
#include "engine/Log.h"

namespace vx {

namespace {

std::string backupOf(const std::string& path) {
    return path + ".bak";
}

int asInt(const Store::Value& value) {
    switch (value.type) {
        case Store::Type::Int:
            return value.i;
        case Store::Type::Bool:
            return value.b ? 1 : 0;
        case Store::Type::Float:
            if (std::isnan(value.f)) return 0;
            if (value.f >= 2147483647.0f) return std::numeric_limits<int>::max();
            if (value.f <= -2147483648.0f) return std::numeric_limits<int>::min();
            return static_cast<int>(value.f);
    }
    return 0;
}

float asFloat(const Store::Value& value) {
    switch (value.type) {
        case Store::Type::Int:
            return static_cast<float>(value.i);
        case Store::Type::Bool:
            return value.b ? 1.0f : 0.0f;
        case Store::Type::Float:
            return value.f;
    }
    return 0.0f;
}

bool asBool(const Store::Value& value) {
    switch (value.type) {
        case Store::Type::Int:
            return value.i != 0;
        case Store::Type::Bool:
            return value.b;
        case Store::Type::Float:
            return value.f != 0.0f;
    }
    return false;
}

}  // namespace

Store& Store::shared() {
    static Store store;
    return store;
}

Store::Store() : path_(defaultPath()) {}

std::string Store::defaultPath() {
    return store::defaultProfilePath();
}

void Store::setPath(const std::string& path) {
    path_ = path;
    values_.clear();
    loaded_ = false;
    dirty_ = false;
    fileIsGood_ = false;
}

const std::string& Store::path() const {
    return path_;
}

void Store::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    dirty_ = false;
    fileIsGood_ = false;

    std::string text;
    std::string why;
    const store::ReadStatus status = store::readWholeFile(path_, text, why);
    if (status == store::ReadStatus::Missing) return;  // first run: an empty profile
    if (status == store::ReadStatus::Ok && store::parseProfile(text, values_, why)) {
        fileIsGood_ = true;
        return;
    }

    // The file is damaged: keep it for inspection, then fall back to the backup or to nothing.
    const std::string keptAs = store::moveAside(path_, ".corrupt");
    const std::string kept = keptAs.empty() ? "could not be moved aside" : "kept as " + keptAs;
    const std::string backup = backupOf(path_);
    std::string backupText;
    std::string backupWhy;
    if (store::readWholeFile(backup, backupText, backupWhy) == store::ReadStatus::Ok &&
        store::parseProfile(backupText, values_, backupWhy)) {
        logFormat("profile: %s is unreadable (%s), %s; loaded the backup %s", path_.c_str(),
                     why.c_str(), kept.c_str(), backup.c_str());
        // Not yet on disk under the real name, so the next flush must write it.
        dirty_ = true;
        return;
    }
    values_.clear();
    logFormat("profile: %s is unreadable (%s), %s; no usable backup, starting an empty profile",
                 path_.c_str(), why.c_str(), kept.c_str());
}

const Store::Value* Store::find(const std::string& key) {
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Store::set(const std::string& key, const Value& value) {
    ensureLoaded();
    const auto it = values_.find(key);
    // Bitwise float comparison, so that -0 and NaN payloads count as changes too.
    if (it != values_.end() && it->second.type == value.type && it->second.i == value.i &&
        it->second.b == value.b && std::memcmp(&it->second.f, &value.f, sizeof(float)) == 0)
        return;
    values_[key] = value;
    dirty_ = true;
}

int Store::getInt(const std::string& key, int fallback) {
    const Value* value = find(key);
    return value == nullptr ? fallback : asInt(*value);
}

bool Store::getBool(const std::string& key, bool fallback) {
    const Value* value = find(key);
    return value == nullptr ? fallback : asBool(*value);
}

float Store::getFloat(const std::string& key, float fallback) {
    const Value* value = find(key);
    return value == nullptr ? fallback : asFloat(*value);
}

void Store::setInt(const std::string& key, int value) {
    set(key, Value{Type::Int, value, false, 0.0f});
}

void Store::setBool(const std::string& key, bool value) {
    set(key, Value{Type::Bool, 0, value, 0.0f});
}

void Store::setFloat(const std::string& key, float value) {
    set(key, Value{Type::Float, 0, false, value});
}

bool Store::has(const std::string& key) {
    return find(key) != nullptr;
}

bool Store::flush() {
    ensureLoaded();
    if (!dirty_ && fileIsGood_) return true;  // the file already holds exactly this
    std::string why;
    // Only a file we know to be sound may replace the backup.
    const std::string backup = fileIsGood_ ? backupOf(path_) : std::string();
    if (!store::replaceFileAtomically(path_, store::formatProfile(values_), backup, why)) {
        logFormat("profile: could not save %s: %s", path_.c_str(), why.c_str());
        return false;
    }
    dirty_ = false;
    fileIsGood_ = true;
    return true;
}

}  // namespace vx
