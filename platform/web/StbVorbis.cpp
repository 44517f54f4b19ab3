// Ogg Vorbis in the browser, through stb_vorbis: a single file of C that is
// compiled here, in this one place, with the decoder built on it.
#include "platform/core/VorbisDecoder.h"

#include <stb_vorbis.h>

namespace platform {
namespace {

class StbVorbis : public VorbisDecoder {
  public:
    explicit StbVorbis(stb_vorbis* opened)
        : file(opened),
          info(stb_vorbis_get_info(opened)),
          frames(stb_vorbis_stream_length_in_samples(opened)) {}
    ~StbVorbis() override { stb_vorbis_close(file); }
    StbVorbis(const StbVorbis&) = delete;
    StbVorbis& operator=(const StbVorbis&) = delete;

    int Rate() const override { return int(info.sample_rate); }
    int Channels() const override { return info.channels; }
    std::int64_t Frames() const override { return frames; }
    int Read(std::int16_t* samples, int count) override {
        const int read =
            stb_vorbis_get_samples_short_interleaved(file, info.channels, samples, count);
        // The decoder stops alike at the end and at damage; only its error tells them apart.
        if (read == 0 && stb_vorbis_get_error(file) > VORBIS_need_more_data)
            return -1;
        return read * info.channels;
    }
    bool Rewind() override { return stb_vorbis_seek_start(file) != 0; }

  private:
    stb_vorbis* file;
    stb_vorbis_info info;
    std::int64_t frames;
};

}  // namespace

std::unique_ptr<VorbisDecoder> OpenVorbis(const std::string& nativePath) {
    int error = 0;
    stb_vorbis* file = stb_vorbis_open_filename(nativePath.c_str(), &error, nullptr);
    if (!file)
        return nullptr;
    auto decoder = std::make_unique<StbVorbis>(file);
    if (decoder->Rate() <= 0 || decoder->Channels() <= 0)
        return nullptr;
    return decoder;
}

}  // namespace platform
