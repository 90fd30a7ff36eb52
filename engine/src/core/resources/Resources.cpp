/*
 * Answers content requests by name through one process-wide reader, a folder or a zip archive
 * depending on how the root ends. Each request is first normalized, and an empty result ends it
 * before the reader is asked. The mutex guards only the root and the reader pointer, so a long
 * read does not hold up other threads here.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <mutex>

#include "core/resources/Readers.h"
#include "core/texture/ResourceName.h"

namespace vx {

std::unique_ptr<ResourceReader> openResourceReader(const std::string& root, std::string* error) {
    // An app package is a zip archive too.
    if (!root.ends_with(".zip") && !root.ends_with(".apk")) return std::make_unique<FolderReader>(root);
    auto zip = std::make_unique<ZipReader>(root);
    // A reader is returned even when the archive did not open; it then reports the same error on
    // each read. On success *error is left untouched.
    if (!zip->isOpen() && error) *error = zip->openError();
    return zip;
}

namespace {

struct Current {
    std::mutex mutex;
    std::string root;
    // Shared, so that a read on the loader thread keeps its reader alive across a change of root.
    std::shared_ptr<const ResourceReader> reader;

    // Hosts set the root they found; tools and tests may name it in the environment.
    Current() {
        // Read once, when the resources are first used. If it is unset or empty the root stays
        // empty, and names are relative to the working directory.
        const char* env = std::getenv("VX_RESOURCES");
        if (env && *env) root = env;
        reader = openResourceReader(root);
    }
};

Current& current() {
    static Current instance;
    return instance;
}

std::shared_ptr<const ResourceReader> reader() {
    Current& c = current();
    std::lock_guard lock(c.mutex);
    return c.reader;
}

}  // namespace

// Trailing slashes go first: "data//" becomes "data", while "/" stays. The reader is opened before
// the lock is taken, and it replaces the old one even if its archive failed to open; the result
// and *error report that.
bool Resources::setRoot(std::string root, std::string* error) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::string why;
    std::shared_ptr<const ResourceReader> opened = openResourceReader(root, &why);
    Current& c = current();
    {
        std::lock_guard lock(c.mutex);
        c.root = std::move(root);
        c.reader = std::move(opened);
    }
    if (error) *error = why;
    return why.empty();
}

std::string Resources::root() {
    Current& c = current();
    std::lock_guard lock(c.mutex);
    return c.root;
}

bool Resources::read(const std::string& name, std::vector<unsigned char>& bytes, std::string& error) {
    const std::string clean = normalizedResourceName(name);
    if (clean.empty()) {
        error = "not a relative path inside the resource folder";
        return false;
    }
    // The temporary shared pointer lasts until the end of this statement, which covers the whole
    // read.
    return reader()->read(clean, bytes, error);
}

bool Resources::exists(const std::string& name) {
    const std::string clean = normalizedResourceName(name);
    return !clean.empty() && reader()->exists(clean);
}

std::string Resources::locate(const std::string& name) {
    const std::string clean = normalizedResourceName(name);
    return clean.empty() ? std::string() : reader()->locate(clean);
}

std::string Resources::diskPath(const std::string& name) {
    const std::string clean = normalizedResourceName(name);
    return clean.empty() ? std::string() : reader()->diskPath(clean);
}

}  // namespace vx
