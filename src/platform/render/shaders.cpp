/*
 * Builds GL programs by putting a few `#define` lines before two fixed sources, so that each
 * program holds only the work its draws need. The vertex stage turns pixels into clip space and
 * places each vertex in the masks. The fragment stage takes a texel, a blur or plain white, then
 * tints, grays and masks it, in that order.
 */
#include "platform/render/shaders.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "base/fault.h"

namespace render {
namespace {

// `view` scales, then shifts: in a target 640 wide, x = 640 becomes 640 * 2/640 - 1 = 1, the right
// edge.
constexpr const char* vertexSource = R"(
attribute vec2 position;
attribute vec2 uvIn;
attribute vec4 colorIn;
uniform vec4 view;
varying vec2 uv;
#if TINTED
varying vec4 color;
#endif
#if MASKS > 0
uniform mat3 maskMatrices[MASKS];
varying vec2 maskUv[MASKS];
#endif
void main() {
    uv = uvIn;
#if TINTED
    color = colorIn;
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) maskUv[i] = (maskMatrices[i] * vec3(position, 1.0)).xy;
#endif
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
})";

// The blur's nine reads are skewed by x/3, so a purely vertical step gives nine heights, a third
// of a step apart from -4/3 to 4/3, instead of three heights read three times. Outside a mask's
// unit square `inside` has a 0, which hides the pixel.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform vec4 blurSource;
uniform vec2 blurStep;
varying vec2 uv;
#if TINTED
varying vec4 color;
#endif
#if MASKS > 0
uniform sampler2D masks[MASKS];
uniform vec4 maskSources[MASKS];
varying vec2 maskUv[MASKS];
#endif
void main() {
#if BLUR
    vec4 texel = vec4(0.0);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec2 away = vec2(float(x), float(y) + float(x) / 3.0) * blurStep;
            texel += texture2D(picture, clamp(uv + away, blurSource.xy, blurSource.zw)) / 9.0;
        }
    }
#elif TEXTURED
    vec4 texel = texture2D(picture, uv);
#else
    vec4 texel = vec4(1.0);
#endif
#if TINTED
    texel *= color;
#endif
#if GRAY
    texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        vec2 inside = step(0.0, maskUv[i]) * step(maskUv[i], vec2(1.0));
        texel *= texture2D(masks[i], mix(maskSources[i].xy, maskSources[i].zw, maskUv[i])).r * inside.x * inside.y;
    }
#endif
    gl_FragColor = texel;
})";

void addShader(GLuint program, GLenum kind, const std::string& switches, const char* body) {
    const GLuint shader = glCreateShader(kind);
    const char* sources[] = {switches.c_str(), body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        fault::record(std::string("shader: ") + log);
    }
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes with the program.
    glDeleteShader(shader);
}

}  // namespace

Program buildProgram(display::Effect effect, std::size_t maskCount, bool readsTexture, bool tints) {
    using display::Effect;
    const bool blurs = effect == Effect::blur || effect == Effect::blurVertical;
    const bool textured = readsTexture || blurs;
    // Without a texture the texel is plain white, so the tint is forced on to give the quad its
    // colour.
    const auto switches = fmt::format(
        "#define MASKS {}\n#define GRAY {:d}\n#define BLUR {:d}\n#define TEXTURED {:d}\n#define TINTED {:d}\n",
        maskCount, effect == Effect::grayscale, blurs, textured, tints || !textured);
    const GLuint id = glCreateProgram();
    addShader(id, GL_VERTEX_SHADER, switches, vertexSource);
    addShader(id, GL_FRAGMENT_SHADER, switches, fragmentSource);
    // These take effect only at the link that follows. The same places in every program let the
    // vertex arrays stay enabled when programs change.
    glBindAttribLocation(id, positionAttribute, "position");
    glBindAttribLocation(id, uvAttribute, "uvIn");
    glBindAttribLocation(id, colorAttribute, "colorIn");
    glLinkProgram(id);
    glUseProgram(id);

    const auto place = [id](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
    // `glUniform1i` writes to the program in use. Mask 0 reads unit 1, where `applyMasks` binds
    // it; unit 0 stays with `picture`.
    for (std::size_t i = 0; i < maskCount; ++i) glUniform1i(place(fmt::format("masks[{}]", i)), i + 1);
    return {id, place("view"), place("maskMatrices"), place("maskSources"), place("blurSource"), place("blurStep")};
}

}  // namespace render
