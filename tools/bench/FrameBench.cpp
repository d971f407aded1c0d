// The engine's frame: idle objects must cost next to nothing and allocate nothing, and sprites of one atlas must share
// one draw call. And JSON: a body of many keys, as a hostile peer may send, reads in time that grows with its size.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/GameOptions.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"
#include "tools/driver/Driver.h"

namespace {

// Atomic because engine threads may allocate too. Relaxed order is enough, as only the difference
// between two totals is used.
std::atomic<long> allocations{0};

}  // namespace

// Replaces the global operator new for the whole program, so engine and library code is counted
// along with the benchmarks. The standard array and nothrow forms end up here by default. A size
// of 0 asks for 1 byte, since malloc(0) may return null, which would be taken for lack of memory.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Has to pair with the malloc above; free ignores a null pointer.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may call this sized form where it knows the size, which free does not need.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Tolva {
namespace {

// Keep it a multiple of 50: the objects are built as IdleObjects / 50 = 40 rows of 50, and a
// remainder would be dropped.
constexpr int IdleObjects = 2000;
constexpr double IdleBudgetMs = 0.05;
constexpr int Sprites = 300;
constexpr int JsonKeys = 60000;  // Some 1 MiB of text, the server's limit for a body.
constexpr double JsonBudgetMs = 50;

// Bench::Make finds its parent by the path Stage/UIRoot, so both names must stay as they are.
constexpr std::string_view Stage = R"(
<Node name="Stage">
  <Camera order="1" widgets="true" orthographicSize="1" layers="UI" background="#203060"/>
  <UIRoot name="UIRoot"/>
</Node>)";

// Filled while the benchmarks run and read by Frame afterwards. A value of -1 means that the
// benchmark did not run, for instance because a filter left it out, and its check is then skipped.
struct Figures {
    double idleMs = -1;
    double allocationsPerFrame = -1;
    int drawCalls = -1;
    double drawMs = -1;
    double jsonMs = -1;  // Of JsonKeys.
} figures;

// An engine with the UI camera, for one benchmark.
class Bench {
public:
    // The engine comes first, since the stage is instantiated into its scene.
    Bench() {
        engine_.emplace(EngineSettings{.package = PackageFolder() / "en", .dataFolder = data_.Path()});
        Templates::Instantiate(Templates::Parse(Stage, "Stage"));
    }
    Ref<Node> Make(const std::string& xml) {
        return Templates::Instantiate(Templates::Parse(xml, "bench"), Scene::Root().Find("Stage/UIRoot"));
    }
    Engine& GetEngine() {
        if (!engine_) Fail("The bench's engine is not started");
        return *engine_;
    }

private:
    // Declared before the engine so that it is destroyed after it: the data folder outlives the
    // engine that uses it.
    TemporaryFolder data_;
    std::optional<Engine> engine_;
};

// The library may call this several times while it settles the number of iterations. Each call
// builds its own engine, and the figures of the last call remain.
void IdleObjectsFrame(benchmark::State& state) {
    Bench bench;
    // Rows of 50, as templates repeat at most a few hundred times.
    bench.Make(fmt::format(R"(<Node><Repeat count="{}"><Node pos="0,-900+$i*45"><Repeat count="50">
                                <Sprite with="Collider" sprite="CommonAtlas/round-green" pos="-500+$i*20,0"
                                size="16,16"/></Repeat></Node></Repeat></Node>)",
                           IdleObjects / 50));
    state.counters["objects"] = static_cast<double>(Scene::Root().GetComponentsInChildren<Sprite>().size());
    // Lets first-time work and its allocations pass before the count is taken, as the check allows
    // none at all.
    for (int warm = 0; warm < 10; ++warm) bench.GetEngine().RunFrame();
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        bench.GetEngine().RunFrame();
        ++frames;
    }
    figures.allocationsPerFrame = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["allocations_per_frame"] = figures.allocationsPerFrame;
}

void ThreeHundredSprites(benchmark::State& state) {
    Bench bench;
    // All sprites use one picture and overlap, each 48 units wide but only 3 and 6 units on from
    // the last.
    bench.Make(fmt::format(R"(<Node><Repeat count="{}"><Sprite sprite="CommonAtlas/round-green"
                                pos="-500+$i*3,-900+$i*6" size="48,48"/></Repeat></Node>)",
                           Sprites));
    bench.GetEngine().RunFrame();
    Renderer::DrawFrame();  // Uploads the atlas.
    Renderer::Finish();
    // Finish belongs inside the loop, so that the time includes the drawing itself and not just
    // the handing over of commands.
    for (auto _ : state) {
        Renderer::DrawFrame();
        Renderer::Finish();
    }
    figures.drawCalls = Renderer::DrawCalls();
    state.counters["draw_calls"] = figures.drawCalls;
}

// A popup of the common skin over a picture: labels, nine-sliced frames, buttons and a list.
void PopupFrame(benchmark::State& state) {
    Bench bench;
    bench.Make(R"(<Node>
      <Picture picture="Texture/MapBg/cardbg001" with="Stretch" cover="true"/>
      <Popup size="900,1200" title="Title">
        <Label style="Heading" text="Choose boosters" pos="0,400"/>
        <Label style="Body" text="Collect [d42a46]hearts[-] and stars before your moves run out." size="780,150"
               pos="0,280"/>
        <Grid cell="190,190" columns="4" pos="-285,80">
          <Repeat count="8"><Sprite sprite="CommonAtlas/square-cream" size="170,170">
            <Badge pos="56,-56" label="Count"/></Sprite></Repeat>
        </Grid>
        <TextButton colour="green" text="Play" pos="0,-450"/>
      </Popup></Node>)");
    for (int warm = 0; warm < 30; ++warm) bench.GetEngine().RunFrame();
    Renderer::DrawFrame();
    for (auto _ : state) Renderer::DrawFrame();
    state.counters["draw_calls"] = Renderer::DrawCalls();
}

// The first story level's board and its bars, as the player sees them.
void BoardFrame(benchmark::State& state) {
    Driver driver(DriverOptions{.offline = true});
    driver.Run("level 1");
    driver.Run("wait 1");
    Renderer::DrawFrame();
    // The game does not step here: the same board is drawn again and again, and only drawing is
    // timed.
    for (auto _ : state) {
        Renderer::DrawFrame();
        Renderer::Finish();
    }
    state.counters["draw_calls"] = Renderer::DrawCalls();
}

// A command's answer (or request) whose object holds many keys besides its own.
void ReadJsonOfManyKeys(benchmark::State& state) {
    // Knows just two of the keys, so the reader has to get past all the others.
    struct Answer {
        int state = 0;
        std::optional<std::string> errorStr;
        JSON_FIELDS(state, errorStr)
    };
    std::string text = R"({"state":0,"errorStr":null)";
    // Key 7 adds ,"k7":7 to the text; every name is different.
    for (int64_t key = 0; key < state.range(0); ++key) text += fmt::format(R"(,"k{}":{})", key, key);
    text += '}';
    // DoNotOptimize keeps the compiler from dropping a result that nothing reads.
    for (auto _ : state) benchmark::DoNotOptimize(FromJson<Answer>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// Three sizes show how the time grows: four times the keys should take about four times as long.
// Only the largest is held to a budget.
BENCHMARK(ReadJsonOfManyKeys)->Arg(10000)->Arg(40000)->Arg(JsonKeys)->Unit(benchmark::kMillisecond);
// Wall time, because waiting for the renderer would not show up as processor time of this thread.
BENCHMARK(BoardFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(PopupFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(IdleObjectsFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(ThreeHundredSprites)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// Keeps the mean time of each run.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The adjusted time is in the run's own unit. Dividing by the multiplier gives seconds
            // and 1e3 makes them milliseconds: 40 µs is 40 / 1e6 * 1e3 = 0.04 ms.
            const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            // Compared by prefix, as the library appends settings such as the minimum time to the
            // name. The JSON runs differ only in their argument, so that name must match in full.
            if (run.benchmark_name().starts_with("IdleObjectsFrame")) figures.idleMs = ms;
            if (run.benchmark_name().starts_with("ThreeHundredSprites")) figures.drawMs = ms;
            if (run.benchmark_name() == fmt::format("ReadJsonOfManyKeys/{}", JsonKeys)) figures.jsonMs = ms;
        }
        // The base class still has to print its table.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Runs the benchmarks first, which fill the figures through their own code and the Reporter, then
// judges those figures. The library takes its own flags out of argv, a filter among them.
int BenchModes::Frame(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    Verdict verdict;
    const auto check = [&](bool passed, const std::string& line) { verdict.Check(passed, line); };
    if (figures.idleMs >= 0) {
        check(figures.idleMs < IdleBudgetMs, fmt::format("{} idle objects: {:.5f} ms a frame (budget {} ms)",
                                                         IdleObjects, figures.idleMs, IdleBudgetMs));
        check(figures.allocationsPerFrame == 0,
              fmt::format("{} idle objects: {} allocations a frame", IdleObjects, figures.allocationsPerFrame));
    }
    if (figures.drawCalls >= 0) {
        // Only the number of draw calls decides; the time is printed for information.
        check(figures.drawCalls == 1, fmt::format("{} sprites of one atlas: {} draw calls, {:.3f} ms to draw", Sprites,
                                                  figures.drawCalls, figures.drawMs));
    }
    if (figures.jsonMs >= 0) {
        check(figures.jsonMs < JsonBudgetMs,
              fmt::format("JSON of {} keys: read in {:.2f} ms (budget {} ms)", JsonKeys, figures.jsonMs, JsonBudgetMs));
    }
    return verdict.ExitCode();
}

}  // namespace Tolva
