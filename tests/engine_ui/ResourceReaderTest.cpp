#include <zip.h>

#include <filesystem>
#include <thread>

#include "CaseNames.h"
#include "UiFixture.h"
#include "engine/FrameCache.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;

namespace {

// Packs every file below `folder` into `archive`, each under `prefix` + its relative path.
void zipFolder(const std::string& folder, const std::string& archive, const std::string& prefix) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr) << code;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = prefix + fs::relative(entry.path(), folder).generic_string();
        zip_source_t* source = zip_source_file(zip, entry.path().c_str(), 0, -1);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << zip_strerror(zip);
    }
    // An app's package carries files of its own beside the assets.
    if (!prefix.empty()) {
        static const char kManifest[] = "<manifest/>";
        zip_source_t* source = zip_source_buffer(zip, kManifest, sizeof kManifest - 1, 0);
        ASSERT_GE(zip_file_add(zip, "AndroidManifest.xml", source, 0), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

struct Layout {
    const char* name;
    bool zipped;
    const char* prefix;  // where the content sits inside the archive
};

void PrintTo(const Layout& c, std::ostream* out) {
    *out << c.name;
}

class ResourceReaderTest : public UiTest, public ::testing::WithParamInterface<Layout> {
  protected:
    // The fixture content, written to the fixture folder and, for a zipped layout, packed beside it.
    void SetUp() override {
        UiTest::SetUp();
        writeAtlas("pics/a.plist", "a.png", 8, 4, {{"one.png", 0, 0, 4, 4}, {"two.png", 4, 0, 4, 4}});
        writePng("bg.png", 3, 2, {10, 20, 30, 40});
        if (!GetParam().zipped) return;
        archive_ = root() + ".zip";
        zipFolder(root(), archive_, GetParam().prefix);
        // Nothing may come from the folder any more.
        fs::remove_all(root());
        fs::create_directories(root());
        ASSERT_TRUE(vx::Resources::setRoot(archive_));
    }
    void TearDown() override {
        UiTest::TearDown();
        if (!archive_.empty()) fs::remove(archive_);
    }
    std::string archive_;
};

TEST_P(ResourceReaderTest, PicturesAndAtlasesLoadAlikeFromAFolderOrAnArchive) {
    vx::TextureCache& textures = vx::TextureCache::shared();
    ASSERT_TRUE(vx::FrameCache::shared().addFrames("pics/a.plist", ""));
    EXPECT_NE(vx::FrameCache::shared().frame("two.png"), nullptr);
    vx::Texture* bg = textures.addImage("bg.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->width(), 3);
    EXPECT_EQ(bg->pixels()[1], 20);

    // A reload decodes on several threads at once; the archive serves them one read at a time.
    const unsigned before = bg->generation();
    textures.reloadAll();
    EXPECT_EQ(bg->generation(), before + 1);
    EXPECT_EQ(bg->pixels()[3], 40);

    EXPECT_TRUE(vx::Resources::exists("pics/a.png"));
    EXPECT_FALSE(vx::Resources::exists("pics"));
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_FALSE(vx::Resources::read("nothing.png", bytes, error));
    EXPECT_EQ(error, "no such file");
    EXPECT_FALSE(vx::Resources::read("../bg.png", bytes, error));
    EXPECT_EQ(vx::Resources::locate("/bg.png"), "");
    if (GetParam().zipped) {
        EXPECT_EQ(vx::Resources::locate("bg.png"), archive_ + ":" + GetParam().prefix + "bg.png");
    }
    // Only a file lying on disk as it is can be read as it is used.
    EXPECT_EQ(vx::Resources::diskPath("bg.png"), GetParam().zipped ? "" : root() + "/bg.png");
    EXPECT_EQ(vx::Resources::diskPath("nothing.png"), "");
    EXPECT_EQ(vx::Resources::diskPath("pics"), "");
    EXPECT_EQ(vx::Resources::diskPath("../bg.png"), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResourceReaderTest,
                         ::testing::Values(Layout{"folder", false, ""}, Layout{"zip_root", true, ""},
                                           Layout{"app_assets", true, "assets/"}),
                         vxtest::PrintedName());

TEST_F(UiTest, AnArchiveThatCannotBeOpenedNamesItselfInEveryFailure) {
    const std::string archive = root() + "/missing.zip";
    std::string error;
    EXPECT_FALSE(vx::Resources::setRoot(archive, &error));
    EXPECT_NE(error.find("missing.zip"), std::string::npos) << error;
    std::string whyNot;
    EXPECT_EQ(vx::TextureCache::shared().addImage("bg.png", &whyNot), nullptr);
    EXPECT_NE(whyNot.find(error), std::string::npos) << whyNot;

    writeFile("broken.zip", "PK not really an archive");
    EXPECT_FALSE(vx::Resources::setRoot(root() + "/broken.zip", &error));
    // A folder is read lazily: a missing one is no error until a file is asked for.
    EXPECT_TRUE(vx::Resources::setRoot(root() + "/no-such-folder"));
}

}  // namespace
