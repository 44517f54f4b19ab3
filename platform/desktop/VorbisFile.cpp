// Ogg Vorbis on the desktop, through libvorbisfile.
#include <vorbis/vorbisfile.h>

#include "platform/core/VorbisDecoder.h"

namespace platform {
namespace {

class VorbisFile : public VorbisDecoder {
  public:
    VorbisFile() = default;
    ~VorbisFile() override {
        if (opened)
            ov_clear(&file);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // Called once, before anything else.
    bool Open(const std::string& path) {
        if (ov_fopen(path.c_str(), &file) != 0)
            return false;
        opened = true;
        const vorbis_info* info = ov_info(&file, -1);
        rate = int(info->rate);
        channels = info->channels;
        return rate > 0 && channels > 0;
    }

    int Rate() const override { return rate; }
    int Channels() const override { return channels; }
    std::int64_t Frames() const override { return ov_pcm_total(&file, -1); }
    int Read(std::int16_t* samples, int count) override {
        int section = 0;
        const long bytes =
            ov_read(&file, reinterpret_cast<char*>(samples), count * 2, 0, 2, 1, &section);
        return bytes < 0 ? -1 : int(bytes / 2);
    }
    bool Rewind() override { return ov_pcm_seek(&file, 0) == 0; }

  private:
    // The library's queries take it as changeable, even those that only look.
    mutable OggVorbis_File file;
    bool opened = false;  // a failed open leaves nothing to clear
    int rate = 0;
    int channels = 0;
};

}  // namespace

std::unique_ptr<VorbisDecoder> OpenVorbis(const std::string& nativePath) {
    auto decoder = std::make_unique<VorbisFile>();
    if (!decoder->Open(nativePath))
        return nullptr;
    return decoder;
}

}  // namespace platform
