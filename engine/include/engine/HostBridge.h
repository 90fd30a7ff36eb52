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
    // Finds and calls; false (nothing called) when the lookup fails.
    bool callStatic(const std::string& classPath, const std::string& name, const std::string& signature = "()V") const;
    void clear();

private:
    std::vector<Method> methods_;
};

}  // namespace vx
