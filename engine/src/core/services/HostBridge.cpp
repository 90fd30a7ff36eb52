/*
 * Lets engine code call host functions found by class path, name and signature, all of which must
 * match exactly. callStatic() runs the registered function or else asks fallback_.
 */
#include "engine/HostBridge.h"

namespace vx {

HostBridge& HostBridge::shared() {
    static HostBridge instance;
    return instance;
}

void HostBridge::registerMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature, std::function<void()> fn) {
    // Registering the same three strings again replaces the function in place, so no second entry
    // arises.
    for (Method& m : methods_) {
        if (m.classPath == classPath && m.name == name && m.signature == signature) {
            m.fn = std::move(fn);
            return;
        }
    }
    methods_.push_back({classPath, name, signature, std::move(fn)});
}

const HostBridge::Method* HostBridge::find(const std::string& classPath, const std::string& name,
                                           const std::string& signature) const {
    for (const Method& m : methods_) {
        // An entry whose function is empty counts as absent, which sends the call to fallback_.
        if (m.fn && m.classPath == classPath && m.name == name && m.signature == signature) return &m;
    }
    return nullptr;
}

bool HostBridge::callStatic(const std::string& classPath, const std::string& name,
                            const std::string& signature) const {
    const Method* method = find(classPath, name, signature);
    // Without a fallback the result is false, telling the caller that nobody took the call.
    if (!method) return fallback_ && fallback_(classPath, name, signature);
    // A copy: the host method may register others while it runs.
    const std::function<void()> fn = method->fn;
    fn();
    return true;
}

void HostBridge::clear() {
    methods_.clear();
    fallback_ = nullptr;
}

}  // namespace vx
