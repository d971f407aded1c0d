// Plays a movie file into a picture: once or looping, at a speed, on game time, and tells when it reaches its end.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/widgets/Picture.h"

namespace Tolva {

// Template: url="file", loop="true", speed="1", volume="1". The movie's frames replace the picture while it plays.
// A file that cannot be played is logged by name and counts as a movie that has ended, so nothing waits on it.
class MoviePlayer final : public Picture {
public:
    MoviePlayer();
    ~MoviePlayer() override;

    void SetUrl(std::filesystem::path file) { url_ = std::move(file); }
    const std::filesystem::path& GetUrl() const { return url_; }
    void SetLooping(bool looping) { looping_ = looping; }
    void SetPlaybackSpeed(float speed) { speed_ = speed; }
    // Of the movie's sound track, which plays beside the pictures at speed 1.
    void SetVolume(float volume);

    // Starts from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the movie.
    double GetTime() const { return clock_; }

    // Once each time a movie that does not loop ends, or a looping one wraps round.
    std::function<void()> loopPointReached;

    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    struct Decoder;

    void ReachEnd();
    void StartSound();

    std::filesystem::path url_;
    bool looping_ = false;
    float speed_ = 1;
    bool playing_ = false;
    double clock_ = 0;
    std::unique_ptr<Decoder> decoder_;
    float volume_ = 1;
    AudioClipPtr sound_;
    uint64_t voice_ = 0;
};

}  // namespace Tolva
