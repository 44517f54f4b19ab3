/*
 * Turns the game's quads, given in logical pixels, into WebGL draw calls. DrawQuad gathers corners
 * in one shared batch until the texture or blending changes or the batch is full; FlushScreen then
 * uploads and draws them, so the order of drawing is kept. OpenScreen must come first, as it makes
 * the context, the program and the buffers that the rest leave bound. FitCanvas works out the
 * scale and placement that the viewport, the clearing and ToLogical share.
 */
#include "platform/web/WebGlScreen.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RunSettings.h"
#include "platform/core/Screen.h"
#include "platform/core/WindowFit.h"

// Allocated by CreateTexture together with the GL texture it names; DestroyTexture frees both.
struct platform::ScreenTexture {
    GLuint name;
};

namespace platform::web {
namespace {

// Positions in logical pixels; the tint as bytes, multiplied into the picture.
struct BatchVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

// Quads of one texture drawn alike go to the GPU in one call.
constexpr int kBatchQuads = 4096;

// Logical y runs down and clip space y runs up, hence the flip. On a 1024 by 768 screen (0, 0)
// becomes (-1, 1) and (512, 384) becomes (0, 0).
const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 tint;
uniform vec2 screenSize;
varying highp vec2 uv;
varying lowp vec4 colour;
void main() {
    gl_Position = vec4(position.x / screenSize.x * 2.0 - 1.0,
                       1.0 - position.y / screenSize.y * 2.0, 0.0, 1.0);
    uv = texCoord;
    colour = tint;
})";

const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 uv;
varying vec4 colour;
void main() {
    gl_FragColor = texture2D(picture, uv) * colour;
})";

struct Place {
    int x = 0, y = 0, width = 1, height = 1;  // in canvas pixels, from the top left
};

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
GLuint program = 0, vertexBuffer = 0, indexBuffer = 0;
int logicalWidth = 1024, logicalHeight = 768;
int canvasWidth = 0, canvasHeight = 0;
double canvasPixelsPerCss = 1;
double scale = 1;
Place screenPlace;  // the logical screen in the canvas

std::vector<BatchVertex> batch;
// The texture and blending shared by all the quads now in the batch; they may change only when it
// is empty.
GLuint batchTexture = 0;
bool batchBlends = false;

// Returns the shader even when it fails to compile; the error text is set and the link that
// follows fails.
GLuint CompileShader(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("Can't compile the screen's shader: ") + log;
    }
    return shader;
}

bool LinkProgram(std::string& error) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader, error);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Fixed before linking, because MakeBuffers sets up the attributes by these numbers.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "texCoord");
    glBindAttribLocation(program, 2, "tint");
    glLinkProgram(program);
    // Still attached, the shaders are only marked here and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A compile error already noted says more than the failed link it caused, so it is kept.
    if (!linked && error.empty())
        error = "Can't link the screen's shaders";
    return linked != 0;
}

// The indices never change: each quad is two triangles over its four corners, so quad 1 uses 4, 5,
// 6 and 4, 6, 7. The last of 4096 quads ends at index 16383, well within 16 bits. Both buffers
// stay bound, which FlushScreen relies on.
void MakeBuffers() {
    std::vector<std::uint16_t> indices;
    for (int quad = 0; quad < kBatchQuads; ++quad) {
        const auto first = std::uint16_t(quad * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(std::uint16_t(first + corner));
    }
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof indices[0]),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = GLsizei(sizeof(BatchVertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, u)));
    // Normalised, so that bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, r)));
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);
    batch.reserve(kBatchQuads * 4);
}

// The logical screen's rectangle with GL's origin at the bottom left.
void UseScreenPlace() {
    // On a canvas 1000 high, a screen at y 100 and 600 high has its bottom edge at 300.
    const GLint bottom = canvasHeight - screenPlace.y - screenPlace.height;
    glViewport(screenPlace.x, bottom, screenPlace.width, screenPlace.height);
    // glClear ignores the viewport, so the scissor is what keeps a clear inside the logical
    // screen.
    glScissor(screenPlace.x, bottom, screenPlace.width, screenPlace.height);
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace

bool OpenScreen(EngineCore& core) {
    EmscriptenWebGLContextAttributes wanted;
    emscripten_webgl_init_context_attributes(&wanted);
    wanted.alpha = false;
    wanted.depth = false;
    wanted.stencil = false;
    wanted.antialias = false;
    wanted.premultipliedAlpha = false;
    wanted.majorVersion = 1;
    wanted.minorVersion = 0;
    context = emscripten_webgl_create_context(kCanvas, &wanted);
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        core.error = "This browser gives the page no WebGL, which the game draws with.";
        context = 0;
        return false;
    }
    if (!LinkProgram(core.error)) {
        CloseScreen();
        return false;
    }
    // Set before FitCanvas below, which divides by both.
    logicalWidth = core.screenWidth;
    logicalHeight = core.screenHeight;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), float(logicalWidth),
                float(logicalHeight));
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    // Colour is weighted by the source's alpha here, so pictures must come with colours not yet
    // multiplied by it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    MakeBuffers();
    // Forgets the size of an earlier screen, so that FitCanvas sets the canvas's size again.
    canvasWidth = canvasHeight = 0;
    FitCanvas();
    return true;
}

void CloseScreen() {
    // Quads still waiting are dropped, not drawn.
    batch.clear();
    batchTexture = 0;
    if (context)
        emscripten_webgl_destroy_context(context);
    context = 0;
    program = vertexBuffer = indexBuffer = 0;
}

void FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // 800 CSS pixels at a ratio of 1.5 make 1200 canvas pixels; a hidden canvas of no size still
    // gets one.
    const int width = std::max(1, int(std::lround(cssWidth * ratio)));
    const int height = std::max(1, int(std::lround(cssHeight * ratio)));
    // Setting a canvas's size wipes its picture even when the size is the same, so it is done only
    // on a change.
    if (width != canvasWidth || height != canvasHeight) {
        emscripten_set_canvas_element_size(kCanvas, width, height);
        canvasWidth = width;
        canvasHeight = height;
    }
    // Taken from the rounded width, so that mouse positions match the real canvas; a width of zero
    // falls back to the ratio instead of dividing by it.
    canvasPixelsPerCss = cssWidth > 0 ? width / cssWidth : ratio;
    // The tighter side decides. For 1024 by 768 on a 1920 by 1080 canvas it is min(1.875,
    // 1.40625), giving a screen of 1440 by 1080 at x 240, y 0; rounded down to a scale of 1, it is
    // 1024 by 768 at 448, 156.
    scale = std::min(double(width) / logicalWidth, double(height) / logicalHeight);
    if (WholeScaleFits(width, height, logicalWidth, logicalHeight, CurrentRun().settings.scaling))
        scale = std::floor(scale);
    screenPlace.width = std::max(1, int(std::lround(logicalWidth * scale)));
    screenPlace.height = std::max(1, int(std::lround(logicalHeight * scale)));
    screenPlace.x = (width - screenPlace.width) / 2;
    screenPlace.y = (height - screenPlace.height) / 2;
    UseScreenPlace();
}

void FlushScreen() {
    if (batch.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    if (batchBlends)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.size() * sizeof(BatchVertex)), batch.data(),
                 GL_STREAM_DRAW);
    // Four vertices take six indices, so 3 quads are 12 vertices and 18 indices, read from the
    // start of the bound index buffer.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch.clear();
}

// Undoes FitCanvas's placement: with the screen at x 240 and scale 1.40625, canvas pixel 960 is
// logical 512. Points on the bars come out negative or beyond the screen's size, as nothing is
// clamped.
ScreenPoint ToLogical(double cssX, double cssY) {
    return ScreenPoint{float((cssX * canvasPixelsPerCss - screenPlace.x) / scale),
                       float((cssY * canvasPixelsPerCss - screenPlace.y) / scale)};
}

}  // namespace platform::web

namespace platform::backend {

ScreenTexture* CreateTexture(const Pixels& pixels, const std::string& name) {
    // Empties out errors of earlier calls, so that the check below speaks for this texture alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Chosen once, at creation; a texture keeps its sampling if the setting changes later.
    const GLint sampling = CurrentRun().settings.scaling == Scaling::Sharp ? GL_NEAREST : GL_LINEAR;
    // WebGL 1 samples a picture whose sides are not powers of two only without mipmaps and with
    // clamped edges; the default filter and wrapping would show it black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        LogLine("Can't create texture: " + name + " (WebGL error " + std::to_string(error) + ")");
        glDeleteTextures(1, &texture);
        return nullptr;
    }
    return new ScreenTexture{texture};
}

void DestroyTexture(ScreenTexture* texture) {
    // Quads in the batch still need this texture, so they are drawn before it goes.
    if (texture->name == web::batchTexture) {
        web::FlushScreen();
        web::batchTexture = 0;
    }
    glDeleteTextures(1, &texture->name);
    delete texture;
}

int MaxTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void ClearScreen(std::uint32_t rgb) {
    // Quads batched earlier belong under the clear; left waiting, they would be drawn over it.
    web::FlushScreen();
    // The bars beside the screen black, then the screen itself.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    web::UseScreenPlace();
    // The colour is 0xRRGGBB: 0xFF8000 gives red 1, green about 0.5 and blue 0.
    glClearColor(float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255,
                 float(rgb & 0xFF) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The corners must go round the quad in order, since the indices split it along the line from the
// first to the third.
void DrawQuad(ScreenTexture* texture, int, int, const ScreenVertex (&corners)[4], bool blend) {
    if (texture->name != web::batchTexture || blend != web::batchBlends ||
        web::batch.size() >= std::size_t(web::kBatchQuads) * 4) {
        web::FlushScreen();
        web::batchTexture = texture->name;
        web::batchBlends = blend;
    }
    for (const ScreenVertex& corner : corners) {
        // Packed as alpha, red, green, blue from the top byte: 0x80FF4020 is red 255, green 64,
        // blue 32 and alpha 128.
        const std::uint32_t c = corner.color;
        web::batch.push_back(web::BatchVertex{corner.x, corner.y, corner.u, corner.v,
                                              std::uint8_t(c >> 16), std::uint8_t(c >> 8),
                                              std::uint8_t(c), std::uint8_t(c >> 24)});
    }
}

}  // namespace platform::backend
