// A named sound, shared by everything that plays it. It is decoded on first use, and never without a sound device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Tolva {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    // The packaged sound at a path such as "Audio/Se/goal_complete", named by the last segment. Null when there is
    // none.
    static AudioClipPtr Load(std::string_view resourcePath);

    // `encoded` holds a WAV or Ogg Vorbis file; `file` names it in messages, and defaults to the name.
    AudioClip(std::string name, std::string encoded, std::string file = {});
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Encoded() const { return encoded_; }
    const std::string& File() const { return file_; }
    bool IsCompressed() const { return encoded_.starts_with("OggS"); }

    // How many clips exist, so that a long session can show that none pile up.
    static int LiveCount() { return live_; }

    // The samples in the open device's format. Null for a malformed file, which is reported once.
    Mix_Chunk* Samples();

private:
    std::string name_;
    std::string encoded_;
    std::string file_;
    Mix_Chunk* samples_ = nullptr;
    bool malformed_ = false;
    static inline int live_ = 0;
};

}  // namespace Tolva
