// The commands that know nothing of the game: time, input, looking, preferences and statistics.
#include <algorithm>
#include <fstream>
#include <numeric>

#include <malloc.h>
#include <unistd.h>

#include "engine/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "tools/driver/Driver.h"
#include "tools/driver/DriverCommand.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

Vec2 PointAt(const Arguments& arguments, size_t index) {
    return {arguments.Number(index), arguments.Number(index + 1)};
}

// The rectangle is given as corner and size, each rounded by itself. A left edge of 10.4 and a
// width of 20.4 give 10 and 20, although the right edge, 30.8, would round to 31.
Json Describe(const Node& node, const Widget& widget) {
    const Rect rect = WindowRect(node);
    const Vec2i corner(glm::round(rect.min)), size(glm::round(rect.Size()));
    Json json = Json::Object({{"path", node.GetPath()}, {"rect", Json::Array({corner.x, corner.y, size.x, size.y})}});
    if (const auto* label = dynamic_cast<const Label*>(&widget)) json.Set("text", label->GetText());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) json.Set("sprite", sprite->GetSpriteName());
    return json;
}

// Lists widgets in draw order, leaving out those that are disabled, fully transparent, on a layer
// the widget camera does not see, or outside the visible area.
Json Tree(Driver&, const Arguments&) {
    Json widgets = Json::Array();
    const Ref<Camera> camera = Camera::ForWidgets();
    for (const PlacedNode& placed : BuildDrawOrder()) {
        const Ref<Widget> widget = placed.node->roles.drawable.As<Widget>();
        if (!widget || !widget->IsEnabled() || placed.alpha <= 0 || !camera->Sees(placed.node->GetLayer())) continue;
        // A node with a clip is tested against that clip alone; one without is tested against the
        // camera's rectangle.
        if (!placed.world.Bounds(widget->GetLocalRect()).Overlaps(placed.clip.value_or(camera->GetWorldRect())))
            continue;
        widgets.Add(Describe(*placed.node, *widget));
    }
    return Json::Object({{"widgets", widgets}});
}

// A value is written as the kind that the key holds, or else as the kind that it reads as.
Json Pref(Driver&, const Arguments& arguments) {
    const std::string& key = arguments.Word(0);
    // One word reads the key, with null for an absent one; more words write everything after the
    // key, spaces included.
    if (arguments.Count() == 1) {
        return Json::Object({{"value", Preferences::HasKey(key) ? Json(Preferences::Describe(key)) : Json()}});
    }
    const std::string text = arguments.Rest(1);
    // Two reads with different fallbacks can agree only when neither fallback is used, which shows
    // that the key holds this kind of value. The same trick serves for reals below.
    const bool holdsText = Preferences::GetString(key, "a") == Preferences::GetString(key, "b");
    const bool holdsReal = Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1);
    // The stored kind is considered first: "5" stays text in a text key and becomes 5.0 in a real
    // one. For a new key, "abc" is stored as text, "1.5" as a real and "5" as an integer.
    if (holdsText || !TryParseFloat(text)) {
        Preferences::SetString(key, text);
    } else if (holdsReal || !TryParseInt(text)) {
        Preferences::SetFloat(key, ParseFloat(text));
    } else {
        Preferences::SetInt(key, ParseInt(text));
    }
    return {};
}

double ResidentMegabytes() {
    int64_t pages = 0, resident = 0;
    // The first two fields are the total and the resident size, both in pages, hence the page size
    // below: 25600 pages of 4096 bytes make 100 MB. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the allocator has handed out and not had back, apart from what it keeps for later.
double HeapMegabytes() {
    // Large blocks are mapped on their own and counted in hblkhd, so uordblks alone would miss
    // them.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
}

Json Stats(Driver& driver, const Arguments&) {
    // A copy, because sorting must not disturb the driver's own record, whose oldest times come
    // first and are dropped first.
    std::vector<float> times = driver.FrameTimes();
    // One zero keeps the mean and the percentile defined before the first frame has run.
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    // The mean and the percentile cover only the times the driver still keeps. Of 200 sorted
    // times, index 200 * 99 / 100 = 198 is the second slowest; the index stays below the size for
    // any count.
    return Json::Object({{"frames", Time::Frame()},
                         {"logic_ms_mean", std::accumulate(times.begin(), times.end(), 0.0) / times.size()},
                         {"logic_ms_p99", times[times.size() * 99 / 100]},
                         {"draw_calls", Renderer::DrawCalls()},
                         {"rss_mb", ResidentMegabytes()},
                         {"heap_mb", HeapMegabytes()},
                         {"objects", Object::LiveCount()},
                         {"clips", AudioClip::LiveCount()},
                         {"faults", Faults::Count()},
                         {"missing", ToJsonTree(Faults::Missing())}});
}

// For the commands that have no results.
DriverCommand Action(std::string name, void (*action)(Driver&, const Arguments&)) {
    // The null returned here becomes an empty object in DriverCommand::Run.
    return {std::move(name), [action](Driver& driver, const Arguments& arguments) {
                action(driver, arguments);
                return Json();
            }};
}

// Constructing an entry registers its command; nothing reads the array afterwards. In scripts,
// `until` allows 30 seconds unless told otherwise, and `drag` takes four numbers, the start and
// then the end.
const DriverCommand commands[]{
    Action("wait", [](Driver& driver, const Arguments& a) { driver.Wait(a.Number(0)); }),
    Action("until",
           [](Driver& driver, const Arguments& a) { driver.Until(a.Word(0), a.Count() > 1 ? a.Number(1) : 30); }),
    Action("tap", [](Driver& driver, const Arguments& a) { driver.Tap(a.Word(0)); }),
    Action("click", [](Driver& driver, const Arguments& a) { driver.Click(PointAt(a, 0)); }),
    Action("drag", [](Driver& driver, const Arguments& a) { driver.Drag(PointAt(a, 0), PointAt(a, 2)); }),
    Action("type", [](Driver& driver, const Arguments& a) { driver.Type(a.Rest(0)); }),
    Action("key", [](Driver& driver, const Arguments& a) { driver.Key(a.Word(0)); }),
    Action("shot", [](Driver&, const Arguments& a) { Renderer::SaveScreenshot(a.Word(0)); }),
    Action("clock", [](Driver&, const Arguments& a) { Clock::MoveCalendar(TimeSpan::FromSeconds(a.Int(0))); }),
    {"windows", [](Driver&, const Arguments&) { return Json::Object({{"windows", ToJsonTree(OpenWindows())}}); }},
    {"tree", Tree},
    {"pref", Pref},
    {"stats", Stats},
};

}  // namespace
}  // namespace Tolva
