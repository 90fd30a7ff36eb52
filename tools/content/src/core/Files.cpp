/*
 * Writes images as PNG or JPEG, and text as it stands, creating missing directories on the way.
 * Both encoders first copy the image into a plain RGBA buffer, so adjusting pixels for the format
 * never touches the image itself. openForWriting is the one way to a file: it throws if the file
 * cannot be opened, and the handle it returns closes itself on every return or exception.
 */
#include "core/Files.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vx::content {

namespace {

// Fully transparent pixels take the colour of their visible neighbours, so a renderer that filters
// straight (not premultiplied) colours never pulls a dark fringe in from the empty padding.
void bleedEdges(std::vector<unsigned char>& rgba, int w, int h, int passes) {
    std::vector<unsigned char> next;
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads `rgba` and writes `next`, so colour spreads exactly one pixel per pass,
        // whatever the scan order. Two passes colour a ring two pixels wide.
        next = rgba;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                unsigned char* o = &next[(static_cast<size_t>(y) * w + x) * 4];
                if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const unsigned char* p = &rgba[(static_cast<size_t>(ny) * w + nx) * 4];
                        // Transparent black counts as not yet coloured. A transparent pixel
                        // coloured by an earlier pass does count, which is how the next pass
                        // reaches further out.
                        if (p[3] == 0 && (p[0] | p[1] | p[2]) == 0) continue;
                        r += p[0];
                        g += p[1];
                        b += p[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                // A plain average, not weighted by alpha: neighbours of 200 and 100 give 150.
                // Alpha is left at 0, so the pixel stays invisible.
                o[0] = static_cast<unsigned char>(r / n);
                o[1] = static_cast<unsigned char>(g / n);
                o[2] = static_cast<unsigned char>(b / n);
            }
        }
        rgba.swap(next);
    }
}

struct FileCloser {
    // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File openForWriting(const std::string& path) {
    makeParentDirectories(path);
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + path);
    return f;
}

}  // namespace

void makeParentDirectories(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no directory. Directories that already exist
    // are accepted.
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

void writePng(const Image& image, const std::string& path) {
    std::vector<unsigned char> rgba(static_cast<size_t>(image.width()) * image.height() * 4);
    image.toRgba(rgba.data());
    bleedEdges(rgba, image.width(), image.height(), 2);

    File f = openForWriting(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("cannot start PNG " + path);
    // libpng reports errors by jumping back to this point, which skips destructors. The buffer and
    // the file are therefore created above it; keep objects with destructors out of the code from
    // here to png_write_end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode PNG " + path);
    }
    png_init_io(png, f.get());
    // Level 6 keeps the files small without slowing the build down; no time chunk keeps the bytes stable.
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, rgba.data() + static_cast<size_t>(y) * image.width() * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The closer ignores the result of fclose, so buffered data is pushed out here, where a
    // failure such as a full disk can still be reported.
    if (std::fflush(f.get()) != 0) throw std::runtime_error("cannot finish " + path);
}

void writeJpeg(const Image& image, const std::string& path, int quality) {
    std::vector<unsigned char> rgba(static_cast<size_t>(image.width()) * image.height() * 4);
    image.toRgba(rgba.data());
    std::vector<unsigned char> rgb(static_cast<size_t>(image.width()) * image.height() * 3);
    // JPEG has no alpha, so the fourth byte of each pixel is dropped without blending against a
    // background.
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }

    File f = openForWriting(path);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set beforehand, and resets the other parameters, so quality and
    // optimize_coding have to come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, which is what ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.next_scanline) * image.width() * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Writes out what the encoder still holds, so it has to run while `f` is open and before the
    // destroy call.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}

void writeText(const std::string& text, const std::string& path) {
    File f = openForWriting(path);
    if (std::fwrite(text.data(), 1, text.size(), f.get()) != text.size()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace vx::content
