#pragma once

#include <functional>
#include <optional>
#include <string>

// Extra fields for the one-line summary a headless run prints at its end. A screen registers a
// provider while it runs (the battle reports its state, clock, score, ...) and removes it when it
// leaves; the host asks for the fields once, after the last frame.
class SummaryFields {
  public:
    void add(const std::string& key, long long value);
    void add(const std::string& key, int value) { add(key, static_cast<long long>(value)); }
    void add(const std::string& key, double value);  // non-finite values become null
    void add(const std::string& key, bool value);
    void add(const std::string& key, const std::string& value);
    void add(const std::string& key, const char* value) { add(key, std::string(value)); }

    // `"key":value` pairs joined by commas, without braces; empty when nothing was added.
    const std::string& json() const { return json_; }

  private:
    void addRaw(const std::string& key, const std::string& valueJson);
    std::string json_;
};

// JSON string literal of `text`, quotes included.
std::string jsonQuoted(const std::string& text);

class RunSummary {
  public:
    using Provider = std::function<void(SummaryFields&)>;

    // One provider per owner; registering again replaces it.
    static void setProvider(const void* owner, Provider provider);
    static void removeProvider(const void* owner);
    // Asks every provider, in the order they registered.
    static void collect(SummaryFields& fields);
    static void clear();
};

// The one-line JSON summary a host prints or hands over: the frames run, the running scene's name,
// whether the director ended, the battle's start frame when one was asked for, the host's own
// fields, then whatever the running screens registered.
std::string summaryLine(long framesRun, const std::string& sceneName, bool ended,
                        std::optional<long> battleStartFrame,
                        const std::function<void(SummaryFields&)>& hostFields = {});
