/*
 * Pages through the photos of one picture group. The arrow buttons only move page and call
 * RefreshWindow, which reads the group's list again and redraws everything from page, the photo
 * table, the player's record and the stored marks. Opening a found photo also changes state: its
 * mark is set to 0, so a second refresh of the same page no longer shows it as new.
 */
#include "features/expedition/YZPictWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "data/player/RoleData.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/templates/Templates.h"

namespace Tolva {
namespace {

constexpr std::string_view PhotoFolder = "Texture/Yuanzheng/Photo/";
constexpr std::string_view Unknown = "???";

std::string PhotoKey(std::string_view id) {
    return fmt::format("Photo_{}", id);
}

}  // namespace

TOLVA_COMPONENT(YZPictWindow);

void YZPictWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, WindowEvent::Close);
    LeftBtn->SetOnClick(WhileAlive([this] {
        page = std::max(page - 1, 1);
        RefreshWindow();
    }));
    RightBtn->SetOnClick(WhileAlive([this] {
        // Uses the maxpage of the last refresh, so page stays between 1 and the number of photos.
        page = std::min(page + 1, maxpage);
        RefreshWindow();
    }));
}

void YZPictWindow::InitWindow(int id) {
    Data = Global::GetPictData(id);
    page = 1;
    RefreshWindow();
}

void YZPictWindow::RefreshWindow() {
    const auto photos = Data ? Split(Data->PictList, ',') : std::vector<std::string>{};
    // At least 1, so a missing group reads "1/1" and the arrows have a valid range.
    maxpage = std::max<int>(1, static_cast<int>(photos.size()));
    PageLabel->SetText(fmt::format("{}/{}", page, maxpage));
    // Looks only at the photos after this page: on page 2 of 5 the search starts at index 2, the
    // third photo. The min keeps the start inside an empty list, where page is still 1.
    RightRedObj->SetActive(std::any_of(photos.begin() + std::min<size_t>(page, photos.size()), photos.end(),
                                       [](const std::string& id) { return Preferences::GetInt(PhotoKey(id)) == 1; }));
    // Clears the layers of the page before, since the branch for a photo not found returns without
    // touching them.
    for (const auto& layer : TextureItem) layer->SetActive(false);
    const std::string id = page <= std::ssize(photos) ? photos[page - 1] : "";
    const auto photo = Global::GetPhotoData(TryParseInt(id).value_or(0));
    // A photo without a row reads as one not yet found.
    if (!photo || !Player().GetYZData().HasPhoto(photo->ID)) {
        NewObj->SetActive(false);
        TitleLabel->SetText(std::string(Unknown));
        DesLabel->SetText(std::string(Unknown));
        return Global::GetTexture2D(BgTexture, "luckbg", PhotoFolder);
    }
    // Read before the mark is cleared, or NewObj would never show.
    const bool fresh = Preferences::GetInt(PhotoKey(id)) == 1;
    if (fresh) Preferences::SetInt(PhotoKey(id), 0);
    NewObj->SetActive(fresh);
    const std::string folder = fmt::format("{}{}/", PhotoFolder, photo->PictPath);
    Global::GetTexture2D(BgTexture, photo->MapBg, folder);
    TitleLabel->SetText(photo->Name);
    DesLabel->SetText(Global::GetLanguagesStr(std::string_view(photo->Des)));
    const auto icons = Split(photo->Icon, ',');
    const auto points = Split(photo->Point, ',');
    const auto depths = Split(photo->Depth, ',');
    ShowRows(TextureItem, icons.size());
    for (size_t k = 0; k < icons.size(); ++k) {
        Picture& layer = *TextureItem[k];
        Global::GetTexture2D(TextureItem[k], icons[k], folder);
        const auto coordinate = [&points](size_t i) {
            return i < points.size() ? static_cast<float>(TryParseInt(points[i]).value_or(0)) : 0.f;
        };
        // Point is a flat list of x,y pairs with y counted downwards: "10,20,30,40" puts layer 0
        // at (10, -20) and layer 1 at (30, -40). A missing or unreadable number counts as 0.
        layer.SetLocalPosition({coordinate(2 * k), -coordinate(2 * k + 1)});
        // A layer without an entry in Depth keeps the depth it has.
        if (k < depths.size()) layer.GetNode().SetDepth(TryParseInt(depths[k]).value_or(0));
    }
}

}  // namespace Tolva
