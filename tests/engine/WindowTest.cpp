// The real window: opened without a display, and on a virtual display under a real mouse and keyboard. Both run in
// a child process of this program, since a process picks its video driver once.
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UIRoot.h"
#include "engine/window/Window.h"
#include "tests/engine/WidgetShowcase.h"
#include "tests/support/EngineTest.h"

// Has to be declared at global scope: inside the namespace it would name a different variable from
// the C library's.
extern char** environ;

namespace Tolva {
namespace {

using testing::HasSubstr;

// Status is the exit code, or -1 if the program could not be started or did not exit by itself,
// for instance when a signal ended it.
struct Finished {
    int status;
    std::string output;
};

// Starts a program with extra environment variables; its output goes to `output`.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::filesystem::path& output, int extraDescriptor = -1) {
    // An entry is either NAME=value, which replaces the inherited variable, or -NAME, which
    // removes it. With "-DISPLAY" given, the inherited DISPLAY counts as replaced and is not
    // copied, and the marker itself is erased further down.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        const bool replaced = std::ranges::any_of(environment, [&](const std::string& own) {
            return own.starts_with(std::string(name) + "=") || own == "-" + std::string(name);
        });
        if (!replaced) variables.emplace_back(*variable);
    }
    std::erase_if(variables, [](const std::string& variable) { return variable.starts_with("-"); });
    // These arrays point into the strings of `arguments` and `variables`, so neither may change
    // from here until the spawn. Both lists must end in a null pointer.
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added. Standard output has to be on the file before
    // standard error is duplicated from it, or errors would go to the parent's output. Truncating
    // means that a second run with the same path replaces the first one's text.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The child sees the descriptor as number 3 whatever its number is here, so a command line can
    // name it.
    if (extraDescriptor >= 0) posix_spawn_file_actions_adddup2(&actions, extraDescriptor, 3);
    pid_t child = 0;
    // Searches PATH for the program and returns the error number instead of setting errno. On
    // success the caller owns the child and has to wait for it, or it stays behind as a zombie.
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

// Blocks without a time limit until the child ends, and reads the file only then, so the output is
// complete. A file that cannot be read gives an empty string.
Finished WaitFor(pid_t child, const std::filesystem::path& output) {
    int status = -1;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::TryRead(output).value_or("")};
}

// Runs one disabled test of this program on its own.
Finished RunChildTest(std::string_view test, const std::vector<std::string>& environment,
                      const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / "child.txt";
    // The link leads to the running program, so the child is this same binary. The DISABLED_
    // prefix keeps the child tests out of an ordinary run; here the filter picks one and the flag
    // lets it run. The name passed in must match the part after the prefix exactly.
    const pid_t child =
        Spawn({std::filesystem::read_symlink("/proc/self/exe").string(),
               fmt::format("--gtest_filter=WindowTest.DISABLED_{}", test), "--gtest_also_run_disabled_tests"},
              environment, output);
    return child < 0 ? Finished{-1, "cannot start the child"} : WaitFor(child, output);
}

bool HasProgram(const char* name) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", name).c_str()) == 0;
}

// A virtual display for as long as it lives.
class VirtualDisplay {
public:
    // Xvfb picks a free display number itself and writes it, followed by a newline, to the
    // descriptor it is given. Reading that line also waits until the server is up. On failure the
    // name stays empty, which the tests check before going on.
    explicit VirtualDisplay(const std::filesystem::path& folder) {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {},
                     folder / "xvfb.txt", pipe[1]);
        ::close(pipe[1]);
        // With this process's write end closed, the read returns end of file if Xvfb dies or never
        // started, instead of blocking for good.
        std::string number;
        char c = 0;
        while (::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(pipe[0]);
        // A server that reports 99 gives ":99", the form that DISPLAY takes.
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        // The check matters: kill with -1 would signal every process this user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Collects the ended server, so it is gone before the test's folder with its log is
        // removed.
        waitpid(pid_, nullptr, 0);
    }
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

class WindowTest : public EngineTest {
protected:
    TemporaryFolder folder_;
};

TEST_F(WindowTest, WithoutADisplayOpeningFailsWithOneClearLine) {
    // The three markers take the driver choice and both display addresses out of the child's
    // environment, so a desktop on the developer's machine does not change the result.
    const Finished run =
        RunChildTest("OpenWithoutADisplay", {"-SDL_VIDEODRIVER", "-DISPLAY", "-WAYLAND_DISPLAY"}, folder_.Path());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(WindowTest, DISABLED_OpenWithoutADisplay) {
    try {
        Window::Open("Tolva", {540, 960});
        ADD_FAILURE() << "a window opened with no display";
    } catch (const Fault& fault) {
        const std::string message = fault.what();
        EXPECT_THAT(message, HasSubstr("No display"));
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
    // A failed opening must leave no half-open window behind.
    EXPECT_FALSE(Window::IsOpen());
}

TEST_F(WindowTest, GoingToTheBackgroundPausesAndDrawsNothing) {
    Window::Open("Tolva", {540, 960});
    std::vector<bool> calls;
    Window::SetOnBackground([&](bool background) { calls.push_back(background); });
    Make(R"(<Sprite sprite="CommonAtlas/white" size="200,200"/>)");

    Window::SetMinimised(true);
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 0);
    // Repeats the state the window is already in; the list at the end shows that this makes no
    // second call.
    Window::SetMinimised(true);
    Window::SetMinimised(false);
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    EXPECT_EQ(calls, (std::vector<bool>{true, false})) << "once each way";
    EXPECT_TRUE(Window::PumpEvents());
    Window::Close();
    // The callback holds a reference to the local `calls`, so it must be taken away before the
    // test returns.
    Window::SetOnBackground({});
}

TEST_F(WindowTest, TheShowcaseAnswersARealMouseInARealWindow) {
    if (!HasProgram("Xvfb") || !HasProgram("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
    const VirtualDisplay display(folder_.Path());
    ASSERT_FALSE(display.Name().empty()) << Files::TryRead(folder_.Path() / "xvfb.txt").value_or("");
    // Lies in the build folder and not in the temporary one, so the pictures are still there after
    // the test.
    const std::filesystem::path shots = BuildFolder() / "shots";
    std::filesystem::create_directories(shots);
    // The desktop's message bus, which SDL opens for input methods, keeps a buffer to the end of the process.
    const std::filesystem::path suppressions = folder_.Path() / "leaks.txt";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before a child reads it.
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    for (const std::string language : {"en", "jp"}) {
        // Each language gets a fresh process on the same display. Both write the same child.txt,
        // but the first output has been read before the second run truncates the file.
        const Finished run =
            RunChildTest("AnswerTheMouse",
                         {"SDL_VIDEODRIVER=x11", "DISPLAY=" + display.Name(), "TOLVA_SHOTS=" + shots.string(),
                          "TOLVA_LANGUAGE=" + language, "LSAN_OPTIONS=suppressions=" + suppressions.string()},
                         folder_.Path());
        EXPECT_EQ(run.status, 0) << language << ": " << run.output;
    }
}

TEST_F(WindowTest, AWindowThatTheDesktopHidesDrawsNothingUntilItComesBack) {
    if (!HasProgram("Xvfb") || !HasProgram("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
    const VirtualDisplay display(folder_.Path());
    ASSERT_FALSE(display.Name().empty()) << Files::TryRead(folder_.Path() / "xvfb.txt").value_or("");
    const std::filesystem::path suppressions = folder_.Path() / "leaks.txt";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    const Finished run = RunChildTest(
        "HideAndShow",
        {"SDL_VIDEODRIVER=x11", "DISPLAY=" + display.Name(), "LSAN_OPTIONS=suppressions=" + suppressions.string()},
        folder_.Path());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(WindowTest, DISABLED_HideAndShow) {
    Window::Open("Tolva", {540, 960});
    Make(R"(<Sprite sprite="CommonAtlas/white" size="200,200"/>)");
    std::vector<bool> calls;
    Window::SetOnBackground([&](bool background) { calls.push_back(background); });
    // Pumps the desktop's events while a program of its acts on the window.
    const auto pumpUntil = [](const std::vector<std::string>& command, bool minimised) {
        TemporaryFolder folder;
        const pid_t tool = Spawn(command, {}, folder.Path() / "xdotool.txt");
        // Here -1 means that the tool is still running. While waitpid returns 0 the value is put
        // back to -1; once the tool has ended the status is zero or more and it is not waited for
        // again.
        int status = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Window::PumpEvents();
            if (status < 0 && waitpid(tool, &status, WNOHANG) == 0) status = -1;
            // Needs both the tool's end and the window's new state, since the desktop's event may
            // arrive after the tool has gone. The tool's exit code is not looked at; a failed
            // command shows as a state that does not change before the deadline.
            if (status >= 0 && Window::IsMinimised() == minimised) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    // With --sync the search waits until a window of that title exists, and the anchors keep
    // longer titles out. A command appended to the list acts on the window found.
    const std::vector<std::string> find{"xdotool", "search", "--sync", "--name", "^Tolva$"};
    std::vector<std::string> unmap = find, map = find;
    unmap.emplace_back("windowunmap");
    map.emplace_back("windowmap");

    ASSERT_TRUE(pumpUntil(unmap, true)) << "the hidden window goes to the background";
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 0);
    ASSERT_TRUE(pumpUntil(map, false)) << "and comes back when it is shown";
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    Window::SetOnBackground({});
    Window::Close();
}

// Window pixels of a point of a node, as strings for the mouse.
std::pair<std::string, std::string> InWindow(const Node& node, Vec2 offset = {0, 0}) {
    // Goes from the node's own space to the world, to the screen and then to window pixels. The
    // offset is in node units, so it shrinks with a smaller window just as the widgets do.
    const Vec2 window = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(node.TransformPoint(offset)));
    return {std::to_string(std::lround(window.x)), std::to_string(std::lround(window.y))};
}

TEST_F(WindowTest, DISABLED_AnswerTheMouse) {
    Window::Open("Tolva", {540, 960});
    const std::string language = std::getenv("TOLVA_LANGUAGE") ? std::getenv("TOLVA_LANGUAGE") : "en";
    const Ref<Node> scene =
        WidgetShowcase::Make(language == "jp" ? WidgetShowcase::Japanese : WidgetShowcase::English, Stage());
    const Ref<Node> popup = scene->Find("Popup/PopupBody");
    int clicks = 0;
    popup->Find("PlayButton")->GetComponent<Button>()->SetOnClick([&] { ++clicks; });
    const Ref<TextInput> field = popup->Find("NameField")->GetComponent<TextInput>();
    const Ref<Slider> volume = popup->Find("Volume")->GetComponent<Slider>();
    const float volumeBefore = volume->GetValue();

    // One turn of the main loop: events, a step of the engine, drawing, presenting. The assertion
    // leaves this lambda alone, so the loops that call it carry on.
    const auto frame = [&] {
        ASSERT_TRUE(Window::PumpEvents());
        RunFrames(1);
        Renderer::DrawFrame();
        Window::Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    for (int i = 0; i < 60; ++i) frame();  // The popup springs in.

    // Taken once the popup is at rest and before the mouse acts. The later drag points are
    // measured from the thumb's starting place, because the thumb moves while it is dragged.
    const auto [playX, playY] = InWindow(*popup->Find("PlayButton"));
    const auto [nameX, nameY] = InWindow(field->GetNode());
    const auto [thumbX, thumbY] = InWindow(*popup->Find("Volume/Thumb"));
    const auto [aheadX, aheadY] = InWindow(*popup->Find("Volume/Thumb"), {60, 0});
    const auto [farX, farY] = InWindow(*popup->Find("Volume/Thumb"), {140, 0});
    const auto move = [](const std::string& x, const std::string& y) {
        // %1 stands for the first window the search found, and coordinates count from that
        // window's corner. The pause leaves time for frames to see the pointer there before the
        // next step.
        return std::vector<std::string>{"mousemove", "--window", "%1", x, y, "sleep", "0.2"};
    };
    // Typing takes the rest of its command line, so the slider has a run of its own.
    std::vector<std::vector<std::string>> scripts(2, {"xdotool", "search", "--sync", "--name", "^Tolva$"});
    const auto then = [&](size_t run, std::vector<std::string> steps) {
        std::ranges::move(steps, std::back_inserter(scripts[run]));
    };
    then(0, move(playX, playY));
    then(0, {"click", "1", "sleep", "0.3"});
    then(0, move(nameX, nameY));
    then(0, {"click", "1", "sleep", "0.3", "type", "--delay", "40", "Mira"});
    then(1, move(thumbX, thumbY));
    then(1, {"mousedown", "1", "sleep", "0.2"});
    // The drag passes through a point in between, so the slider sees movement with the button held
    // and not just a jump to the end.
    then(1, move(aheadX, aheadY));
    then(1, move(farX, farY));
    then(1, {"mouseup", "1", "sleep", "0.3"});

    TemporaryFolder folder;
    for (const std::vector<std::string>& script : scripts) {
        const pid_t mouse = Spawn(script, {}, folder.Path() / "xdotool.txt");
        ASSERT_GT(mouse, 0);
        int status = 0;
        // The mouse program and the window depend on each other: this process has to keep handling
        // events and drawing while the script runs, so it polls instead of blocking.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(mouse, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) frame();
        // Events may still be queued when the script ends; these frames let them take effect
        // before anything is checked.
        for (int i = 0; i < 20; ++i) frame();
    }

    EXPECT_EQ(clicks, 1) << Files::TryRead(folder.Path() / "xdotool.txt").value_or("");
    EXPECT_EQ(field->GetValue(), "Mira");
    // Along the slider's full width of 480, a drag of 140 is about 0.29, so 0.1 leaves room for
    // rounding and for a shorter track.
    EXPECT_GT(volume->GetValue(), volumeBefore + 0.1f);
    // Set by the parent test; a child started by hand without it takes no picture.
    if (const char* shots = std::getenv("TOLVA_SHOTS")) {
        Renderer::SaveScreenshot(std::filesystem::path(shots) / fmt::format("window-{}.png", language));
    }
    Window::Close();
}

}  // namespace
}  // namespace Tolva
