/*
 * Replays a fixed set of quads through plain GL calls. The constructor does the one-time work: it
 * flattens the list into vertices and runs, uploads textures and indices, and links the shader.
 * After that frame() reads only this stored data, so later changes to the draw list have no
 * effect. Construction, each frame and destruction all need the context that owns the GL names to
 * be current.
 */
#pragma once

// The raw submit that renderer benchmarks measure against: a draw list's quads, turned into GL's
// vertex form once, handed to GL each frame with nothing else done: the frame's clear, one buffer
// upload, and one draw per run of quads sharing a texture, with the renderer's shader and blending.
// Needs a current ES 2 context; uploads its own copy of each texture.
#include <GLES2/gl2.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Texture.h"

class BareGlSubmit {
  public:
    BareGlSubmit(const vx::DrawList& list, int targetWidth, int targetHeight)
        : width_(targetWidth), height_(targetHeight) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const vx::Quad q = list.quads()[i];
            const GLuint name = nameFor(q.texture);
            // The quad's corners are not pushed yet, so size / 4 is its own index. Only neighbours
            // merge, which keeps the drawing order that blending depends on: textures A, A, B, A
            // give runs (A, 0, 2), (B, 2, 1) and (A, 3, 1).
            if (runs_.empty() || runs_.back().name != name) runs_.push_back({name, vertices_.size() / 4, 0});
            ++runs_.back().count;
            for (const vx::Vertex& c : q.corners)
                vertices_.push_back({c.position.x, c.position.y, c.u, c.v, q.color.r, q.color.g, q.color.b, q.color.a});
        }
        std::vector<uint16_t> indices;
        // 16384 quads use 65536 vertices, so the last index is 65535, the largest a uint16_t
        // holds. Each quad becomes two triangles sharing the corner 0 to 2 diagonal.
        for (std::size_t q = 0; q < 16384 && q < list.size(); ++q)
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(q * 4 + k));
        program_ = program();
        transform_ = glGetUniformLocation(program_, "m");
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
    }
    ~BareGlSubmit() {
        glDeleteBuffers(2, buffers_);
        glDeleteProgram(program_);
        for (const auto& entry : uploaded_) glDeleteTextures(1, &entry.second);
    }
    // The destructor deletes the GL names, so a copy would delete them a second time.
    BareGlSubmit(const BareGlSubmit&) = delete;
    BareGlSubmit& operator=(const BareGlSubmit&) = delete;

    // One frame, finished (glFinish), so that what the driver does with it is counted.
    void frame() const {
        glViewport(0, 0, width_, height_);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        // x = 0 maps to -1, 240 to 0 and 480 to 1; y = 800 maps to 1.
        glUniform4f(transform_, 2.0f / 480, 2.0f / 800, -1, -1);  // design points to clip space
        glEnable(GL_BLEND);
        // Alpha has its own source factor of one, so it is not multiplied by itself: 0.5 drawn
        // over 0 stores 0.5, not 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const GLsizeiptr bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(V));
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        // Passing null first lets the driver hand out fresh storage instead of waiting for draws
        // that still read the previous frame's vertices.
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
        for (const Run& run : runs_) {
            // ES 2 draws have no base vertex, so the attribute pointers move to the run's first
            // quad and the indices start from 0 again. With 20-byte vertices, a run starting at
            // quad 2 begins at byte 160.
            const std::size_t offset = run.first * 4 * sizeof(V);
            glBindTexture(GL_TEXTURE_2D, run.name);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset + 8));
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V),
                                  reinterpret_cast<const void*>(offset + 16));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count * 6), GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }

    std::size_t runs() const { return runs_.size(); }

  private:
    // The field order is fixed by the byte offsets 0, 8 and 16 that frame() gives the attributes.
    struct V {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    // Both numbers count quads, not vertices or indices.
    struct Run {
        GLuint name;
        std::size_t first, count;
    };

    // Textures are recognised by pointer, so each is uploaded once. Null is a key too: it gets one
    // white pixel, which leaves the vertex colour unchanged in the shader's product.
    GLuint nameFor(const vx::Texture* t) {
        for (const auto& [texture, name] : uploaded_)
            if (texture == t) return name;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture
        // would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const uint8_t white[4] = {255, 255, 255, 255};
        if (t) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         vx::TextureCache::shared().pixelsFor(*t).data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        }
        uploaded_.emplace_back(t, name);
        return name;
    }

    static GLuint program() {
        static constexpr const char* kVertex =
            "#version 100\nattribute vec2 p; attribute vec2 t; attribute vec4 c; uniform vec4 m;\n"
            "varying highp vec2 vt; varying lowp vec4 vc;\n"
            "void main() { gl_Position = vec4(p * m.xy + m.zw, 0.0, 1.0); vt = t; vc = c; }\n";
        static constexpr const char* kFragment =
            "#version 100\nvarying highp vec2 vt; varying lowp vec4 vc; uniform sampler2D s;\n"
            "void main() { gl_FragColor = texture2D(s, vt) * vc; }\n";
        auto shader = [](GLenum kind, const char* source) {
            const GLuint s = glCreateShader(kind);
            glShaderSource(s, 1, &source, nullptr);
            glCompileShader(s);
            return s;
        };
        const GLuint made = glCreateProgram();
        glAttachShader(made, shader(GL_VERTEX_SHADER, kVertex));
        glAttachShader(made, shader(GL_FRAGMENT_SHADER, kFragment));
        // Locations take effect at linking, so they are bound before it; they must match the
        // attribute numbers 0 to 2 in frame().
        glBindAttribLocation(made, 0, "p");
        glBindAttribLocation(made, 1, "t");
        glBindAttribLocation(made, 2, "c");
        glLinkProgram(made);
        return made;
    }

    int width_, height_;
    std::vector<std::pair<const vx::Texture*, GLuint>> uploaded_;
    std::vector<V> vertices_;
    std::vector<Run> runs_;
    GLuint program_ = 0, buffers_[2] = {0, 0};
    GLint transform_ = -1;
};
