#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx {

// Static methods of the host, found by class path, method name and signature ("()V") and called
// with no arguments. The desktop host registers its own.
class HostBridge {
public:
    struct Method {
        std::string classPath, name, signature;
        std::function<void()> fn;
    };

    static HostBridge& shared();
    void registerMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                        std::function<void()> fn);
    // Null when no such method: the caller skips the call.
    const Method* find(const std::string& classPath, const std::string& name, const std::string& signature) const;
    // Finds and calls; false (nothing called) when the lookup fails. A method nobody registered
    // goes to the fallback, when one is set.
    bool callStatic(const std::string& classPath, const std::string& name, const std::string& signature = "()V") const;
    // Where calls to unregistered methods go (the phone library: the Java host). It answers
    // whether the method was found and called.
    using Fallback = std::function<bool(const std::string& classPath, const std::string& name,
                                        const std::string& signature)>;
    void setFallback(Fallback fallback) { fallback_ = std::move(fallback); }
    void clear();

private:
    std::vector<Method> methods_;
    Fallback fallback_;
};

}  // namespace vx
