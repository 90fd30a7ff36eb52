/*
 * Ends the background workers, then counts this process's threads in /proc. An unreadable
 * directory gives -1, which also keeps inChild() from forking.
 */
#include "SingleThread.h"

#include <filesystem>

#include "engine/Store.h"
#include "engine/Texture.h"

namespace pilot {

int stopThreadsBeforeFork() {
    vx::Store::shared().stopWriter();
    vx::TextureCache::shared().stopLoader();
    int threads = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++threads;
    return threads - 1;
}

}  // namespace pilot
