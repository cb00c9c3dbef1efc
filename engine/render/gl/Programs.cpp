/*
 * Compiles shader programs on demand, one for each variant, and keeps them until they go unused.
 * One pair of GLSL sources serves every variant: the constants that Preamble puts before them make
 * either the general shader, which reads each quad's features from its vertices, or one whose
 * features are fixed when it is compiled. StartFrame sets the time and frame number with which Use
 * and MarkUsed stamp a program, and against which LetGoOfUnused measures its age, so a frame has
 * to be started before its programs are used. The GL calls need a current context.
 */
#include "engine/render/gl/Programs.h"

#include "engine/render/batch/DrawList.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Engine::Render {
namespace {

// The attributes are the members of Vertex, in their order.
constexpr const char* vertexShader = R"glsl(
uniform vec4 view;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSecondColor;
layout(location = 4) in vec4 aBox;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in vec3 aEffectPlace;
layout(location = 7) in vec4 aEffects;
layout(location = 8) in vec4 aSelectors;
INTERPOLATED out vec2 uv;
INTERPOLATED out vec4 color;
flat out vec4 secondColor;
INTERPOLATED out vec4 box;
INTERPOLATED out vec4 edge;
INTERPOLATED out vec3 effectPlace;
flat out vec4 effects;
flat out ivec4 selectors;

void main() {
    gl_Position = vec4(aPosition.xy * view.xy + view.zw * aPosition.z, 0.0, aPosition.z);
    uv = aUv;
    color = aColor;
    secondColor = aSecondColor;
    box = aBox;
    edge = aEdge;
    effectPlace = aEffectPlace;
    effects = aEffects;
    selectors = ivec4(aSelectors);
}
)glsl";

// The branches depend on the quad alone, so derivatives inside them are sound.
constexpr const char* fragmentShader = R"glsl(
precision highp float;
uniform sampler2D textures[8];
INTERPOLATED in vec2 uv;
INTERPOLATED in vec4 color;
flat in vec4 secondColor;
INTERPOLATED in vec4 box;
INTERPOLATED in vec4 edge;
INTERPOLATED in vec3 effectPlace;
flat in vec4 effects;
flat in ivec4 selectors;
out vec4 result;

#if GENERAL
#define HAS(feature) ((selectors.x & (feature)) != 0)
#define PICTURE(place) Sample(selectors.z, place)
#define PAINTED_MASK(place) Sample(selectors.w, place)
#define UNIT(n) if (unit == n) return texture(textures[n], place, SHARPEN);
vec4 Sample(int unit, vec2 place) {
    UNIT(0) UNIT(1) UNIT(2) UNIT(3) UNIT(4) UNIT(5) UNIT(6)
    return texture(textures[7], place, SHARPEN);
}
#else
#define HAS(feature) ((FEATURES & (feature)) != 0)
#define PICTURE(place) (HAS(MINIFIED) ? texture(textures[0], place, SHARPEN) : texture(textures[0], place))
#define PAINTED_MASK(place) texture(textures[1], place)
#endif

float Slope(float value) { return length(vec2(dFdx(value), dFdy(value))); }

// Negative inside.
float BoxDistance(vec2 place) {
    int corner = (place.x > 0.0 ? 2 : 1) * (place.y > 0.0 ? 4 : 1);
    float radius = (selectors.y & corner) != 0 ? edge.x : 0.0;
    vec2 beyond = abs(place) - box.zw + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Inside(float outside, float fade) { return 1.0 - smoothstep(-fade, fade, outside); }

// The share of the outline that lies before this place, clockwise from the middle of the top.
float AroundBox() {
    vec2 place = abs(box.xy);
    vec2 gap = box.zw - place;
    float side = box.z + box.w;
    float fromTop = place.x + gap.y - mix(gap.y, -gap.x, smoothstep(-edge.z, edge.z, gap.y - gap.x));
    float quarter = clamp(fromTop / side, 0.0, 1.0) * 0.25;
    float fromTopOnRight = box.y > 0.0 ? quarter : 0.5 - quarter;
    return box.x > 0.0 ? fromTopOnRight : 1.0 - fromTopOnRight;
}

void main() {
#if !GENERAL && (FEATURES & UNTINTED) != 0
    // Opaque white leaves the picture as it is, and so the colour need not be carried to each pixel.
    vec4 paint = vec4(1.0);
#else
    vec4 paint = color;
#endif
    vec4 picture = vec4(1.0);
    float coverage = 1.0;

    if (HAS(TEXTURED)) picture = PICTURE(uv);
    if (HAS(DISTANCE_FIELD)) {
        float perPixel = edge.y > 0.0 ? Slope(uv.x) * edge.y : Slope(picture.a);
        // A fade narrower than the field's own steps would show them.
        coverage = Inside(edge.x - picture.a, max(perPixel * 0.7, 1.5 / 255.0) + edge.z);
        picture = vec4(1.0);
    }
    if (HAS(RADIAL_GRADIENT)) paint = mix(color, secondColor, min(length(box.xy / box.zw), 1.0));
    if (HAS(ROUNDED_BOX | BOX_SHADOW | BEAM)) {
        float pixel = max(max(Slope(box.x), Slope(box.y)), 0.0001);
        float outside = BoxDistance(box.xy);
        if (HAS(ROUNDED_BOX)) {
            // Of the box, and of a ring's hole.
            vec2 inside = clamp(0.5 - (outside + edge.wy) / (pixel + 2.0 * edge.z), 0.0, 1.0);
            if (edge.z > 0.0) inside = smoothstep(0.0, 1.0, inside);
            coverage = edge.y > 0.0 ? inside.x - inside.y : inside.x;
        }
        if (HAS(BOX_SHADOW)) {
            float reach = max(edge.z, pixel);
            float nearness = 1.0 - smoothstep(-reach, reach, BoxDistance(box.xy - uv) + edge.w);
            coverage = nearness * (1.0 - Inside(outside + pixel * 0.5, pixel * 0.6));
        }
        if (HAS(BEAM)) {
            float behind = fract(uv.x - AroundBox());
            float along = min(behind / uv.y, 1.0);
            float glow = 1.0 - min(abs(outside) / edge.z, 1.0);
            float line = Inside(abs(outside) - edge.y * 0.5, pixel * 0.6);
            paint = mix(color, secondColor, along);
            coverage = max(line, glow * glow * 0.85) * (1.0 - along * along) * smoothstep(0.0, 0.15, along);
        }
    }
    if (HAS(PAINTED)) coverage *= 1.0 - PAINTED_MASK(effectPlace.xy).a;

#if FOR_STENCIL
    if (picture.a * coverage < 0.5) discard;
#endif
    result = paint * picture;
    if (HAS(RECOLOURED)) {
        // Additive light has no alpha, so its white is as strong as its brightest channel.
        float white = max(result.a, max(result.r, max(result.g, result.b)));
        float band = 1.0 - smoothstep(0.0, 1.0, abs(effectPlace.z));
        result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), effects.x);
        result.rgb = mix(result.rgb, vec3(white), max(effects.y, effects.z * band));
    }
    result *= coverage;
#if !GENERAL
    if (HAS(UNDER_TARGET)) {
        // As if the picture had been drawn into the window, and the target then blended over it: the picture's colour
        // is rounded to what the window would hold. The target is sampled texel for pixel, at its nearest texel. The
        // software rasterizer blends 8-bit channels in integers, and divides a product t by 255 as
        // (t + (t >> 8) + 128) >> 8, which is a step off the true quotient at some products: blended so in floats, a
        // pixel where the target is translucent would differ from the window's own blend. That quotient is also
        // floor(t * 257 / 65536 + 0.5), each step exact in a float for a product of two channels; the window clamps
        // what is written to it, as the blend saturates.
        vec4 under = floor(result * 255.0 + 0.5);
        vec4 over = texture(textures[1], effectPlace.xy);
        vec4 product = under * (255.0 - floor(over.a * 255.0 + 0.5));
        result = over + floor(product * (257.0 / 65536.0) + 0.5) * (1.0 / 255.0);
    }
    if (HAS(OVER_CLEAR)) result = floor(result * 255.0 + 0.5) / 255.0;
#endif
}
)glsl";

// The version has to come first in a GLSL ES 3.00 shader, and an extension before any declaration,
// so both are put here, ahead of the shared sources. In a general variant the features change
// nothing, as HAS then reads `selectors.x`. Otherwise HAS is a constant test: with Textured |
// Untinted, only HAS(TEXTURED) holds, and `paint` is plain white.
std::string Preamble(Programs::Variant variant) {
    // The shader knows the C++ feature bits by these names, so a feature newly tested there needs
    // a row here. Affine has none, as it only picks the qualifier below. As unsigned numbers,
    // flags print as 0 or 1, which #if can evaluate.
    const std::pair<const char*, unsigned> constants[] = {
        {"GENERAL", variant.general},
        {"FOR_STENCIL", variant.forStencil},
        {"FEATURES", variant.features},
        {"TEXTURED", Textured},
        {"DISTANCE_FIELD", DistanceField},
        {"ROUNDED_BOX", RoundedBox},
        {"BOX_SHADOW", BoxShadow},
        {"BEAM", Beam},
        {"RADIAL_GRADIENT", RadialGradient},
        {"RECOLOURED", Recoloured},
        {"PAINTED", Painted},
        {"MINIFIED", Minified},
        {"UNDER_TARGET", UnderTarget},
        {"UNTINTED", Untinted},
        {"OVER_CLEAR", OverClear},
    };
    // Plain trilinear filtering blurs art that is drawn a little under its size.
    std::string text = "#version 300 es\n#define SHARPEN -0.6\n";
    // At depth one the divide by depth at each pixel leaves the values as they are, at a software rasterizer's cost.
    if (!variant.general && (variant.features & Affine))
        text += "#extension GL_NV_shader_noperspective_interpolation : require\n#define INTERPOLATED noperspective\n";
    else text += "#define INTERPOLATED\n";
    // Without a suffix the values are signed in GLSL, as `selectors` is; ES does not convert
    // between int and uint by itself, so a "u" would break HAS.
    for (const auto& [name, value] : constants) text += fmt::format("#define {} {}\n", name, value);
    return text;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, so its status and log
    // can still be read below, and it goes with the program.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

} // namespace

Programs::~Programs() {
    for (const auto& [variant, program] : programs) glDeleteProgram(program.handle);
}

// Both stages get the same preamble, as linking requires their interpolation qualifiers to agree.
// The attribute locations are fixed in the vertex source, so every variant takes the same vertex
// layout. The new program is left current.
Programs::Program Programs::Compile(Variant variant) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, Preamble(variant) + vertexShader);
    Attach(program, GL_FRAGMENT_SHADER, Preamble(variant) + fragmentShader);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("a shader does not link: {}", log));
    }
    // glUniform calls act on the current program. The units stay in the program's own state, so
    // they are set once: `textures[n]` reads unit n from then on. Where a variant uses fewer
    // samplers, or none, GL ignores the surplus values, or the location of -1.
    glUseProgram(program);
    const GLint units[Batch::maxTextures] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(glGetUniformLocation(program, "textures"), Batch::maxTextures, units);
    return {program, glGetUniformLocation(program, "view")};
}

// Sets `view` at every call, since each program keeps its own. The first two values scale a
// position and the last two shift it; the shader multiplies the shift by the depth, so that the
// divide by depth leaves it whole. With a scale of 0.01 and a shift of -1, x = 100 lands at 1 - 1
// = 0 at depth 1, and at (1 - 2) / 2 = -0.5 at depth 2.
void Programs::Use(Variant variant, const float (&scaleAndOffset)[4]) {
    auto found = programs.find(variant);
    // Compile runs before the entry is made, so if it throws, the map gains nothing and the next
    // use tries again.
    if (found == programs.end()) found = programs.emplace(variant, Compile(variant)).first;
    found->second.usedAt = frameStartedAt;
    found->second.usedInFrame = frame;
    glUseProgram(found->second.handle);
    glUniform4fv(found->second.viewLocation, 1, scaleAndOffset);
}

// Keeps a program from ageing without making it current; a variant that has no program is not
// compiled for this.
void Programs::MarkUsed(Variant variant) {
    if (const auto found = programs.find(variant); found != programs.end()) {
        found->second.usedAt = frameStartedAt;
        found->second.usedInFrame = frame;
    }
}

// Successive times have to come from one clock, in seconds, as ages are differences between them.
void Programs::StartFrame(double now) {
    frameStartedAt = now;
    ++frame;
}

// A program goes only when it is past both limits, so neither a long pause with few frames nor a
// quick burst of frames is enough. With 2 seconds and 60 frames, one last used in frame 100 at
// 10.0 s stays in frame 160, whatever the time, and in frame 161 at 11.0 s, but goes in frame 161
// at 12.5 s. Tells whether any went.
bool Programs::LetGoOfUnused(double seconds, int frames) {
    const std::size_t before = programs.size();
    std::erase_if(programs, [&](const auto& entry) {
        const Program& program = entry.second;
        if (frame - program.usedInFrame <= std::uint64_t(frames) || frameStartedAt - program.usedAt <= seconds)
            return false;
        // The entry holds the only handle kept here, so the program is deleted before its entry is
        // erased. If it is still current, GL puts off the deletion until another takes its place.
        glDeleteProgram(program.handle);
        return true;
    });
    return programs.size() != before;
}

} // namespace Engine::Render
