/*
 * Decodes a movie's audio stream into memory and wraps it as a WAV clip. Packets go from the file
 * to the codec, decoded frames through the resampler, and the converted bytes gather in one
 * string. Codec and resampler both hold data back, so each is flushed at the end, the codec first.
 */
#include "engine/widgets/MovieSound.h"

#include <cstring>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace Tolva {
namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr int BytesPerSample = 2;

// Writes the low byte first whatever the machine's own order: 44100, or 0xAC44, goes out as 44 AC
// 00 00.
template <class T>
void AppendLittle(std::string& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A 16-bit stereo WAV around the samples, which is what a clip is made from.
std::string AsWav(const std::string& samples) {
    std::string wav = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples.
    AppendLittle<uint32_t>(wav, static_cast<uint32_t>(36 + samples.size()));
    wav += "WAVEfmt ";
    AppendLittle<uint32_t>(wav, 16);
    AppendLittle<uint16_t>(wav, 1);
    AppendLittle<uint16_t>(wav, Channels);
    AppendLittle<uint32_t>(wav, Rate);
    AppendLittle<uint32_t>(wav, Rate * Channels * BytesPerSample);
    AppendLittle<uint16_t>(wav, Channels * BytesPerSample);
    AppendLittle<uint16_t>(wav, 8 * BytesPerSample);
    wav += "data";
    AppendLittle<uint32_t>(wav, static_cast<uint32_t>(samples.size()));
    return wav + samples;
}

struct Reader {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::string samples;

    // These calls accept pointers that are still null, so an Open that gave up halfway is cleaned
    // up here too.
    ~Reader() {
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool Open(const std::filesystem::path& file, int& stream) {
        if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return false;
        if (avformat_find_stream_info(format, nullptr) < 0) return false;
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return false;
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0)
            return false;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        // The output format is interleaved, which is why Convert passes a single plane and counts
        // both channels in it.
        return swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, Rate, &codec->ch_layout, codec->sample_fmt,
                                   codec->sample_rate, 0, nullptr) == 0 &&
               swr_init(resampler) == 0;
    }

    // Converts what the resampler is given, and with null what it still holds.
    void Convert(const uint8_t** input, int count) {
        // An upper bound that includes what the resampler still holds from earlier calls. The
        // string grows by that much and is then cut back to what was made.
        const int room = swr_get_out_samples(resampler, count);
        if (room <= 0) return;
        const size_t start = samples.size();
        samples.resize(start + static_cast<size_t>(room) * Channels * BytesPerSample);
        // Taken after the resize, which may move the string's buffer.
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data() + start)};
        const int made = swr_convert(resampler, out, room, input, count);
        // An error comes back negative and counts as zero samples, leaving the string as it was.
        samples.resize(start + static_cast<size_t>(std::max(made, 0)) * Channels * BytesPerSample);
    }

    void Drain() {
        while (avcodec_receive_frame(codec, frame) == 0) {
            Convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
        }
    }
};

}  // namespace

AudioClipPtr DecodeMovieSound(const std::filesystem::path& file) {
    Reader reader;
    int stream = -1;
    if (!reader.Open(file, stream)) return nullptr;
    while (av_read_frame(reader.format, reader.packet) >= 0) {
        if (reader.packet->stream_index == stream && avcodec_send_packet(reader.codec, reader.packet) == 0)
            reader.Drain();
        av_packet_unref(reader.packet);
    }
    // A null packet tells the codec that the input is over, so that it hands out its delayed
    // frames. The resampler's remainder can only follow once those have gone in.
    avcodec_send_packet(reader.codec, nullptr);
    reader.Drain();
    reader.Convert(nullptr, 0);
    if (reader.samples.empty()) return nullptr;
    return std::make_shared<AudioClip>(file.stem().string(), AsWav(reader.samples), file.string());
}

}  // namespace Tolva
