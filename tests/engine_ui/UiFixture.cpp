/*
 * Gives a test its own temporary folder as the resource root, fills it with generated pictures and
 * atlas plists, and puts the shared caches back afterwards. The write helpers resolve names
 * against root_, so SetUp has to run before them. TearDown drains the loader before it empties the
 * caches and deletes the folder.
 */
#include "UiFixture.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Input.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;

// Names go in unescaped, so they must not hold XML markup such as & or <.
std::string plistText(const std::string& texture, const std::vector<FrameSpec>& frames) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        "<key>texture</key><string>" +
        texture + "</string>\n<key>frames</key><dict>\n";
    for (const FrameSpec& f : frames) {
        out += "<key>" + f.name + "</key><dict><key>x</key><integer>" + std::to_string(f.x) +
               "</integer><key>y</key><integer>" + std::to_string(f.y) + "</integer><key>w</key><integer>" +
               std::to_string(f.w) + "</integer><key>h</key><integer>" + std::to_string(f.h) +
               "</integer></dict>\n";
    }
    return out + "</dict>\n</dict></plist>\n";
}

// Counts newline characters, so "a\nb" gives 1: an unterminated last line is not counted.
int lineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

void UiTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "vx-ui-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    previousRoot_ = vx::TextureCache::shared().resourceRoot();
    vx::TextureCache::shared().setResourceRoot(root_);
}

void UiTest::TearDown() {
    vx::Director::shared().reset();
    vx::TextureCache& textures = vx::TextureCache::shared();
    // A completion may queue another load, which arrives only in a later delivery, hence the loop.
    textures.waitForLoader();
    while (textures.hasPendingLoads()) textures.deliverCompletions();
    // Frames point at textures, so they go first.
    vx::FrameCache::shared().removeAll();
    textures.removeAll();
    // A test may have lowered these limits on the shared cache.
    textures.setMaxPictureSide(vx::TextureCache::kDefaultMaxPictureSide);
    textures.setMaxDecodedBytes(vx::TextureCache::kDefaultMaxDecodedBytes);
    textures.setResourceRoot(previousRoot_);
    fs::remove_all(root_);
}

void UiTest::writePng(const std::string& name, int w, int h, vx::Color4 fill) {
    const fs::path path = fs::path(root_) / name;
    fs::create_directories(path.parent_path());
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4), 0) << path;
}

void UiTest::writeFile(const std::string& name, const std::string& bytes) {
    const fs::path path = fs::path(root_) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void UiTest::removeFile(const std::string& name) {
    fs::remove(fs::path(root_) / name);
}

void UiTest::writeAtlas(const std::string& plist, const std::string& texture, int w, int h,
                        const std::vector<FrameSpec>& frames) {
    const std::string folder = fs::path(plist).parent_path().string();
    // With no folder, a joined "/A.png" would be absolute and replace root_ in writePng's path.
    // For "a/A.plist" the picture lands at "a/A.png", while the plist names just "A.png".
    writePng(folder.empty() ? texture : folder + "/" + texture, w, h);
    writeFile(plist, plistText(texture, frames));
}
