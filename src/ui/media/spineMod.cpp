/*
 * Loads skeletons and moves them with a timer on every frame. `create` joins the skeleton data to
 * a source of pictures, `play` starts the timer, and its handle is kept both in the object and in
 * a list shared by all skeletons, through which `clean` stops them together.
 */
#include "ui/media/spineMod.h"

#include "base/fault.h"
#include "base/files.h"
#include "platform/folders.h"
#include "ui/media/imageMod.h"

namespace spineMod {
namespace {

constexpr int shippedSheet = 2;

std::vector<timer::Handle> runList;

skeleton::Data readSkeleton(const Options& options) {
    const std::string path = options.jsonName.empty() ? options.jsonPath : "config/spine/" + options.jsonName + ".json";
    // A missing file becomes empty text, and a failed read ends in the fault below and an empty
    // skeleton.
    auto data = skeleton::read(files::read(folders::resource(path)).value_or(""), options.scale);
    if (!data) fault::record("cannot read the skeleton " + path);
    return std::move(data).value_or(skeleton::Data{});
}

display::SkeletonObject::FrameSource frameSourceOf(const Options& options) {
    // Captures copies, because the function is kept by the skeleton after `options` is gone.
    return [prefix = options.imgResPath, sheet = options.packIndex](const std::string& name) {
        return prefix.empty() ? imageMod::frame({"spine", sheet, name})
                              : display::Frame::ofFile(prefix + name + ".png");
    };
}

}  // namespace

void AnimationObject::play() {
    // A second timer would advance the pose twice per frame.
    if (timer::isActive(step_)) return;
    step_ = timer::everyFrame(this, [this](Millis elapsed) { advance(elapsed); });
    // Drops the handles of stopped skeletons, or the list would grow with each `play`.
    std::erase_if(runList, std::not_fn(timer::isActive));
    runList.push_back(step_);
}

void AnimationObject::removeAnimation() {
    timer::cancel(step_);
}

SkeletalAnimation create(const Group& parent, const Options& options, Point position) {
    auto animation = display::make<AnimationObject>(parent, readSkeleton(options), frameSourceOf(options));
    animation->setPosition(position);
    return animation;
}

SkeletalAnimation playLooping(const Group& parent, std::string jsonName, Point position) {
    auto animation = create(parent, {.jsonName = std::move(jsonName), .packIndex = shippedSheet}, position);
    animation->setAnimation(0, "animation", true);
    animation->show();
    animation->play();
    return animation;
}

void clean() {
    for (const timer::Handle step : std::exchange(runList, {})) timer::cancel(step);
}

}  // namespace spineMod
