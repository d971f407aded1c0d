#include "engine/widgets/MoviePlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/MovieSound.h"

namespace Tolva {

TOLVA_COMPONENT(MoviePlayer);

// One open movie: reads its video stream frame by frame into a texture page of its own.
struct MoviePlayer::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    double timeBase = 0;
    bool drained = false;  // The file is read through and the codec flushed.

    std::shared_ptr<TexturePage> page;
    std::shared_ptr<Texture> texture;
    double nextTime = 0;  // Of the frame decoded and not yet shown.
    bool hasNext = false;
    double frameSpan = 0;  // Seconds that each frame stays.
    double endTime = 0;    // When the last frame read so far has had its time.
    std::vector<uint8_t> scratch;

    ~Decoder() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Throws with the reason; the caller names the file.
    void Open(const std::filesystem::path& file) {
        if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) throw std::runtime_error("cannot open");
        if (avformat_find_stream_info(format, nullptr) < 0) throw std::runtime_error("no streams");
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) throw std::runtime_error("no video");
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0)
            throw std::runtime_error("no decoder");
        if (codec->width <= 0 || codec->height <= 0 || codec->width > Bitmap::MaxSide ||
            codec->height > Bitmap::MaxSide)
            throw std::runtime_error("unusable size");
        timeBase = av_q2d(format->streams[stream]->time_base);
        const AVRational rate = format->streams[stream]->avg_frame_rate;
        frameSpan = rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : 1.0 / 25;
        const Vec2i size{codec->width, codec->height};
        page = std::make_shared<TexturePage>(Bitmap(size));
        texture = std::make_shared<Texture>(
            file.filename().string(), ImageFrame{.page = page, .uvMin = {0, 0}, .uvMax = {1, 1}, .size = Vec2(size)});
        hasNext = DecodeNext();
    }

    void Rewind() {
        av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec);
        drained = false;
        hasNext = DecodeNext();
    }

    // Decodes the next frame into `frame`; false at the end.
    bool DecodeNext() {
        while (true) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                const int64_t stamp = frame->best_effort_timestamp;
                nextTime = stamp == AV_NOPTS_VALUE ? endTime : static_cast<double>(stamp) * timeBase;
                endTime = nextTime + frameSpan;
                return true;
            }
            if (received == AVERROR_EOF || drained) return false;
            if (av_read_frame(format, packet) < 0) {
                drained = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
    }

    void ShowFrame() {
        const Vec2i size = page->GetSize();
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return;
        // The scaler's vector code writes whole blocks, past the end of a row whose width is not a multiple of
        // them: it gets rows padded and aligned, and the picture is copied out of them.
        const int stride = (size.x * 4 + 63) / 64 * 64;
        scratch.resize(static_cast<size_t>(stride) * (size.y + 1) + 64);
        uint8_t* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(scratch.data()) + 63) / 64 * 64);
        uint8_t* planes[1] = {aligned};
        const int strides[1] = {stride};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        Bitmap pixels(size);
        for (int y = 0; y < size.y; ++y) {
            std::memcpy(pixels.pixels.data() + static_cast<size_t>(y) * size.x,
                        aligned + static_cast<size_t>(y) * stride, static_cast<size_t>(size.x) * 4);
        }
        page->SetPixels(std::move(pixels));
    }
};

MoviePlayer::MoviePlayer() = default;
MoviePlayer::~MoviePlayer() {
    Audio::Stop(voice_);
}

void MoviePlayer::Configure(const Attributes& attributes) {
    Picture::Configure(attributes);
    std::string url;
    attributes.Read("url", url);
    if (!url.empty()) url_ = url;
    attributes.Read("loop", looping_);
    attributes.Read("speed", speed_);
    attributes.Read("volume", volume_);
}

void MoviePlayer::Play() {
    Stop();
    clock_ = 0;
    // Failures are logged here, by file name; the library's own lines would only repeat them.
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<Decoder>();
    try {
        decoder->Open(url_);
    } catch (const std::exception& failure) {
        Log::Error("the movie " + url_.string() + " cannot be played: " + failure.what());
        ReachEnd();
        return;
    }
    decoder_ = std::move(decoder);
    SetTexture(decoder_->texture);
    playing_ = true;
    sound_ = DecodeMovieSound(url_);
    StartSound();
}

void MoviePlayer::StartSound() {
    Audio::Stop(voice_);
    // A sped-up or slowed movie would drift from its sound, so only a movie at its own pace is heard.
    voice_ = sound_ && speed_ == 1 ? Audio::Play(sound_, volume_, false) : 0;
}

void MoviePlayer::SetVolume(float volume) {
    volume_ = volume;
    Audio::SetVolume(voice_, volume);
}

void MoviePlayer::Stop() {
    playing_ = false;
    decoder_.reset();
    Audio::Stop(std::exchange(voice_, 0));
}

void MoviePlayer::Update() {
    if (!playing_) return;
    clock_ += static_cast<double>(Time::Delta()) * speed_;
    Decoder& decoder = *decoder_;
    while (decoder.hasNext && decoder.nextTime <= clock_) {
        decoder.ShowFrame();
        decoder.hasNext = decoder.DecodeNext();
    }
    if (decoder.hasNext || clock_ < decoder.endTime) return;
    // The handler may play again, stop or destroy the player: nothing here touches the decoder after it.
    if (looping_) {
        clock_ -= decoder.endTime;
        decoder.endTime = 0;
        decoder.Rewind();
        StartSound();
    } else {
        playing_ = false;
    }
    ReachEnd();
}

void MoviePlayer::ReachEnd() {
    const std::function<void()> handler = loopPointReached;
    if (handler) handler();
}

}  // namespace Tolva
