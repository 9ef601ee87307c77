/*
 * Decodes Ogg Vorbis held in a shared in-memory string through libvorbisfile's callback interface.
 * The read, seek and tell callbacks walk a position over the bytes; no close callback is given, as
 * the bytes belong to the shared pointer. The constructor opens the stream and reads channels,
 * rate and total frames once; a stream without usable channels or rate is closed again and reports
 * not open, and later calls then return zero or false.
 */
#include "platform/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {
// The file in memory as the decoder reads it.
struct MemoryFile {
    // May be shared with other decoders of the same track; each keeps its own position.
    std::shared_ptr<const std::string> bytes;
    size_t pos = 0;
};
}  // namespace

struct OggDecoder::State {
    MemoryFile file;
    OggVorbis_File vf{};
    bool open = false;
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;
};

namespace {
// Copies whole items only, fewer near the end: with size 1 and 10 bytes left, a request for 4096
// gets 10; 0 means end of data.
size_t ReadCb(void* ptr, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemoryFile*>(source);
    const std::string& data = *s->bytes;
    if (size == 0 || s->pos >= data.size()) return 0;
    const size_t items = std::min(count, (data.size() - s->pos) / size);
    std::memcpy(ptr, data.data() + s->pos, items * size);
    s->pos += items * size;
    return items;
}

int SeekCb(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(s->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(s->pos);
    else if (whence == SEEK_END)
        base = size;
    const ogg_int64_t target = base + offset;
    // Seeks outside 0..size fail with -1 and leave the position unchanged.
    if (target < 0 || target > size) return -1;
    s->pos = static_cast<size_t>(target);
    return 0;
}

// Passed to ov_read so samples come out in the machine's own byte order.
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;

long TellCb(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->pos);
}
}  // namespace

OggDecoder::OggDecoder(std::shared_ptr<const std::string> bytes) : state_(std::make_unique<State>()) {
    if (!bytes) return;
    state_->file.bytes = std::move(bytes);
    const ov_callbacks callbacks{ReadCb, SeekCb, nullptr, TellCb};
    // On failure `open` stays false, so the destructor does not call ov_clear.
    if (ov_open_callbacks(&state_->file, &state_->vf, nullptr, 0, callbacks) != 0) return;
    state_->open = true;
    const vorbis_info* info = ov_info(&state_->vf, -1);
    state_->channels = info ? info->channels : 0;
    state_->rate = info ? static_cast<int>(info->rate) : 0;
    const ogg_int64_t total = ov_pcm_total(&state_->vf, -1);
    // ov_pcm_total is negative on error; that length counts as 0.
    state_->frames = total > 0 ? total : 0;
    if (state_->channels <= 0 || state_->rate <= 0) {
        ov_clear(&state_->vf);
        state_->open = false;
    }
}

OggDecoder::~OggDecoder() {
    if (state_->open) ov_clear(&state_->vf);
}

bool OggDecoder::IsOpen() const {
    return state_->open;
}
int OggDecoder::Channels() const {
    return state_->channels;
}
int OggDecoder::Rate() const {
    return state_->rate;
}
int64_t OggDecoder::Frames() const {
    return state_->frames;
}

int64_t OggDecoder::LengthMs() const {
    // E.g. 132300 frames at 44100 Hz gives 3000 ms; a zero rate gives 0.
    return state_->rate > 0 ? state_->frames * 1000 / state_->rate : 0;
}

int OggDecoder::Read(int16_t* out, int maxFrames) {
    if (!state_->open || maxFrames <= 0) return 0;
    // ov_read is asked for signed 16-bit words, so a frame is two bytes per channel.
    const int frameBytes = 2 * state_->channels;
    char* dst = reinterpret_cast<char*>(out);
    int want = maxFrames * frameBytes;
    int got = 0;
    // Stops once less than a frame of room is left, so only whole frames are returned: 1024 stereo
    // frames ask for 4096 bytes. An error or 0 at the end of the stream ends the read early.
    while (want - got >= frameBytes) {
        int section = 0;
        const long n = ov_read(&state_->vf, dst + got, want - got, kBigEndian, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
        if (n <= 0) break;
        got += static_cast<int>(n);
    }
    return got / frameBytes;
}

bool OggDecoder::Rewind() {
    // Only a successful seek counts; a closed decoder never rewinds.
    return state_->open && ov_pcm_seek(&state_->vf, 0) == 0;
}
