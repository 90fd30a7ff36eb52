#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "UiFixture.h"
#include "engine/Director.h"
#include "engine/Texture.h"

using vx::Texture;
using vx::TextureCache;

namespace {

// Returns the file's raw bytes, zeros included, or an empty string if it cannot be opened. Binary
// mode keeps line endings from being translated.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TextureCacheTest : public UiTest {
  protected:
    TextureCache& cache = TextureCache::shared();
};

// The written colour has four different channel values, so a swapped or dropped channel would
// show. A 3 x 2 picture takes 3 * 2 * 4 = 24 bytes.
TEST_F(TextureCacheTest, DecodesPngToRgbaAndKeepsOneCopyPerName) {
    writePng("pics/a.png", 3, 2, {10, 20, 30, 40});
    Texture* t = cache.addImage("pics/a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    ASSERT_EQ(t->pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(t->pixels()[0], 10);
    EXPECT_EQ(t->pixels()[3], 40);
    EXPECT_EQ(t->path(), "pics/a.png");
    // Spelling variants of the same relative name are the same picture.
    EXPECT_EQ(cache.addImage("pics/a.png"), t);
    EXPECT_EQ(cache.addImage("./pics//a.png"), t);
    EXPECT_EQ(cache.get("pics/./a.png"), t);
    // The three spellings above must reduce to one key, or the same picture would be decoded and
    // held several times.
    EXPECT_EQ(cache.count(), 1u);
}

TEST_F(TextureCacheTest, DecodesJpeg) {
    const std::string path = root() + "/bg.jpg";
    // Three bytes per pixel, with no alpha: the decoder has to add it, and opaque means 255.
    // Colour values are not compared, since JPEG does not keep them exactly.
    std::vector<unsigned char> rgb(8 * 6 * 3, 200);
    ASSERT_NE(stbi_write_jpg(path.c_str(), 8, 6, 3, rgb.data(), 90), 0);
    Texture* t = cache.addImage("bg.jpg");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->height(), 6);
    EXPECT_EQ(t->pixels().size(), 8u * 6u * 4u);  // always four channels
    EXPECT_EQ(t->pixels()[3], 255);
}

TEST_F(TextureCacheTest, MissingBadAndEscapingNamesGiveNullAndOneLine) {
    // The resource root is a folder inside the fixture; a real picture sits just outside it.
    writePng("outside.png", 2, 2);
    // Written relative to the fixture's folder, so these land inside the root that is set further
    // down, which affects the cache's lookups.
    writePng("inner/inside.png", 2, 2);
    writeFile("inner/text.png", "this is not a picture");
    writeFile("inner/empty.png", "");
    // A real picture whose header claims 20000 x 1000 pixels: refused before any decoding.
    writePng("inner/huge.png", 1, 1);
    {
        std::string bytes = readBytes(root() + "/inner/huge.png");
        // In a PNG, width and height are two big-endian 32-bit numbers at bytes 16 to 23: 0x4e20
        // is 20000 and 0x03e8 is 1000. The length 8 must be given because the string contains zero
        // bytes.
        bytes.replace(16, 8, std::string("\x00\x00\x4e\x20\x00\x00\x03\xe8", 8));
        writeFile("inner/huge.png", bytes);
    }
    cache.setResourceRoot(root() + "/inner");
    // This file exists and is a good picture, so it can fail just because of how it is named. The
    // same goes for the two relative paths that climb out of the root.
    const std::string absolute = root() + "/outside.png";
    for (const std::string name : {"nope.png", "text.png", "empty.png", "../outside.png",
                                   "a/../../outside.png", absolute.c_str(), "", "..", "sub/.."}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(cache.addImage(name), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(err), 1) << err;
    }
    testing::internal::CaptureStderr();
    // Kept out of the loop because the message matters here: it has to give the claimed size,
    // which shows that the header was read.
    EXPECT_EQ(cache.addImage("huge.png"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("20000x1000"), std::string::npos);
    // Failures leave no entry behind, and the good picture that follows still loads.
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_NE(cache.addImage("inside.png"), nullptr);
}

// Names are resolved as text; the test does not create this folder. The root's trailing slash must
// not be doubled, and a refused name gives an empty path.
TEST_F(TextureCacheTest, ResourceRootResolvesNamesAndRefusesEscapes) {
    cache.setResourceRoot("/data/res/");
    EXPECT_EQ(cache.fullPath("UI/UI.png"), "/data/res/UI/UI.png");
    EXPECT_EQ(cache.fullPath("../UI.png"), "");
    EXPECT_EQ(cache.fullPath("/UI.png"), "");
}

// Records which completions arrived, in what order and on which thread.
struct Arrivals {
    // The three lists grow together, so one index describes one completion.
    std::vector<std::string> names;
    std::vector<Texture*> textures;
    std::vector<std::thread::id> threads;
    // The returned callback points back at this object, which must therefore stay alive and in
    // place until the completions have been delivered. The name is copied into the callback.
    std::function<void(Texture*)> recorder(const std::string& name) {
        return [this, name](Texture* t) {
            names.push_back(name);
            textures.push_back(t);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

TEST_F(TextureCacheTest, AsynchronousCompletionsArriveInQueueOrderOnTheMainThreadOnlyWhenDelivered) {
    // Large enough to keep the loader busy while the small requests queue up behind it.
    writePng("big.png", 1024, 1024, {1, 2, 3, 255});
    writePng("cached.png", 2, 2);
    writePng("small.png", 4, 4);
    ASSERT_NE(cache.addImage("cached.png"), nullptr);

    Arrivals got;
    testing::internal::CaptureStderr();
    // The cached picture needs no decoding, yet must not overtake the big one queued before it.
    cache.addImageAsync("big.png", got.recorder("big"));
    cache.addImageAsync("cached.png", got.recorder("cached"));
    cache.addImageAsync("missing.png", got.recorder("missing"));
    cache.addImageAsync("../escape.png", got.recorder("escape"));
    cache.addImageAsync("small.png", got.recorder("small"));
    EXPECT_TRUE(cache.hasPendingLoads());
    cache.deliverCompletions();  // most likely before the big picture is decoded
    const std::vector<std::string> order{"big", "cached", "missing", "escape", "small"};
    // How many have arrived by now depends on timing, so any leading part of the order is
    // accepted. This check comes first because the next line steps that many places into the
    // order.
    ASSERT_LE(got.names.size(), order.size());
    EXPECT_EQ(got.names, std::vector<std::string>(order.begin(), order.begin() + got.names.size()));

    // Waiting finishes the decoding but must run no callbacks, so the count may not change until
    // the next delivery.
    const std::size_t beforeDelivery = got.names.size();
    cache.waitForLoader();
    EXPECT_EQ(got.names.size(), beforeDelivery) << "completions only arrive through deliverCompletions";
    cache.deliverCompletions();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(got.names, order);
    EXPECT_FALSE(cache.hasPendingLoads());
    // Failed requests still get their completion, with null, so a caller counting arrivals does
    // not wait forever.
    ASSERT_EQ(got.textures.size(), 5u);
    EXPECT_EQ(got.textures[0], cache.get("big.png"));
    ASSERT_NE(got.textures[0], nullptr);
    EXPECT_EQ(got.textures[0]->width(), 1024);
    EXPECT_EQ(got.textures[1], cache.get("cached.png"));
    EXPECT_EQ(got.textures[2], nullptr);
    EXPECT_EQ(got.textures[3], nullptr);
    EXPECT_EQ(got.textures[4], cache.get("small.png"));
    // Decoding may happen elsewhere, but callbacks run on the thread that calls for delivery and
    // can use thread-bound state.
    for (const auto& id : got.threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(lineCount(err), 2) << err;  // the missing file and the refused name
}

// The loading screen's pictures start decoding before anything asks for them. Asking then takes
// that result, decoded or still on its way, in queue order as ever; nothing enters the cache
// before it is asked for, and a bad file is reported once, when asked for.
TEST_F(TextureCacheTest, PrefetchedPicturesAreTakenByWhoeverAsksInQueueOrder) {
    writePng("first.png", 512, 512, {9, 8, 7, 255});
    writePng("second.png", 3, 3, {1, 2, 3, 4});
    writePng("plain.png", 2, 2);
    writePng("sync.png", 5, 4, {50, 60, 70, 80});
    writeFile("broken.png", "not a picture");
    testing::internal::CaptureStderr();
    for (const char* name :
         {"first.png", "second.png", "broken.png", "missing.png", "sync.png", "../out.png"})
        cache.prefetch(name);
    // A prefetch is neither a cached texture nor a pending load, so code that waits for pending
    // loads is not held up by it.
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_FALSE(cache.hasPendingLoads());

    Texture* sync = cache.addImage("sync.png");  // at once: decoded, decoding or still queued
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->width(), 5);
    EXPECT_EQ(sync->pixels()[3], 80);

    Arrivals got;
    cache.addImageAsync("first.png", got.recorder("first"));
    // By now the loader has worked through the prefetched files as well, yet the delivery hands
    // out just the one that was asked for.
    cache.waitForLoader();
    cache.deliverCompletions();  // the second, decoded meanwhile, waits for nobody: not asked yet
    cache.addImageAsync("plain.png", got.recorder("plain"));
    // Asked for in a different order than prefetched, with a picture that was not prefetched in
    // front. Completions must follow the order of asking.
    cache.addImageAsync("broken.png", got.recorder("broken"));
    cache.addImageAsync("second.png", got.recorder("second"));
    cache.addImageAsync("missing.png", got.recorder("missing"));
    cache.waitForLoader();
    cache.deliverCompletions();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(got.names, (std::vector<std::string>{"first", "plain", "broken", "second", "missing"}));
    ASSERT_EQ(got.textures.size(), 5u);
    ASSERT_NE(got.textures[0], nullptr);
    EXPECT_EQ(got.textures[0]->pixels()[0], 9);
    EXPECT_EQ(got.textures[2], nullptr);
    ASSERT_NE(got.textures[3], nullptr);
    EXPECT_EQ(got.textures[3]->width(), 3);
    EXPECT_EQ(got.textures[3]->pixels()[3], 4);
    EXPECT_EQ(got.textures[4], nullptr);
    // The pictures "sync", "first", "plain" and "second"; the failed ones are not kept.
    EXPECT_EQ(cache.count(), 4u);
    EXPECT_EQ(lineCount(err), 2)
        << err;  // the broken and the missing file; the refused name was never asked for
    EXPECT_NE(err.find("broken.png"), std::string::npos) << err;
}

TEST_F(TextureCacheTest, DirectorStepDeliversCompletions) {
    writePng("a.png", 2, 2);
    Arrivals got;
    cache.addImageAsync("a.png", got.recorder("a"));
    cache.waitForLoader();
    // The picture is decoded at this point, but nothing has delivered it. The director's step does
    // so, which is how a running program gets its completions without calling the cache.
    EXPECT_TRUE(got.names.empty());
    vx::Director::shared().step(1.0f / 60);
    EXPECT_EQ(got.names, std::vector<std::string>{"a"});
}

TEST_F(TextureCacheTest, LoadQueuedFromACompletionArrivesInALaterDelivery) {
    writePng("a.png", 2, 2);
    writePng("b.png", 2, 2);
    Arrivals got;
    cache.addImageAsync("a.png", [&](Texture* t) {
        got.recorder("a")(t);
        cache.addImageAsync("b.png", got.recorder("b"));
        // Makes sure the second picture is decoded before the running delivery ends. Without this
        // wait it might be left for the next delivery merely because it was not ready, and the
        // test would prove nothing.
        cache.waitForLoader();
    });
    cache.waitForLoader();
    cache.deliverCompletions();
    // A delivery handles what was queued before it began, so a completion that keeps queuing loads
    // cannot trap it in an endless loop.
    EXPECT_EQ(got.names, std::vector<std::string>{"a"});
    cache.deliverCompletions();
    EXPECT_EQ(got.names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextureCacheTest, ReloadDecodesAgainAndKeepsPixelsWhenTheFileIsGone) {
    writePng("a.png", 2, 2, {255, 0, 0, 255});
    Texture* t = cache.addImage("a.png");
    ASSERT_NE(t, nullptr);
    // The generation number tells users of a texture that its pixels were replaced.
    const unsigned generation = t->generation();
    writePng("a.png", 2, 2, {0, 0, 255, 255});
    cache.reloadAll();
    // The texture object stays the same across a reload, so pointers held elsewhere remain good.
    // Red has become blue: the first byte drops to 0 and the third rises to 255.
    EXPECT_EQ(cache.get("a.png"), t);
    EXPECT_EQ(t->generation(), generation + 1);
    EXPECT_EQ(t->pixels()[0], 0);
    EXPECT_EQ(t->pixels()[2], 255);

    removeFile("a.png");
    testing::internal::CaptureStderr();
    cache.reloadAll();
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    // No new pixels, so no new generation. The old 2 * 2 * 4 = 16 bytes stay in use, and the
    // failure is logged once.
    EXPECT_EQ(t->generation(), generation + 1);
    ASSERT_EQ(t->pixels().size(), 16u);
    EXPECT_EQ(t->pixels()[2], 255);
}

// A small file may decode to a gigabyte: a side beyond what the drawing context takes, or a picture
// that would bring the content past its total, is refused before it is decoded, with the reason.
TEST_F(TextureCacheTest, PicturesAreCappedBySideAndByTheContentsTotal) {
    // With no drawing context to ask, the side allowed is what many phones' contexts allow.
    EXPECT_EQ(cache.maxPictureSide(), TextureCache::kDefaultMaxPictureSide);
    writePng("wide.png", TextureCache::kDefaultMaxPictureSide + 1, 1);
    std::string why;
    EXPECT_EQ(cache.addImage("wide.png", &why), nullptr);
    EXPECT_NE(why.find("4097x1"), std::string::npos) << why;
    EXPECT_NE(why.find("4096"), std::string::npos) << why;

    // A context that allows less: the limit it gives holds from then on, also for a picture
    // decoded before anyone knew it (a prefetch that finished before the window was up).
    writePng("early.png", 40, 40);
    cache.prefetch("early.png");
    cache.waitForLoader();
    cache.setMaxPictureSide(32);
    EXPECT_EQ(cache.addImage("early.png", &why), nullptr);
    EXPECT_NE(why.find("40x40"), std::string::npos) << why;
    writePng("fits.png", 32, 32);
    EXPECT_NE(cache.addImage("fits.png"), nullptr);

    // The total: room for two 32 x 32 pictures beside the one loaded, not three; what is removed
    // gives its room back.
    cache.setMaxDecodedBytes(3 * 32 * 32 * 4 + 100);
    writePng("b.png", 32, 32);
    writePng("c.png", 32, 32);
    writePng("d.png", 32, 32);
    EXPECT_NE(cache.addImage("b.png"), nullptr);
    EXPECT_NE(cache.addImage("c.png"), nullptr);
    EXPECT_EQ(cache.addImage("d.png", &why), nullptr);
    EXPECT_NE(why.find("decoded"), std::string::npos) << why;
    Arrivals got;
    cache.addImageAsync("d.png", got.recorder("d"));
    cache.waitForLoader();
    testing::internal::CaptureStderr();
    cache.deliverCompletions();
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    ASSERT_EQ(got.textures.size(), 1u);
    EXPECT_EQ(got.textures[0], nullptr);
    // A reload decodes each picture again in place of its old pixels: it needs no extra room.
    cache.reloadAll();
    EXPECT_EQ(cache.lastReloadCount(), 3u);
    cache.removeAll();
    EXPECT_NE(cache.addImage("d.png"), nullptr);
}

}  // namespace

// A scene's unused pictures are released and must come back unseen: the same texture (frames point
// at it), its size kept, uploaded again by restore() or by the draw that finds it released, and a
// picture released before it loads is checked and sized but never uploaded.
TEST_F(TextureCacheTest, ReleasedPicturesKeepTheirTextureAndComeBackWhenRestoredOrDrawn) {
    writePng("a.png", 4, 2, {10, 20, 30, 255});
    writePng("b.png", 2, 2, {40, 50, 60, 255});
    std::vector<std::string> uploads, forgotten;
    cache.setUploader(
        [&](const Texture& t) {
            uploads.push_back(t.path());
            cache.uploaded(t);
        },
        [&](const Texture& t) { forgotten.push_back(t.path()); });

    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(uploads, std::vector<std::string>{"a.png"});
    EXPECT_EQ(cache.residentBytes(), 32u);

    cache.release("a.png");
    EXPECT_TRUE(a->isReleased());
    EXPECT_TRUE(cache.isReleased("a.png"));
    EXPECT_EQ(forgotten, std::vector<std::string>{"a.png"});
    EXPECT_EQ(cache.get("a.png"), a);
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(a->height(), 2);
    EXPECT_TRUE(a->pixels().empty());
    EXPECT_EQ(cache.residentBytes(), 0u);
    cache.release("a.png");  // twice is once
    EXPECT_EQ(forgotten.size(), 1u);

    // Restored: decoded again, uploaded, and the renderer told by the generation.
    const unsigned generation = a->generation();
    cache.restore({"a.png", "not-loaded.png"});
    EXPECT_FALSE(a->isReleased());
    EXPECT_EQ(a->generation(), generation + 1);
    EXPECT_EQ(uploads, (std::vector<std::string>{"a.png", "a.png"}));
    cache.restore({"a.png"});  // held already: nothing to do
    EXPECT_EQ(uploads.size(), 2u);

    // Drawn while released: the renderer's pixelsFor brings the picture back.
    cache.release("a.png");
    const vx::PixelBuffer& pixels = cache.pixelsFor(*a);
    ASSERT_EQ(pixels.size(), 32u);
    EXPECT_EQ(pixels[0], 10);
    EXPECT_EQ(pixels[2], 30);
    EXPECT_FALSE(a->isReleased());

    // Released before it loads: sized, never uploaded, and a context reload leaves it be.
    cache.release("b.png");
    EXPECT_TRUE(cache.isReleased("b.png"));
    Texture* b = cache.addImage("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isReleased());
    EXPECT_EQ(b->width(), 2);
    EXPECT_EQ(cache.releasedCount(), 1u);
    EXPECT_EQ(std::count(uploads.begin(), uploads.end(), "b.png"), 0);
    cache.reloadAll();
    EXPECT_EQ(cache.lastReloadCount(), 1u);  // a only
    EXPECT_TRUE(b->isReleased());
    cache.restore({"b.png"});
    EXPECT_EQ(std::count(uploads.begin(), uploads.end(), "b.png"), 1);
    EXPECT_EQ(cache.releasedCount(), 0u);

    // A picture that can no longer be read stays released, with one line, rather than blank.
    cache.release("b.png");
    removeFile("b.png");
    testing::internal::CaptureStderr();
    cache.restore({"b.png"});
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    EXPECT_TRUE(b->isReleased());
    cache.setUploader({});
}
