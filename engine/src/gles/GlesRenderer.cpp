#include "engine/gles/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/Director.h"
#include "engine/FramePicture.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace vx {

namespace {

// 16-bit indices reach 65536 vertices: longer runs go out in pieces of this many quads.
constexpr std::size_t kMaxQuadsPerDraw = 65536 / 4;

// Sets how the bound texture is sampled, magnified and minified alike.
void sampleBoundTexture(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

constexpr GLuint kPositionAttribute = 0, kUvAttribute = 1, kColourAttribute = 2;

// "#version 100" is ES 2's shading language; a desktop context with ES 2 compatibility takes it too.
constexpr const char* kVertexShader = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_colour;
uniform vec4 u_transform;
varying highp vec2 v_uv;
varying lowp vec4 v_colour;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
}
)";

// Texture coordinates far into a 2048 atlas need more than medium precision (a phone's half float
// would be two texels off), so they are high wherever the fragment stage offers it.
constexpr const char* kFragmentShader = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_uv;
#else
varying mediump vec2 v_uv;
#endif
varying lowp vec4 v_colour;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_colour;
}
)";

GLuint compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlesRenderer::GlesRenderer(int targetWidth, int targetHeight)
    : targetWidth_(targetWidth), targetHeight_(targetHeight) {
    valid_ = createObjects();
}

GlesRenderer::~GlesRenderer() {
    deleteObjects();
}

void GlesRenderer::setTargetSize(int width, int height) {
    targetWidth_ = width;
    targetHeight_ = height;
}

bool GlesRenderer::createObjects() {
    error_.clear();
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error_);
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error_) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glBindAttribLocation(program_, kPositionAttribute, "a_position");
    glBindAttribLocation(program_, kUvAttribute, "a_uv");
    glBindAttribLocation(program_, kColourAttribute, "a_colour");
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error_ = std::string("shader program: ") + log;
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    // Pictures larger than the context takes would upload as nothing: refuse them at load instead.
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (maxSide > 0)
        TextureCache::shared().setMaxPictureSide(std::min<GLint>(maxSide, TextureCache::kLargestPictureSide));
    transformLocation_ = glGetUniformLocation(program_, "u_transform");
    samplerLocation_ = glGetUniformLocation(program_, "u_texture");

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    vertexCapacity_ = 0;
    indexQuads_ = 0;

    // Solid quads sample this one white texel, so fades and bars take the pictures' path.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    sampleBoundTexture(GL_NEAREST);
    if (glGetError() != GL_NO_ERROR) {
        error_ = "cannot make the renderer's buffers";
        return false;
    }
    return true;
}

void GlesRenderer::forgetObjects() {
    program_ = vertexBuffer_ = indexBuffer_ = white_ = 0;
    vertexCapacity_ = indexQuads_ = 0;
    uploaded_.clear();
}

void GlesRenderer::deleteObjects() {
    for (auto& [key, entry] : uploaded_) {
        if (entry.name) glDeleteTextures(1, &entry.name);
    }
    if (white_) glDeleteTextures(1, &white_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (program_) glDeleteProgram(program_);
    forgetObjects();
}

bool GlesRenderer::contextRecreated() {
    forgetObjects();
    valid_ = createObjects();
    return valid_;
}

void GlesRenderer::upload(const Texture& texture) {
    uploadFor(texture);
}

void GlesRenderer::forget(const Texture& texture) {
    const auto it = uploaded_.find(&texture);
    if (it == uploaded_.end()) return;
    if (it->second.name) glDeleteTextures(1, &it->second.name);
    uploaded_.erase(it);
}

const GlesRenderer::Uploaded& GlesRenderer::uploadFor(const Texture& texture) {
    Uploaded& entry = uploaded_[&texture];
    if (entry.isCurrentFor(texture)) return entry;

    TextureCache& cache = TextureCache::shared();
    const PixelBuffer& pixels = cache.pixelsFor(texture);
    const bool sameSize = entry.name && entry.width == texture.width() && entry.height == texture.height();
    if (!holdsWholePicture(texture, pixels)) {
        if (entry.name) glDeleteTextures(1, &entry.name);
        entry.name = 0;
        entry.record(texture, pixels);
        return entry;
    }
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    sampleBoundTexture(filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST);
    entry.nearest = false;
    // Clamped: ES 2 needs it for pictures whose sides are not powers of two, and nothing here repeats.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGetError();
    // Same size: refill the texture we have instead of making a new one.
    if (sameSize) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    }
    entry.record(texture, pixels);
    if (glGetError() != GL_NO_ERROR) {
        logFormat("vantorix: cannot upload texture \"%s\" (%dx%d) to the GPU", texture.path().c_str(),
                  texture.width(), texture.height());
        glDeleteTextures(1, &entry.name);
        entry.name = 0;
        return entry;
    }
    cache.uploaded(texture);
    return entry;
}

void GlesRenderer::growIndices(std::size_t quads) {
    if (quads <= indexQuads_) return;
    static constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    indices_.clear();
    indices_.reserve(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        for (uint16_t i : kQuadIndices) indices_.push_back(static_cast<uint16_t>(q * 4 + i));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)),
                 indices_.data(), GL_STATIC_DRAW);
    indexQuads_ = quads;
}

void GlesRenderer::drawRun(const Run& run) {
    const std::size_t firstQuad = run.first, quadCount = run.count;
    if (quadCount == 0) return;
    glBindTexture(GL_TEXTURE_2D, run.name);
    if (run.upload && run.upload->nearest != run.nearest) {
        sampleBoundTexture(run.nearest || filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
        run.upload->nearest = run.nearest;
    }
    if (run.blend) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    // ES 2 has no base vertex: the attributes are pointed at the run's first vertex instead.
    for (std::size_t done = 0; done < quadCount; done += kMaxQuadsPerDraw) {
        const std::size_t count = std::min(kMaxQuadsPerDraw, quadCount - done);
        const std::size_t offset = (firstQuad + done) * 4 * sizeof(DrawVertex);
        const auto at = [offset](std::size_t field) { return reinterpret_cast<const void*>(offset + field); };
        glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                              at(offsetof(DrawVertex, x)));
        glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                              at(offsetof(DrawVertex, u)));
        glVertexAttribPointer(kColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                              at(offsetof(DrawVertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
}

void GlesRenderer::render(const DrawList& list, const Rect& viewport) {
    drawCalls_ = 0;
    if (!valid_) return;
    glViewport(0, 0, targetWidth_, targetHeight_);
    // Whatever the host left set: culling would drop mirrored sprites (their winding turns).
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const Size design = Director::shared().getVisibleSize();
    if (design.width <= 0 || design.height <= 0 || targetWidth_ <= 0 || targetHeight_ <= 0) return;

    // Things placed off the design area (paths start at x -100) must not show in the bars.
    const long clipLeft = std::lround(viewport.origin.x), clipTop = std::lround(viewport.origin.y);
    const long clipWidth = std::lround(viewport.size.width), clipHeight = std::lround(viewport.size.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clipLeft), static_cast<GLint>(targetHeight_ - clipTop - clipHeight),
              static_cast<GLsizei>(std::max(0L, clipWidth)), static_cast<GLsizei>(std::max(0L, clipHeight)));

    // Design points to clip space, through the target's pixels (y down) as the SDL renderer maps them.
    const float sx = viewport.size.width / design.width, sy = viewport.size.height / design.height;
    const float left = viewport.origin.x, bottom = viewport.origin.y + viewport.size.height;
    const float w = static_cast<float>(targetWidth_), h = static_cast<float>(targetHeight_);

    // The list's vertices go to the GPU as they lie; runs are ranges of its quads, so a quad left
    // out ends a run.
    runs_.clear();
    // Quads of one picture come in runs: it is looked up once a run, not once a quad.
    const Texture* lastTexture = nullptr;
    const Uploaded* lastUpload = nullptr;
    const Rect designArea(0, 0, design.width, design.height);
    const DrawVertex* vertices = list.vertices();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawVertex* corners = vertices + i * 4;
        if (!canShow(corners, designArea)) continue;
        const DrawList::Picture& picture = list.picture(i);
        unsigned name = white_;
        bool opaque = true, nearest = false;
        if (picture.texture) {
            if (picture.texture != lastTexture) {
                lastTexture = picture.texture;
                lastUpload = &uploadFor(*picture.texture);
            }
            if (!lastUpload->name) continue;  // a picture we could not upload draws nothing
            name = lastUpload->name;
            opaque = picture.opaque || lastUpload->opaque;  // the frame's mark, or the whole picture's
            nearest = oneTexelAPixel(corners, sx, sy, picture.texture->width(), picture.texture->height());
        }
        const bool blend = !(opaque && corners[0].color.a == 255);
        if (runs_.empty() || runs_.back().name != name || runs_.back().blend != blend ||
            runs_.back().nearest != nearest || runs_.back().first + runs_.back().count != i) {
            runs_.push_back({name, picture.texture ? lastUpload : nullptr, blend, nearest, i, 0});
        }
        ++runs_.back().count;
    }
    if (runs_.empty()) return;

    glUseProgram(program_);
    glUniform4f(transformLocation_, 2.0f * sx / w, 2.0f * sy / h, 2.0f * left / w - 1.0f,
                1.0f - 2.0f * bottom / h);
    glUniform1i(samplerLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
    // Straight alpha, as SDL blends: colour by source alpha, alpha accumulated over.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = list.size() * 4 * sizeof(DrawVertex);
    // Fresh storage each frame (orphaning): refilling storage the GPU may still be reading from
    // last frame would make the driver wait for it.
    vertexCapacity_ = std::max(vertexCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
    growIndices(std::min(kMaxQuadsPerDraw, list.size()));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
    glEnableVertexAttribArray(kColourAttribute);
    for (const Run& run : runs_) drawRun(run);
    glDisable(GL_SCISSOR_TEST);
}

bool GlesRenderer::readPixels(std::vector<uint8_t>& rgba) const {
    if (targetWidth_ <= 0 || targetHeight_ <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(targetWidth_) * 4;
    rgba.resize(row * targetHeight_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetError();
    glReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL's rows run from the bottom.
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < targetHeight_ / 2; ++y) {
        uint8_t* top = rgba.data() + y * row;
        uint8_t* low = rgba.data() + (targetHeight_ - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, low, row);
        std::memcpy(low, swap.data(), row);
    }
    return true;
}

bool saveGlesFramePng(const GlesRenderer& renderer, const std::string& path, std::string* error) {
    std::vector<uint8_t> rgba;
    if (!renderer.readPixels(rgba)) {
        if (error) *error = "cannot read the frame back from OpenGL ES";
        return false;
    }
    return saveFramePng(path, renderer.targetWidth(), renderer.targetHeight(), rgba, error);
}

}  // namespace vx
