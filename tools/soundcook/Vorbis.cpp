/*
 * Encodes one mono buffer at kRate into an Ogg Vorbis file and reports whether it all reached the
 * disk. Samples go through the analysis state in chunks, come out as blocks, then packets, and the
 * Ogg stream gathers those into pages for writePage. The three header packets must go in before
 * any audio.
 */
#include "Cook.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace soundcook {

bool writeVorbis(const std::string& path, const Buffer& samples, float quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "soundcook");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x43460001); // a fixed serial: the same file on every cook
    bool ok = true;
    // After one short write, ok stays false and && skips later writes, while encoding runs on to
    // the shared cleanup.
    auto writePage = [&](const ogg_page& page) {
        ok = ok && std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) ==
                       static_cast<size_t>(page.header_len);
        ok = ok &&
             std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) == static_cast<size_t>(page.body_len);
    };
    {
        // Flushing here closes the header pages, since Vorbis audio must begin on a fresh page.
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
    }
    auto drain = [&]() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage(page);
            }
        }
        while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
    };
    constexpr size_t kChunk = 4096;
    // One second, 22050 samples, goes in as five chunks of 4096 and a last one of 1570.
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - at);
        float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        std::memcpy(in[0], samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Zero samples marks the end of the stream, so this last drain gets the remaining blocks, even
    // for an empty buffer.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    // Cleared last, because dsp points to info.
    vorbis_info_clear(&info);
    // fclose comes before ok so the file is closed either way, and its result catches buffered
    // bytes that fail to write.
    return std::fclose(file) == 0 && ok;
}

} // namespace soundcook
