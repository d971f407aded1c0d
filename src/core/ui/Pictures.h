// Putting atlas sprites and stored pictures on widgets, by the names that tables use.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Ref.h"

namespace Tolva {

class Picture;
class Sprite;
class Texture;

namespace Global {

// Shows the icon at its natural size (a sprite with fit="true" keeps its box). An unknown atlas changes nothing.
void SetAtlas(Ref<Sprite> spr, std::string_view atlasname, std::string_view icon);

void SetUITexture2D(Ref<Picture> widget, std::shared_ptr<Texture> picture, int width, int height);
// Shows the picture at path + name in its natural size. A missing picture changes nothing.
void GetTexture2D(Ref<Picture> widget, std::string_view name, std::string_view path);
// The same in the size that the widget has.
void GetTexture2D1(Ref<Picture> widget, std::string_view name, std::string_view path);

// The picture cached under its bare name, or else the stored one at folder + name; the widget keeps its size.
void ShowPictureByName(Ref<Picture> widget, std::string_view name, std::string_view folder);

}  // namespace Global
}  // namespace Tolva
