/*
 * Encodes a whole sound into an Ogg Vorbis stream in memory. EncodeOggVorbis makes one
 * VorbisEncoder per sound: its constructor sets up libvorbis and libogg, Encode writes the headers
 * and then feeds the samples in chunks, and the destructor frees the library state. After each
 * chunk Drain carries what is finished from analysis blocks through packets to pages, which Append
 * adds to the output.
 */
#include "tools/soundgen/VorbisEncoding.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>

namespace soundgen {
namespace {

// Vorbis quality from -0.1 to 1; 0.6 keeps cymbals and noise tails clean.
constexpr float kVorbisQuality = 0.6f;

// The stream serial number is fixed by the file name, so every run writes the
// same pages.
int SerialOf(const std::string& path) {
    std::uint32_t hash = 2166136261u;
    // Only the part after the last slash counts, so the folder does not change the bytes. Without
    // a slash, npos + 1 wraps to 0 and the whole name is used.
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    // Unsigned, because a signed char above 127 would extend its sign and make the hash depend on
    // the platform.
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    // Clearing the top bit keeps the serial number from being negative.
    return int(hash & 0x7FFFFFFF);
}

// Good for one Encode, which ends the stream. It keeps a reference to the audio, which must
// outlive it.
class VorbisEncoder {
  public:
    VorbisEncoder(const Audio& source, int serial) : audio(source) {
        vorbis_info_init(&info);
        // When the format is refused, state, block and stream are never set up; `ready` tells
        // Encode and the destructor to leave them alone.
        ready = vorbis_encode_init_vbr(&info, long(audio.channels.size()), kSampleRate,
                                       kVorbisQuality) == 0;
        vorbis_comment_init(&comment);
        if (!ready)
            return;
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, serial);
    }
    ~VorbisEncoder() {
        if (ready) {
            // In reverse order of the setup; info goes last because the analysis state points to
            // it.
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&state);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library structs own memory through raw pointers, so a copy would free it twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    bool Encode(std::string& bytes) {
        if (!ready)
            return false;
        WriteHeaders(bytes);
        constexpr std::size_t kChunk = 4096;
        for (std::size_t at = 0; at < audio.Frames(); at += kChunk) {
            const std::size_t count = std::min(kChunk, audio.Frames() - at);
            // The library owns this buffer and may move it, so it is asked for anew for each
            // chunk.
            float** buffer = vorbis_analysis_buffer(&state, int(count));
            for (std::size_t c = 0; c < audio.channels.size(); ++c) {
                // Frames() measures the first channel, so the others must be at least as long.
                std::copy_n(audio.channels[c].begin() + long(at), count, buffer[c]);
            }
            vorbis_analysis_wrote(&state, int(count));
            Drain(bytes);
        }
        vorbis_analysis_wrote(&state, 0);  // the end: the last page carries the exact length
        Drain(bytes);
        return true;
    }

  private:
    void WriteHeaders(std::string& bytes) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&state, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        // Flushing, not waiting for a full page, makes the audio begin on a fresh page, as Vorbis
        // in Ogg requires.
        while (ogg_stream_flush(&stream, &page) != 0)
            Append(bytes, page);
    }

    void Drain(std::string& bytes) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&state, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    Append(bytes, page);
            }
        }
        // Forces out the part-filled page too, so no packet waits in the stream between chunks.
        while (ogg_stream_flush(&stream, &page) != 0)
            Append(bytes, page);
    }

    static void Append(std::string& bytes, const ogg_page& page) {
        // The page points into the stream's own memory, which later calls reuse, so its bytes are
        // copied at once.
        bytes.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    }

    const Audio& audio;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    bool ready = false;
};

}  // namespace

bool EncodeOggVorbis(const Audio& audio, const std::string& name, std::string& bytes) {
    VorbisEncoder encoder(audio, SerialOf(name));
    return encoder.Encode(bytes);
}

}  // namespace soundgen
