#include "engine/render/Shaders.h"

#include <initializer_list>
#include <map>
#include <string>

#include "engine/base/Faults.h"

namespace Tolva::Shaders {
namespace {

// Positions arrive in target pixels from the lower left. The clip is a pixel rectangle; its edges fade over the
// softness. Effect: x and y the softness, z the dissolve (0 whole, 1 gone), w the grey.
constexpr const char* WidgetVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec4 aClip;
attribute vec4 aEffect;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vClip;
varying vec4 vEffect;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vEffect = aEffect;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The first part of every fragment shader: the best precision the driver offers.
constexpr const char* FragmentPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// The texture is premultiplied, and so is the colour; an additive colour has no alpha and so only adds light.
// Software GL pays for the effects on every pixel, so quads without them are drawn by a program without them.
constexpr const char* WidgetFragment = R"(
uniform sampler2D uImage;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vClip;
varying vec4 vEffect;
float Noise(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) discard;
    vec4 texel = texture2D(uImage, vUv);
#ifdef EFFECTS
    if (vEffect.z > 0.0) {
        vec2 cell = floor(p / 6.0);
        float n = mix(Noise(cell), Noise(floor(p / 2.0)), 0.3);
        if (n < vEffect.z) discard;
    }
#endif
    vec4 color = texel * vColor;
#ifdef EFFECTS
    if (vEffect.w > 0.0) {
        float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        color.rgb = mix(color.rgb, vec3(grey), vEffect.w);
    }
    if (vEffect.x > 0.0 || vEffect.y > 0.0) {
        vec2 soft = max(vEffect.xy, vec2(0.001));
        vec2 inside = min(p - vClip.xy, vClip.zw - p) / soft;
        color *= clamp(min(inside.x, inside.y), 0.0, 1.0);
    }
#endif
    gl_FragColor = color;
}
)";

constexpr const char* ScreenVertex = R"(
attribute vec2 aPosition;
varying vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// What every full-screen pass reads, before its own main.
constexpr const char* ScreenFragmentHead = R"(
uniform sampler2D uImage;
uniform float uAmount;
varying vec2 vUv;
)";

constexpr const char* CopyFragment = R"(
void main() {
    gl_FragColor = texture2D(uImage, vUv);
}
)";

constexpr const char* GreyFragment = R"(
void main() {
    vec4 texel = texture2D(uImage, vUv);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(texel.rgb, vec3(grey), uAmount), texel.a);
}
)";

const std::map<std::string_view, const char*> ScreenFragments{{"", CopyFragment}, {"Grey", GreyFragment}};

// The parts are joined in order into one source.
unsigned Compile(unsigned kind, std::initializer_list<const char*> parts) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<int>(parts.size()), parts.begin(), nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Fail("A shader does not compile: {}", log);
    }
    return shader;
}

unsigned Link(const char* vertex, std::initializer_list<const char*> fragment, auto bindAttributes) {
    const unsigned program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, {vertex}));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    bindAttributes(program);
    glLinkProgram(program);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Fail("A shader does not link: {}", log);
    }
    return program;
}

int madeFor = -1;
WidgetProgram widgets[2];  // Without and with effects.
std::map<std::string, ScreenProgram, std::less<>> screens;

void ForgetOlderContext() {
    if (madeFor == GlContext::Generation()) return;
    madeFor = GlContext::Generation();
    widgets[0] = widgets[1] = {};
    screens.clear();
}

}  // namespace

const WidgetProgram& Widget(bool effects) {
    ForgetOlderContext();
    WidgetProgram& widget = widgets[effects];
    if (widget.program != 0) return widget;
    widget.program = Link(WidgetVertex, {effects ? "#define EFFECTS 1\n" : "", FragmentPrecision, WidgetFragment},
                          [](unsigned program) {
                              glBindAttribLocation(program, PositionAttribute, "aPosition");
                              glBindAttribLocation(program, UvAttribute, "aUv");
                              glBindAttribLocation(program, ColorAttribute, "aColor");
                              glBindAttribLocation(program, ClipAttribute, "aClip");
                              glBindAttribLocation(program, EffectAttribute, "aEffect");
                          });
    widget.screen = glGetUniformLocation(widget.program, "uScreen");
    widget.image = glGetUniformLocation(widget.program, "uImage");
    return widget;
}

const ScreenProgram& Screen(std::string_view name) {
    ForgetOlderContext();
    if (const auto found = screens.find(name); found != screens.end()) return found->second;
    const auto fragment = ScreenFragments.find(name);
    Require(fragment != ScreenFragments.end(), "There is no screen shader \"{}\"; use \"\" or \"Grey\"", name);
    ScreenProgram made;
    made.program = Link(ScreenVertex, {FragmentPrecision, ScreenFragmentHead, fragment->second},
                        [](unsigned program) { glBindAttribLocation(program, PositionAttribute, "aPosition"); });
    made.image = glGetUniformLocation(made.program, "uImage");
    made.amount = glGetUniformLocation(made.program, "uAmount");
    return screens[std::string(name)] = made;
}

}  // namespace Tolva::Shaders
