#pragma once

#include <map>
#include <memory>
#include <string>

namespace vx {

namespace store {
class SaveWorker;
class ProfileLock;
}  // namespace store

// Persistent key-value store (the player's profile). Integer, boolean and float values by text key.
// Used from the main thread only; the file is loaded on first access and written whole, on a thread
// of the store's own, by save() and flush(). Keys are text without NUL characters.
class Store {
  public:
    // Exclusive: the first load takes an advisory lock beside the file. While another process holds
    // it, this store says so in one stderr line and saves nothing: a second running game plays on
    // without overwriting the first one's progress. Shared stores (tests, tools) take no lock.
    // Whatever the sharing, a path that ends at something other than a regular file (a pipe, a
    // device, a folder) is never replaced: the store loads a backup if there is one and saves nothing.
    enum class Sharing { Shared, Exclusive };

    static Store& shared();  // the process's store; exclusive

    explicit Store(Sharing sharing = Sharing::Shared);
    ~Store();  // waits for every save handed over
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The one rule for where the profile lives when nobody names a file: $VX_PROFILE if set, else
    // $XDG_DATA_HOME/vantorix/profile.xml, else ~/.local/share/vantorix/profile.xml, else (no home
    // folder at all) "vantorix-profile.xml" in the working folder.
    static std::string defaultPath();

    // Path of the file; set before first use. Default: defaultPath(). When it is a symbolic link, the
    // link stays and saves go to its target.
    void setPath(const std::string& path);  // finishes pending saves and drops what is loaded
    const std::string& path() const;

    // A value stored under another type is converted (a float 2.7 reads as int 2, a nonzero int as true).
    int getInt(const std::string& key, int fallback = 0);
    bool getBool(const std::string& key, bool fallback = false);
    float getFloat(const std::string& key, float fallback = 0.0f);
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    bool has(const std::string& key);
    // True when the store holds no value at all: there was no profile, nor a usable backup of one.
    bool isEmpty();

    // Hands a copy of the values to the store's writer and returns at once. Saves are written in the
    // order they were made, one after another, atomically (a crash leaves the old file or the new one)
    // and keeping the file they replace as the backup. A failure is reported on stderr by the writer,
    // and the next save tries again.
    void save();
    // save(), then waits until the file is on disk; false (and one stderr line) on failure, and false
    // without a word while another game holds the profile.
    bool flush();
    // Waits for every save handed over and ends the writer thread; the next save starts it again. For a
    // process that is about to fork: a child must not inherit a writer it has no thread for.
    void stopWriter();
    // True while another running game holds the profile (exclusive stores only), or while the path
    // ends at something that is not a regular file.
    bool isReadOnly();
    // True while what the player does is not reaching the disk: another game holds the profile, the
    // path ends at no regular file, or the last save failed (a read-only folder, a full disk) and
    // no later one has succeeded. False before the profile is first used. Cheap: a frame may ask.
    bool savesFail();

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
    // What the search for a backup found; values_ holds it when it loads.
    struct Backup {
        bool loads = false;
        bool missing = true;  // no backup anywhere
        std::string path;     // the one loaded, else the usual one
        std::string why;      // why the last unusable one could not be read
        std::string kept;     // where a copy of an unusable one was kept, as a clause for the log
    };
    void ensureLoaded();
    void loadFile(const std::string& target);
    void loadInsteadOfSomethingElse(const std::string& target);
    Backup loadBackup(const std::string& target);
    bool takeLock(const std::string& target);
    void set(const std::string& key, const Value& value);
    const Value* find(const std::string& key);
    // The save to wait for, or 0 when nothing needed writing.
    unsigned long long handOver();

    Sharing sharing_;
    std::string path_;
    Values values_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool readOnly_ = false;
    // The lock outlives the writer: it is let go only once the last save is out.
    std::unique_ptr<store::ProfileLock> lock_;
    std::unique_ptr<store::SaveWorker> worker_;
};

}  // namespace vx
