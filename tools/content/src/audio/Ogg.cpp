/*
 * Encodes interleaved float PCM into an Ogg Vorbis file in one call. Samples enter the encoder in
 * chunks of up to 4096 frames; finished blocks become packets, packets gather into Ogg pages, and
 * pages go to disk. Three header packets come first, and a zero-length write ends the stream.
 */
#include "audio/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "core/Files.h"

namespace vx::content {

void writeOggVorbis(const Pcm& pcm, double quality, const std::string& path) {
    makeParentDirectories(path);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, pcm.channels, kSampleRate, static_cast<float>(quality)) != 0) {
        throw std::runtime_error("cannot set up the Vorbis encoder for " + path);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    // Takes the name after the last slash; with no slash, npos + 1 wraps to 0 and the whole path
    // is used. The title is part of the output, so the same audio under another name gives
    // different bytes.
    vorbis_comment_add_tag(&comment, "TITLE", path.substr(path.find_last_of('/') + 1).c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x56544F58);  // fixed serial: the output bytes never change

    auto writePage = [&](const ogg_page& page) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file.get());
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file.get());
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing puts the headers on pages of their own, since Vorbis audio must begin on a fresh
    // page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    const size_t frames = pcm.frames();
    const size_t chunk = 4096;
    bool done = false;
    for (size_t at = 0; !done;) {
        // For 10000 frames the chunks are 4096, 4096 and 1808, then 0, which tells the encoder
        // that the input has ended.
        const size_t n = std::min(chunk, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < pcm.channels; ++c) {
                    buffer[c][i] =
                        pcm.samples[(at + i) * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
        // If no end-of-stream page came out above, write what is still held and stop; otherwise
        // the loop would repeat with n at 0.
        if (n == 0 && !done) {
            while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
            done = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (std::ferror(file.get())) throw std::runtime_error("cannot finish " + path);
}

}  // namespace vx::content
