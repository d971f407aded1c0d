// A shared picture. Its pixels are decoded and uploaded when it is first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/ImageFrame.h"

namespace Tolva {

class Texture {
public:
    // By resource path; null when there is none. Callers that need the picture report it as missing.
    static std::shared_ptr<Texture> Load(std::string_view path);
    // From the bytes of a picture file (PNG, JPEG or a packed picture); null when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name);

    Texture(std::string name, ImageFrame frame) : name_(std::move(name)), frame_(std::move(frame)) {}

    const std::string& GetName() const;
    // The natural size, in UI units.
    Vec2 GetSize() const;
    const ImageFrame& GetFrame() const { return frame_; }

private:
    std::string name_;
    ImageFrame frame_;
};

}  // namespace Tolva
