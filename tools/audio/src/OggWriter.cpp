/*
 * Encodes a buffer to Ogg Vorbis on disk. Encoder owns the libvorbis and libogg state, and File
 * writes finished pages and remembers any short write. Write feeds the audio through analysis and
 * bitrate management into the Ogg stream, writing to a temporary file. That file is renamed over
 * the target only after it closes cleanly.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {
int SerialOf(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    // Masking to 31 bits keeps the serial non-negative after the cast to int.
    return static_cast<int>(h & 0x7fffffff);
}

// Owns the libvorbis/libogg encoder state and frees it in every path.
class Encoder {
  public:
    Encoder(int channels, int rate, double quality) {
        vorbis_info_init(&info_);
        // A constructor that throws runs no destructor, so the info struct is cleared here by
        // hand.
        if (vorbis_encode_init_vbr(&info_, channels, rate, static_cast<float>(quality)) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
    }
    // Clears the state in the reverse order of its setup.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    // Zero-initialised because the destructor clears the stream whether or not ogg_stream_init has
    // run.
    ogg_stream_state stream_{};
};

class File {
  public:
    explicit File(const std::string& path) : f_(std::fopen(path.c_str(), "wb")) {
        if (!f_) throw std::runtime_error("cannot write " + path);
    }
    ~File() {
        if (f_) std::fclose(f_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    // Failures are recorded rather than thrown, so the encode loop runs on and Close reports them
    // once.
    void Put(const ogg_page& page) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f_) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f_) !=
                static_cast<size_t>(page.body_len))
            failed_ = true;
    }
    bool Close() {
        // fclose flushes buffered data, so its result counts toward success. f_ is then nulled so
        // the destructor does not close the file a second time.
        bool ok = std::fclose(f_) == 0 && !failed_;
        f_ = nullptr;
        return ok;
    }

  private:
    std::FILE* f_;
    bool failed_ = false;
};
}  // namespace

void OggWriter::Write(const std::string& path, const StereoBuffer& audio, int rate, double quality,
                      const std::string& title) {
    const int channels = audio.right.empty() ? 1 : 2;
    Encoder enc(channels, rate, quality);
    vorbis_comment_add_tag(&enc.comment_, "TITLE", title.c_str());
    // The serial comes from the bare file name, so the same sound gets the same serial wherever it
    // is written. With no '/', npos + 1 wraps to 0 and the whole path is used.
    ogg_stream_init(&enc.stream_, SerialOf(path.substr(path.find_last_of('/') + 1)));

    // The process id in the name keeps concurrent runs from writing the same temporary file.
    const std::string temp = path + "." + std::to_string(getpid()) + ".part";
    {
        File file(temp);
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&enc.dsp_, &enc.comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&enc.stream_, &header);
        ogg_stream_packetin(&enc.stream_, &comments);
        ogg_stream_packetin(&enc.stream_, &codebooks);
        // Flushing forces the three header packets out as their own pages before any audio packet
        // enters the stream.
        ogg_page page;
        while (ogg_stream_flush(&enc.stream_, &page) != 0) file.Put(page);

        const size_t total = audio.Size(), chunk = 4096;
        bool done = false;
        // Frames go in 4096 at a time. When none remain, a zero-length write marks the end of the
        // stream; for an empty buffer that is the first and only pass.
        for (size_t pos = 0; !done;) {
            size_t n = std::min(chunk, total - pos);
            if (n == 0) {
                vorbis_analysis_wrote(&enc.dsp_, 0);
                done = true;
            } else {
                float** buffer = vorbis_analysis_buffer(&enc.dsp_, static_cast<int>(n));
                for (size_t i = 0; i < n; ++i) {
                    buffer[0][i] = audio.left[pos + i];
                    if (channels == 2) buffer[1][i] = audio.right[pos + i];
                }
                vorbis_analysis_wrote(&enc.dsp_, static_cast<int>(n));
                pos += n;
            }
            // Each ready block is analysed, handed to bitrate management and drained packet by
            // packet. pageout emits only full pages, leaving the remainder for the final flush.
            while (vorbis_analysis_blockout(&enc.dsp_, &enc.block_) == 1) {
                vorbis_analysis(&enc.block_, nullptr);
                vorbis_bitrate_addblock(&enc.block_);
                ogg_packet packet;
                while (vorbis_bitrate_flushpacket(&enc.dsp_, &packet) == 1) {
                    ogg_stream_packetin(&enc.stream_, &packet);
                    while (ogg_stream_pageout(&enc.stream_, &page) != 0) file.Put(page);
                }
            }
        }
        while (ogg_stream_flush(&enc.stream_, &page) != 0) file.Put(page);
        if (!file.Close()) throw std::runtime_error("cannot write " + temp);
    }
    // Renaming only after Close succeeds means the target path never holds a partial file.
    if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + temp);
}
