/*
 * Replays a DrawList with OpenGL ES 2 and manages texture handles. One vertex buffer and one
 * attribute layout, set up in the constructor, serve every shader program; draw() refills the
 * buffer and walks the batches, setting shader, stencil and scissor just where they differ from
 * the batch before. GL state carries over between calls, so new code must leave the bound vertex
 * buffer, the blend function and the stencil operation as the constructor set them.
 */
#include "engine/render/GraphicsDevice.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

enum Attribute : GLuint { Position, VertexColor, TexCoord };

constexpr const char* kGreyShaderFile = "procedureDate/gray.fsh";

// Design points become clip space with y up: for a view 960 wide u_viewScale.x is 2 / 960, so x =
// 720 lands at 720 * 2 / 960 - 1 = 0.5.
constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform vec2 u_viewScale;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = vec4(a_position * u_viewScale - 1.0, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

constexpr const char* kFragmentInputs = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

std::string fragmentSource(Shader shader) {
    const auto withBody = [](const char* body) { return format("%s void main() { %s }", kFragmentInputs, body); };
    switch (shader) {
        case Shader::Solid: return withBody("gl_FragColor = v_color;");
        case Shader::Textured: return withBody("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;");
        // A discarded pixel leaves the stencil untouched, so a mask takes the shape of the texture
        // where its alpha is above the threshold.
        case Shader::Mask:
            return withBody(
                "if (texture2D(u_texture, v_texCoord).a <= u_alphaThreshold) discard; gl_FragColor = v_color;");
        case Shader::Grey: return files::read(kGreyShaderFile).value_or("");
    }
    return {};
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A compile error is not looked at here: it makes the link fail, which linkProgram() checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0 when the source is faulty.
GLuint linkProgram(const std::string& fragment) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragment.c_str());
    // Locations take effect at the next link, so they are set before it. Being equal in every
    // program, they let the constructor's layout serve all.
    glBindAttribLocation(program, Position, "a_position");
    glBindAttribLocation(program, VertexColor, "a_color");
    glBindAttribLocation(program, TexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised: a colour byte of 51 reaches the shader as 51 / 255 =
    // 0.2.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
                          reinterpret_cast<void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GLint nearest(float value) {
    return static_cast<GLint>(std::lround(value));
}

void useScissor(const std::optional<Rect>& scissor, Size view, const Rect& viewport) {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    const auto pixelX = [&](float x) { return nearest(viewport.minX() + x * viewport.size.width / view.width); };
    const auto pixelY = [&](float y) { return nearest(viewport.minY() + y * viewport.size.height / view.height); };
    // Both edges are rounded and the size is their difference, so neighbours share an edge. At 1.5
    // pixels a point, 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3; rounding the widths instead
    // would make both 2 and overlap.
    const GLint left = pixelX(scissor->minX());
    const GLint bottom = pixelY(scissor->minY());
    glScissor(left, bottom, pixelX(scissor->maxX()) - left, pixelY(scissor->maxY()) - bottom);
}

void useStencil(const StencilUse& stencil) {
    const bool writing = stencil.writtenBit != 0;
    setEnabled(GL_STENCIL_TEST, writing || stencil.testedBits != 0);
    // While writing, every pixel passes and the mask confines the change to one bit: with
    // writtenBit 2, a value of 2 sets that bit and 0 clears it, and the other bits stay. When
    // testing, testedBits 3 with value 3 lets through pixels that have both bits.
    glStencilMask(stencil.writtenBit);
    glStencilFunc(writing ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.testedBits);
    glColorMask(!writing, !writing, !writing, !writing);
}

}  // namespace

GraphicsDevice::GraphicsDevice() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeAttribute(Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(TexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));

    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glClearColor(0, 0, 0, 1);
}

const GraphicsDevice::Program& GraphicsDevice::program(Shader shader) {
    if (const auto found = programs_.find(shader); found != programs_.end())
        return found->second;
    const GLuint handle = linkProgram(fragmentSource(shader));
    if (handle == 0 && shader == Shader::Grey) {
        logError("Missing or faulty shader %s", kGreyShaderFile);
        // Kept under Grey as well, so the file is tried and the error logged only once.
        return programs_[shader] = program(Shader::Textured);
    }
    return programs_[shader] = {handle, glGetUniformLocation(handle, "u_viewScale"),
                                glGetUniformLocation(handle, "u_alphaThreshold")};
}

void GraphicsDevice::useShader(const DrawState& state, Size view) {
    const Program& used = program(state.shader);
    glUseProgram(used.handle);
    glUniform2f(used.viewScale, 2 / view.width, 2 / view.height);
    glUniform1f(used.alphaThreshold, state.stencil.alphaThreshold);
}

void GraphicsDevice::draw(const DrawList& list, const Rect& viewport) {
    // Clearing obeys the scissor and the colour mask, so what the last frame left behind must be
    // undone first.
    useScissor(std::nullopt, list.view, viewport);
    useStencil({});
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(nearest(viewport.minX()), nearest(viewport.minY()), nearest(viewport.size.width),
               nearest(viewport.size.height));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);

    const DrawState* former = nullptr;
    for (const Batch& batch : list.batches) {
        const DrawState& state = batch.state;
        // The alpha threshold belongs to the stencil state but is a uniform of the program, so a
        // change of either sets both.
        if (!former || former->shader != state.shader || former->stencil != state.stencil) {
            useShader(state, list.view);
            useStencil(state.stencil);
        }
        if (!former || former->scissor != state.scissor)
            useScissor(state.scissor, list.view, viewport);
        setEnabled(GL_BLEND, state.blended);
        if (state.texture)
            state.texture->bind(*this);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        former = &state;
    }
}

Image GraphicsDevice::readPixels(Size size) const {
    Image image(nearest(size.width), nearest(size.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL hands the rows over from the bottom up, while an Image starts at the top.
    image.flipVertically();
    return image;
}

unsigned GraphicsDevice::createTexture(Image image) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    bindTexture(handle);
    // No mipmaps are made, and the default filter would need them. ES 2 also demands clamping for
    // sides that are no powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    return handle;
}

void GraphicsDevice::bindTexture(unsigned handle) {
    glBindTexture(GL_TEXTURE_2D, handle);
}

void GraphicsDevice::patchBoundTexture(int x, int y, Image image) {
    // Acts on whatever texture is bound, so bindTexture() comes first. The patch must lie inside
    // the texture or GL refuses it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
}

void GraphicsDevice::deleteTexture(unsigned handle) {
    glDeleteTextures(1, &handle);
}

}  // namespace engine
