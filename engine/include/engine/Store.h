#pragma once

#include <map>
#include <string>

namespace vx {

// Persistent key-value store (the player's profile). Integer, boolean and float values by text key.
// Used from the main thread only. The file is loaded on first access and written whole by flush().
class Store {
  public:
    static Store& shared();  // the process's store

    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The one rule for where the profile lives when nobody names a file: $VX_PROFILE if set, else
    // $XDG_DATA_HOME/vantorix/profile.xml, else ~/.local/share/vantorix/profile.xml, else (no home
    // folder at all) "vantorix-profile.xml" in the working folder.
    static std::string defaultPath();

    // Path of the file; set before first use. Default: defaultPath().
    void setPath(const std::string& path);  // drops what is loaded; the next access loads the new file
    const std::string& path() const;

    // A value stored under another type is converted (a float 2.7 reads as int 2, a nonzero int as true).
    int getInt(const std::string& key, int fallback = 0);
    bool getBool(const std::string& key, bool fallback = false);
    float getFloat(const std::string& key, float fallback = 0.0f);
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    bool has(const std::string& key);
    bool flush();  // writes the whole store atomically; false (and one stderr line) on failure

    // How values sit in memory and in the file; public so the file format code can share it.
    enum class Type { Int, Bool, Float };
    struct Value {
        Type type = Type::Int;
        int i = 0;
        bool b = false;
        float f = 0.0f;
    };
    using Values = std::map<std::string, Value, std::less<>>;

  private:
    void ensureLoaded();
    void set(const std::string& key, const Value& value);
    const Value* find(const std::string& key);

    std::string path_;
    Values values_;
    bool loaded_ = false;
    bool dirty_ = false;
    // True while the file on disk is one we parsed or wrote: only then may it become the backup.
    bool fileIsGood_ = false;
};

}  // namespace vx
