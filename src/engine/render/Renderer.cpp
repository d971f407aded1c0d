/*
 * Draws each camera in turn into one offscreen frame, which Capture then reads back and
 * CopyToSurface copies to the window. A camera with a filter takes a detour: it draws into a
 * second image, which a full-screen pass blends onto the frame. The painter and both images sit in
 * one lazily made State, while the draw call count is kept beside it, so asking for the count
 * never creates a State.
 */
#include "engine/render/Renderer.h"

#include <optional>

#include "engine/base/Faults.h"
#include "engine/base/Shutdown.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Shaders.h"

namespace Tolva::Renderer {
namespace {

// What lives as long as the process: GL objects are remade by generation, not by engine.
struct State {
    Painter painter;
    RenderTarget frame;
    RenderTarget cameraImage;  // For a camera with a filter.
    // Generation below belongs to this buffer alone; the render targets track their own.
    unsigned screenQuad = 0;
    int generation = -1;
};

// Never destroyed: at exit the context may be gone already.
State& Get() {
    static State* const state = new State;
    return *state;
}

int drawCalls = 0;
const ResetAtShutdown reset{drawCalls};

// Two triangles over the whole target, in clip space.
void DrawScreenQuad(State& state, const ScreenProgram& program, unsigned texture, float amount) {
    // A buffer from an older context is not deleted, only replaced, since its number means nothing
    // in the new one.
    if (state.generation != GlContext::Generation()) {
        state.generation = GlContext::Generation();
        const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        glGenBuffers(1, &state.screenQuad);
        glBindBuffer(GL_ARRAY_BUFFER, state.screenQuad);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    }
    glUseProgram(program.program);
    glUniform1i(program.image, 0);
    glUniform1f(program.amount, amount);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, state.screenQuad);
    // The batcher's program uses places 0 to 4 and this one only 0. The other arrays are switched
    // off so that this draw does not depend on what the batcher left in them.
    for (unsigned place = 1; place < 5; ++place) glDisableVertexAttribArray(place);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void DrawCamera(State& state, const Camera& camera, const std::vector<PlacedNode>& order) {
    const Vec2i size(Screen::Size());
    // Cleared to transparent, so that where this camera draws nothing the blended copy below
    // leaves the earlier cameras' pixels as they are.
    if (camera.filter) {
        state.cameraImage.Bind(size);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Clears the whole bound target. Without a filter that is the shared frame, so a background
    // wipes out what the cameras before this one drew.
    if (camera.background) {
        const Color c = *camera.background;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    state.painter.Begin(camera.GetWorldToScreen(), size);
    for (const PlacedNode& placed : order) {
        Drawable* drawable = placed.node->roles.drawable.Get();
        if (!drawable || !drawable->IsEnabled() || !camera.Sees(placed.node->GetLayer())) continue;
        Faults::Guard([&] { drawable->Draw(state.painter, placed); });
    }
    // Quads still waiting in the batch must be drawn before the frame is bound below, or they
    // would land there and miss the filter.
    Faults::Guard([&] { state.painter.Flush(); });
    if (camera.filter) {
        // Binding the frame again also leaves it bound for the next camera and for the read in
        // Capture.
        state.frame.Bind(size);
        const auto amount = camera.filter->values.find("_Amount");
        // A material without "_Amount" gets the filter at full strength.
        DrawScreenQuad(state, Shaders::Screen(camera.filter->shader), state.cameraImage.GetTexture(),
                       amount == camera.filter->values.end() ? 1.0f : amount->second.x);
    }
}

void Draw() {
    GlContext::Ensure();
    State& state = Get();
    const Vec2i size(Screen::Size());
    state.frame.Bind(size);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole: white at half alpha arrives as 0.5
    // and gives 0.5 + 0.5 * what was there. An additive colour has alpha 0 and leaves the target's
    // part undimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    state.painter.ResetDrawCalls();
    const std::vector<PlacedNode>& order = BuildDrawOrder();
    for (const Ref<Camera>& camera : Camera::All()) DrawCamera(state, *camera, order);
    drawCalls = state.painter.DrawCalls();
    // Software GL queues a frame's commands, and the vertices they read, until it is told to draw them. A frame that
    // is never presented would otherwise keep them all: hundreds of megabytes after a few levels off the screen.
    glFlush();
}

}  // namespace

void DrawFrame() {
    if (GlContext::IsVisible()) return Draw();
    // The frame image itself is left alone, so CopyToSurface can still show the last one drawn.
    drawCalls = 0;
}

int DrawCalls() {
    return drawCalls;
}

std::vector<std::string> DrawnPages() {
    // The early return also avoids making a State, and with it a Painter, when nothing was ever
    // drawn.
    if (drawCalls == 0) return {};
    return Get().painter.DrawnPages();
}

void Finish() {
    glFinish();
}

Bitmap Capture() {
    // Draws without asking whether the window is visible, unlike DrawFrame, and leaves the frame
    // bound for glReadPixels. It also replaces the last frame's draw call count.
    Draw();
    const Vec2i size(Screen::Size());
    std::vector<uint32_t> rows(static_cast<size_t>(size.x) * size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());

    Bitmap shot(Screen::GetWindowSize());
    const int left = Screen::SideBarWidth();
    for (uint32_t& pixel : shot.pixels) pixel = 0xff000000;
    // Both loops stop at the smaller of the two images; the pixels beside the frame stay opaque
    // black.
    for (int y = 0; y < size.y && y < shot.size.y; ++y) {
        for (int x = 0; x < size.x && left + x < shot.size.x; ++x) {
            // GL gives the lowest row first and the bitmap starts at the top, so in a frame 960
            // high, y = 0 takes row 959. The OR makes each pixel opaque whatever alpha the
            // blending left.
            shot.At(left + x, y) = rows[static_cast<size_t>(size.y - 1 - y) * size.x + x] | 0xff000000;
        }
    }
    return shot;
}

void SaveScreenshot(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

void CopyToSurface(Vec2i surfacePixels) {
    State& state = Get();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, surfacePixels.x, surfacePixels.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // No texture means that no frame was drawn yet, and the surface stays black.
    if (state.frame.GetTexture() == 0) return;
    // The surface may have more pixels than the window has points; the bars scale with it.
    const Vec2 scale = Vec2(surfacePixels) / Vec2(glm::max(Screen::GetWindowSize(), Vec2i(1)));
    // A 1000x960 window has a frame of 720x960 and bars of 140. On a 2000x1920 surface the scale
    // is 2, so the frame covers 1440x1920 from x = 280.
    const Vec2i frame(Vec2(state.frame.GetSize()) * scale);
    glViewport(static_cast<int>(Screen::SideBarWidth() * scale.x), 0, frame.x, frame.y);
    // The frame replaces what is on the surface, so its alpha must not take part.
    glDisable(GL_BLEND);
    DrawScreenQuad(state, Shaders::Screen(""), state.frame.GetTexture(), 1);
    glEnable(GL_BLEND);
}

}  // namespace Tolva::Renderer
