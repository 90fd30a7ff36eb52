/*
 * Decides at start-up whether the game's content can be used. The resource root is found from the
 * environment and handed to the texture cache, then the loading screen's files are checked one by
 * one until the first bad one. Problems travel as text, with empty meaning good, and the message
 * ends with a hint that depends on whether the root belongs to a build folder.
 */
#include "ContentCheck.h"

#include "ResourceLocation.h"
#include "engine/Texture.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/AtlasList.h"

namespace {

// What is wrong with the file, or empty. Pictures must start with their format's signature: a
// truncated or renamed file is caught here rather than as a blank screen.
std::string fileProblem(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file passes, while a dangling one counts as
    // missing. So does a path that cannot be looked up for another reason, such as a folder
    // without search permission.
    if (::stat(path.c_str(), &info) != 0) return "is missing";
    if (!S_ISREG(info.st_mode)) return "is not a file";
    if (info.st_size == 0) return "is empty";

    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char kJpeg[] = {0xff, 0xd8, 0xff};
    const unsigned char* signature = nullptr;
    std::size_t length = 0;
    if (path.ends_with(".png")) {
        signature = kPng;
        length = sizeof kPng;
    } else if (path.ends_with(".jpg")) {
        signature = kJpeg;
        length = sizeof kJpeg;
    }
    // For other endings, such as a frame list's, being a regular file with something in it is
    // enough. The endings are matched by case, so ".PNG" gets no signature test either.
    if (!signature) return {};
    unsigned char head[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::string("cannot be read (") + std::strerror(errno) + ")";
    const std::size_t got = std::fread(head, 1, length, file);
    std::fclose(file);
    // The length is compared first because a short file leaves zeros in `head`: a 5 byte PNG reads
    // 5 of 8 and is refused. `head` must stay as long as the longest signature.
    if (got != length || std::memcmp(head, signature, length) != 0) return "is not a valid picture";
    return {};
}

}  // namespace

std::string buildFolderOf(const std::string& root) {
    // Trailing slashes would hide the suffix: "/b/Resources//" becomes "/b/Resources" and then
    // gives "/b". A bare "Resources" has no slash before it and gives an empty result.
    std::string trimmed = root;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::string suffix = "/Resources";
    if (!trimmed.ends_with(suffix)) return {};
    const std::string build = trimmed.substr(0, trimmed.size() - suffix.size());
    struct stat info {};
    return ::stat((build + "/CMakeCache.txt").c_str(), &info) == 0 ? build : std::string();
}

std::string contentBuildHint(const std::string& root) {
    const std::string build = buildFolderOf(root);
    if (!build.empty()) return "build it with: cmake --build " + build + " --target content";
    // An installed game: its content is a package of its own (debian/control's vantorix-data).
    return "the content comes in the package vantorix-data (reinstall it: apt-get install --reinstall "
           "vantorix-data), or point VX_RESOURCES at a Resources folder that a build made";
}

std::string contentProblem(const std::string& resourceRoot) {
    std::vector<std::string> files{kLoadingBackground};
    for (const char* texture : kLoadingTextures) files.emplace_back(texture);
    for (const AtlasFiles& atlas : kLoadingFrameLists) files.emplace_back(atlas.frameList);

    for (const std::string& file : files) {
        const std::string path = resourceRoot + "/" + file;
        const std::string problem = fileProblem(path);
        if (!problem.empty()) {
            return "game content missing or broken in \"" + resourceRoot + "\": \"" + file + "\" " + problem +
                   "; " + contentBuildHint(resourceRoot);
        }
    }
    return {};
}

std::string useContentFromEnvironment() {
    const ResourceSearch resources = findResourceRootFromEnvironment();
    if (resources.root.empty()) return notFoundMessage(resources);
    // Set before the check, so the cache points at this root even when a problem is returned.
    vx::TextureCache::shared().setResourceRoot(resources.root);
    return contentProblem(resources.root);
}
