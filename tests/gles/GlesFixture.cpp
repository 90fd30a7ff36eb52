/*
 * Gives each test a private picture folder and a current ES 2 context, and draws one list through
 * three renderers into frames of the same layout. SetUp points the shared texture cache at the
 * folder, and TearDown undoes that. The drawing helpers make a target of their own for each call
 * and read it back as RGBA rows. Those that make another GL context current hand the fixture's one
 * back before returning, because a test may go on using it.
 */
#include "GlesFixture.h"

#include <SDL.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/Director.h"
#include "engine/sdl/SdlRenderer.h"

namespace fs = std::filesystem;

// Any non-empty CI value except "false" counts, even "0", while VX_REQUIRE_GLES must be exactly
// "1".
bool glesRequired() {
    const char* ci = std::getenv("CI");
    const char* required = std::getenv("VX_REQUIRE_GLES");
    return (ci && *ci && std::string(ci) != "false") || (required && std::string(required) == "1");
}

void GlesFixture::SetUp() {
    vx::Director::shared().reset();
    // The process id keeps test programs running at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("vantorix-gles-" + std::to_string(::getpid()));
    fs::create_directories(root_);
    vx::TextureCache::shared().setResourceRoot(root_.string());
    // The cache is shared and tests reuse names such as ground.png, so pictures of an earlier test
    // must go.
    vx::TextureCache::shared().removeAll();
    context_ = std::make_unique<vx::OffscreenContext>(kWidth, kHeight);
    // May return from SetUp by skipping or failing; GoogleTest still calls TearDown, which removes
    // the folder.
    VX_REQUIRE_CONTEXT(*context_);
}

void GlesFixture::TearDown() {
    context_.reset();
    vx::TextureCache::shared().removeAll();
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    fs::remove_all(root_);
}

void GlesFixture::writePng(const std::string& name, int width, int height,
                           const std::vector<unsigned char>& pixels) {
    // A failed assertion here returns only from this helper, so the calling test runs on.
    ASSERT_TRUE(stbi_write_png((root_ / name).c_str(), width, height, 4, pixels.data(), width * 4));
}

vx::Texture* GlesFixture::texture(const std::string& name) {
    return vx::TextureCache::shared().addImage(name);
}

vx::Quad GlesFixture::quad(const vx::Texture* texture, float x0, float y0, float x1, float y1, vx::Color4 colour) {
    vx::Quad q;
    q.texture = texture;
    q.color = colour;
    // Corners run bottom left, bottom right, top right, top left. Design y grows upwards but v
    // grows down the picture, so the bottom edge has v = 1.
    q.corners[0] = {{x0, y0}, 0, 1};
    q.corners[1] = {{x1, y0}, 1, 1};
    q.corners[2] = {{x1, y1}, 1, 0};
    q.corners[3] = {{x0, y1}, 0, 0};
    return q;
}

// Relies on quad's corner order and a non-null texture. On a 64 x 64 picture, px = 16 and pw = 32
// give u from 0.25 to 0.75.
void GlesFixture::showPixels(vx::Quad& q, float px, float py, float pw, float ph) {
    const float w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
    q.corners[0].u = q.corners[3].u = px / w;
    q.corners[1].u = q.corners[2].u = (px + pw) / w;
    q.corners[2].v = q.corners[3].v = py / h;
    q.corners[0].v = q.corners[1].v = (py + ph) / h;
}

Frame GlesFixture::gles(const vx::DrawList& list, int width, int height, vx::Rect viewport,
                        vx::GlesRenderer::Filter filter) {
    Frame frame;
    if (viewport.size.width <= 0) viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    vx::OffscreenContext context(width, height);
    if (!context.isValid()) return frame;
    vx::GlesRenderer renderer(width, height);
    renderer.setFilter(filter);
    renderer.render(list, viewport);
    frame.width = width;
    frame.height = height;
    renderer.readPixels(frame.rgba);
    // The local context is about to go, and renderers the test makes next need the fixture's
    // context current.
    context_->makeCurrent();
    return frame;
}

Frame GlesFixture::software(const vx::DrawList& list, int width, int height, vx::Rect viewport, bool linear) {
    Frame frame;
    if (viewport.size.width <= 0) viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // SDL reads this hint when a texture is created, so it has to be set before the renderer makes
    // any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, linear ? "linear" : "nearest");
    {
        vx::OffscreenTarget target(width, height);
        if (!target.isValid()) return frame;
        vx::SdlRenderer renderer(target.renderer());
        renderer.render(list, viewport);
        frame.width = width;
        frame.height = height;
        frame.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine, as Frame expects.
        SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), width * 4);
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    return frame;
}

Frame GlesFixture::accelerated(const vx::DrawList& list, int width, int height, bool linear) {
    Frame frame;
    // SDL picks its video driver during initialisation, so the hint comes first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, linear ? "linear" : "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_Renderer* target = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (target) {
            {
                // The inner block ends this renderer's life before the SDL renderer it draws with
                // is destroyed.
                vx::SdlRenderer renderer(target);
                renderer.render(list, {0, 0, static_cast<float>(width), static_cast<float>(height)});
                frame.width = width;
                frame.height = height;
                frame.rgba.resize(static_cast<std::size_t>(width) * height * 4);
                SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), width * 4);
            }
            SDL_DestroyRenderer(target);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // SDL's OpenGL renderer made its own context current on this thread.
    if (context_) context_->makeCurrent();
    return frame;
}
