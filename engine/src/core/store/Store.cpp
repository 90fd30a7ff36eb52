#include "engine/Store.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "core/store/ProfileDisk.h"
#include "core/store/ProfileFormat.h"
#include "core/store/SaveWorker.h"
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
            // Casting NaN or an out-of-range float to int is undefined, so those are settled
            // first. 2147483647.0f rounds to 2147483648, and the next float below it still fits.
            // The rest truncate toward zero: -1.9 gives -1.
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
            // Not the same as asInt being non-zero: 0.5 is true here but 0 there, and so is NaN.
            return value.f != 0.0f;
    }
    return false;
}

}  // namespace

Store& Store::shared() {
    static Store store(Sharing::Exclusive);
    return store;
}

Store::Store(Sharing sharing)
    : sharing_(sharing),
      path_(defaultPath()),
      lock_(std::make_unique<store::ProfileLock>()),
      worker_(std::make_unique<store::SaveWorker>()) {}

// Destroying the worker finishes snapshots already handed over; changes set since the last save or
// flush are not written.
Store::~Store() = default;

std::string Store::defaultPath() {
    return store::defaultProfilePath();
}

void Store::setPath(const std::string& path) {
    // The old file must be finished before its lock goes, or another game could take the profile
    // in the middle of a write. Changes not yet handed over are dropped below.
    worker_->waitIdle();
    lock_->release();
    path_ = path;
    values_.clear();
    loaded_ = false;
    dirty_ = false;
    readOnly_ = false;
}

const std::string& Store::path() const {
    return path_;
}

void Store::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    worker_->setFileIsGood(false);
    // Beside the link's target, where saves go, so that every way to the file shares one lock.
    const std::string target = store::resolveLinks(path_);
    if (store::isSomethingElse(target)) {
        // A pipe, a device or a folder is never replaced, and nothing is made beside it.
        readOnly_ = true;
        loadInsteadOfSomethingElse(target);
        return;
    }
    readOnly_ = sharing_ == Sharing::Exclusive && !takeLock(target);
    store::removeStaleTemporaries(target);
    loadFile(target);
}

void Store::loadInsteadOfSomethingElse(const std::string& target) {
    const Backup backup = loadBackup(target);
    if (backup.loads) {
        logFormat(
            "profile: %s is not a regular file; loaded the backup %s; this game plays on without saving",
            path_.c_str(), backup.path.c_str());
    } else {
        logFormat(
            "profile: %s is not a regular file; this game plays on without saving, from an empty profile%s",
            path_.c_str(), backup.kept.c_str());
    }
}

Store::Backup Store::loadBackup(const std::string& target) {
    Backup found;
    values_.clear();  // whatever a damaged file left half read
    // Saves keep it beside the target; a player who moved the file behind a link may have it beside
    // the name they gave.
    std::vector<std::string> candidates{backupOf(target)};
    if (backupOf(path_) != candidates.front()) candidates.push_back(backupOf(path_));
    for (const std::string& candidate : candidates) {
        std::string text;
        std::string why;
        const store::ReadStatus status = store::readWholeFile(candidate, text, why);
        if (status == store::ReadStatus::Missing) continue;
        if (status == store::ReadStatus::Ok && store::parseProfile(text, values_, why)) {
            found.loads = true;
            found.missing = false;
            found.path = candidate;
            return found;
        }
        values_.clear();
        found.missing = false;
        found.why = why;
        // An unreadable backup may still be replaced by a later save: keep a copy of it first.
        const std::string copy = store::moveAside(candidate, ".corrupt", store::Aside::Copy);
        if (!copy.empty() && found.kept.empty())
            found.kept = " (a copy of the unusable backup is kept as " + copy + ")";
    }
    found.path = candidates.front();
    return found;
}

bool Store::takeLock(const std::string& target) {
    // A folder where no lock file can be made gives no lock, and no reason to stop saving either.
    if (lock_->acquire(target + ".lock") != store::ProfileLock::Result::HeldElsewhere) return true;
    logFormat("profile: %s is in use by another running game; this one plays on without saving",
                 path_.c_str());
    return false;
}

void Store::loadFile(const std::string& target) {
    // Until a file is known to be sound on disk, the next save must write one.
    dirty_ = true;
    std::string text;
    std::string why;
    const store::ReadStatus status = store::readWholeFile(target, text, why);
    if (status == store::ReadStatus::Ok && store::parseProfile(text, values_, why)) {
        dirty_ = false;
        worker_->setFileIsGood(true);
        return;
    }

    const Backup backup = loadBackup(target);
    if (status == store::ReadStatus::Missing) {
        if (backup.missing) return;  // first run: an empty profile
        // A profile that is gone but has a backup is not a first run: the player's progress is there.
        if (backup.loads) {
            logFormat("profile: %s is missing; loaded the backup %s", path_.c_str(), backup.path.c_str());
        } else {
            logFormat("profile: %s is missing and its backup is unreadable (%s); starting an empty profile%s",
                      path_.c_str(), backup.why.c_str(), backup.kept.c_str());
        }
        return;
    }

    // The file is damaged: keep it for inspection, then fall back to the backup or to nothing.
    const std::string keptAs = store::moveAside(target, ".corrupt");
    const std::string kept = keptAs.empty() ? "could not be moved aside" : "kept as " + keptAs;
    if (backup.loads) {
        logFormat("profile: %s is unreadable (%s), %s; loaded the backup %s", path_.c_str(), why.c_str(),
                  kept.c_str(), backup.path.c_str());
        return;
    }
    logFormat("profile: %s is unreadable (%s), %s; no usable backup, starting an empty profile%s",
              path_.c_str(), why.c_str(), kept.c_str(), backup.kept.c_str());
}

// The pointer leads into values_, so it must not be kept across setPath, which clears the map.
const Store::Value* Store::find(const std::string& key) {
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Setting an equal value leaves dirty_ as it was, so it causes no write. A change of type alone
// counts: true replaced by the int 1 is stored anew.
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

bool Store::isEmpty() {
    ensureLoaded();
    return values_.empty();
}

bool Store::isReadOnly() {
    ensureLoaded();
    return readOnly_;
}

bool Store::savesFail() {
    return loaded_ && (readOnly_ || worker_->lastSaveFailed());
}

unsigned long long Store::handOver() {
    ensureLoaded();
    if (readOnly_) return 0;
    // dirty_ is cleared at hand-over, before the write has succeeded, so a failed write is noticed
    // only through the worker.
    if (!dirty_ && !worker_->lastSaveFailed()) return 0;  // the file already holds exactly this
    dirty_ = false;
    // Tickets start at 1, which leaves 0 free to mean that nothing was handed over.
    return worker_->submit(path_, values_);
}

void Store::save() {
    handOver();
}

bool Store::flush() {
    const unsigned long long ticket = handOver();
    if (readOnly_) return false;
    if (ticket != 0) return worker_->wait(ticket);
    // With nothing new to write, an earlier save may still be under way; its result is the answer.
    worker_->waitIdle();
    return !worker_->lastSaveFailed();
}

void Store::stopWriter() {
    worker_->stop();
}

}  // namespace vx
