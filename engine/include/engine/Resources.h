#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vx {

// Where the content comes from. Every content file the engine reads (atlas lists, pictures,
// sounds, the start picture) is read through here by its resource name ("UI/UI.png"), so that a
// folder on the desktop and an app's packed assets serve alike.
class ResourceReader {
  public:
    virtual ~ResourceReader() = default;
    // The whole file; false with the reason in `error` ("no such file", ...).
    virtual bool read(const std::string& name, std::vector<unsigned char>& bytes,
                      std::string& error) const = 0;
    virtual bool exists(const std::string& name) const = 0;
    // Where a name is read from, for messages: "/res/UI/UI.png" or "/app/assets.zip:assets/UI/UI.png".
    virtual std::string locate(const std::string& name) const = 0;
    // The file's own path when it lies on disk as it is (a folder's content), so that a long file
    // can be read as it is used instead of held whole; "" otherwise (absent, or inside an archive).
    virtual std::string diskPath(const std::string&) const { return {}; }
};

// A zip archive when `root` ends in ".zip" or ".apk" (its entries are the content folder's files, at its root
// or under "assets/", as an app packs them), otherwise a folder. An archive that cannot be opened
// gives a reader whose every read fails with the reason, and that reason in `error`.
std::unique_ptr<ResourceReader> openResourceReader(const std::string& root, std::string* error = nullptr);

// The process's content: $VX_RESOURCES if set, until a host chooses the root it found. Safe to use from any
// thread; the loader thread reads through it.
class Resources {
  public:
    // False (with the reason in `error`) when the content cannot be read at all; the root is set
    // in any case, so every later read names the same reason.
    static bool setRoot(std::string root, std::string* error = nullptr);
    static std::string root();
    // Names are relative paths inside the root; absolute names and ".." are refused.
    static bool read(const std::string& name, std::vector<unsigned char>& bytes, std::string& error);
    static bool exists(const std::string& name);
    // "" for a refused name.
    static std::string locate(const std::string& name);
    // See ResourceReader::diskPath; "" for a refused name.
    static std::string diskPath(const std::string& name);
};

}  // namespace vx
