/*
 * Compares the engine's cost of drawing one full-screen picture and 500 sprites with that of the
 * same scene in bare GL, and times a crowd of tweened groups. The bare scene is measured once, at
 * the first call of bench::floorTime, and its median serves as the unit for the engine's. Both
 * scenes use noise of the same sizes at the same places, so that the ratio shows what the engine
 * adds.
 */
#include "platform/engine.h"

#include <GLES2/gl2.h>

#include "base/files.h"
#include "base/random.h"
#include "platform/render/batch.h"
#include "platform/render/shaders.h"
#include "platform/tween.h"
#include "platform/window.h"
#include "tools/bench/bench.h"

namespace {

constexpr int frameCount = 300;
constexpr int spriteCount = 500;
constexpr Size spriteSize{48, 48};

display::Pixels noise(Size size) {
    display::Pixels pixels{size.width, size.height};
    pixels.bytes.resize(4 * pixels.width * pixels.height);
    // Alpha is drawn from the same upper half as the colours, so no pixel is fully transparent and
    // blending has work everywhere.
    for (auto& byte : pixels.bytes) byte = rng::between(128, 255);
    return pixels;
}

display::Frame noiseFrame(Size size) {
    const std::string folder = files::createTemporaryFolder().value();
    noise(size).savePng(folder + "/noise.png");
    const auto frame = display::Frame::ofFile(folder + "/noise.png");
    // The picture has to be read while its file exists, hence before the folder is removed.
    frame.texture->preload();
    files::removeTree(folder);
    return frame;
}

Point spritePlace(int index) {
    // A grid of 20 by 25 whose steps are smaller than a sprite, so neighbours overlap. Index 47 is
    // column 7, row 2: 240.3, 118.3. Index 500 falls on index 0 again.
    return {30.3 + index % 20 * 30, 30.3 + index / 20 % 25 * 44};
}

void addTriangles(std::vector<GLfloat>& vertices, Point center, Size size) {
    // Two triangles of three corners each. A vertex is four floats, place then texture
    // coordinates, so a quad adds 24.
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        vertices.insert(vertices.end(), {center.x + (corner.x - 0.5) * size.width,
                                         center.y + (corner.y - 0.5) * size.height, corner.x, corner.y});
    }
}

Millis measureFloor() {
    window::ensureContext();
    const GLuint backdrop = render::createTexture(SCREEN_W, SCREEN_H, noise(SCREEN_SIZE).bytes.data());
    const GLuint sprite = render::createTexture(spriteSize.width, spriteSize.height, noise(spriteSize).bytes.data());
    std::vector<GLfloat> vertices;
    // The backdrop goes in first: the draws below count on its being vertices 0 to 5, with the
    // sprites from 6 on.
    addTriangles(vertices, SCREEN_CENTER, SCREEN_SIZE);
    for (int index = 0; index < spriteCount; ++index) addTriangles(vertices, spritePlace(index), spriteSize);
    // One byte for each float gives the right size only because a vertex has four of both.
    std::vector<GLubyte> colors(vertices.size(), 255);

    render::beginWindow(SCREEN_W, SCREEN_H);
    glUniform4f(render::buildProgram(display::Effect::none, 0).view, 2 / SCREEN_W, -2 / SCREEN_H, -1, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // These are pointers into the vectors, read anew at each draw, so neither vector may grow or
    // go away before the last frame.
    glVertexAttribPointer(render::positionAttribute, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), &vertices[0]);
    glVertexAttribPointer(render::uvAttribute, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), &vertices[2]);
    glVertexAttribPointer(render::colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors.data());

    bench::Samples samples;
    for (int frame = 0; frame < frameCount; ++frame) {
        samples.values.push_back(bench::timeOf([&] {
            glClear(GL_COLOR_BUFFER_BIT);
            glBindTexture(GL_TEXTURE_2D, backdrop);
            glDrawArrays(GL_TRIANGLES, 0, 6);
            glBindTexture(GL_TEXTURE_2D, sprite);
            glDrawArrays(GL_TRIANGLES, 6, 6 * spriteCount);
            // GL may merely queue the draws; waiting for them puts their real cost inside the
            // timing.
            glFinish();
        }));
    }
    return samples.percentile(0.5);
}

void sameAsTheFloor() {
    // On its first call floorTime also makes the window's context, which the images below need.
    fmt::print("| The floor: one full-screen picture and 500 sprites through GL | {:.2f} ms | |\n",
               bench::floorTime().count());
    display::newImage({}, noiseFrame(SCREEN_SIZE), SCREEN_CENTER);
    const auto sprite = noiseFrame(spriteSize);
    for (int index = 0; index < spriteCount; ++index) display::newImage({}, sprite, spritePlace(index));
    // Nothing moves, and a frame that shows what the last one showed would not be drawn.
    const auto frames = bench::measure(frameCount, [](int) {
        engine::step();
        render::sendNextFrame();
    });
    bench::report("The same through the engine", frames.total.percentile(0.5) / bench::floorTime(), 1.3, "x floor");
}

void manyObjects() {
    window::ensureContext();
    const auto sprite = noiseFrame({8, 8});
    for (int index = 0; index < 1000; ++index) {
        const auto group = display::newGroup({}, spritePlace(index));
        // With four images to a group, this makes 4,000 images and 1,000 groups; only the groups
        // are tweened, and they carry their children along.
        for (int child = 0; child < 4; ++child) display::newImage(group, sprite, {child * 4, 0});
        tween::to(group, {.time = 2s, .x = 20, .rotation = 90, .delta = true, .iterations = 0});
    }
    const auto frames = bench::measure(frameCount, [](int) { engine::step(); });
    bench::report("5,000 objects, 1,000 tweens: before rasterising", frames.work.percentile(0.5).count(), 1.5, "ms");
}

const bench::Case floorCase{"engine.floor", sameAsTheFloor};
const bench::Case manyCase{"engine.objects", manyObjects};

}  // namespace

Millis bench::floorTime() {
    // The static is initialised on the first call only; later callers get the same figure without
    // drawing again.
    static const Millis measured = measureFloor();
    return measured;
}
