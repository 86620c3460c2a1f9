/*
 * Checks that pictures, sprites, particle emitters and skeletons can be made from the shipped
 * assets and behave as their tables say. Frames come from packed sheets, for which a downloaded
 * file may stand in, and a sheet's picture is released when unused and loaded again on demand.
 * Patch files, the documents folder and the texture path hook are shared by the whole program, so
 * a test that sets them puts them back to empty before it ends.
 */
#include <fmt/format.h>

#include "base/fault.h"
#include "base/files.h"
#include "core/updater/loaderMod.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/pictureRelease.h"
#include "tests/ui/media/stageTest.h"
#include "ui/media/imageMod.h"
#include "ui/media/particleMod.h"
#include "ui/media/sheet.h"
#include "ui/media/spineMod.h"
#include "ui/media/sprNewMod.h"

namespace {

using Pictures = StageTest;

// Frames are numbered from 1. The names are collected by showing the frames in turn, so the sprite
// is left on its last one.
std::vector<std::string> frameNames(const SpriteAnimation& sprite) {
    std::vector<std::string> names;
    for (int number = 1; number <= sprite->numFrames(); ++number) {
        sprite->showFrame(number);
        names.push_back(sprite->frame().name);
    }
    return names;
}

TEST_F(Pictures, AMissingFrameIsAFaultUnlessItWasAskedFor) {
    EXPECT_EQ(imageMod::create(view, "spine", 2, "baoxiang_hz_02")->width(), 70);
    // The frame is in sheet 2 and is asked for in sheet 1: a frame is sought only in the sheet
    // that is named. Asking through tryCreate records no fault.
    EXPECT_FALSE(imageMod::tryCreate(view, {"spine", 1, "baoxiang_hz_02"}));
    EXPECT_FALSE(imageMod::create(view, "terrain", 1, "nowhere"));
    EXPECT_TRUE(fault::take().empty());
    // Here a picture is returned although the frame does not exist, and the fault is what reports
    // it; the terrain sheet above returns nothing and records none.
    EXPECT_TRUE(imageMod::create(view, "box", 1, "nowhere"));
    EXPECT_EQ(fault::take().size(), 1u);
    EXPECT_EQ(Sheet::named("spine2").getFrames("smog_").at(2).name, "smog_2");
}

TEST_F(Pictures, ADownloadedFrameComesBeforeTheSheet) {
    const auto documents = files::createTemporaryFolder().value();
    folders::setDocuments(documents);
    files::write(documents + "/patcher/glow", files::read(folders::resource("assets/particle/wolf_eye.png")).value());
    // The three entries cover a frame that the sheet also has, a frame that exists only as a
    // download, and a download whose file was never written. For the last, the sheet's own frame,
    // 200 wide, is used.
    loaderMod::setPatchFiles({.pack = {{{"spine", 2, "baoxiang_hz_02"}, "glow"},
                                       {{"terrain", 1, "new"}, "glow"},
                                       {{"spine", 2, "smog_1"}, "lost"}}});
    EXPECT_EQ(imageMod::create(view, "spine", 2, "baoxiang_hz_02")->width(), 64);
    EXPECT_EQ(imageMod::create(view, "terrain", 1, "new")->width(), 64);
    EXPECT_EQ(imageMod::create(view, "spine", 2, "smog_1")->width(), 200);
    // The patch list is emptied before the folder it refers to is deleted, so that later tests do
    // not look for files that are gone.
    loaderMod::setPatchFiles({});
    folders::setDocuments({});
    files::removeTree(documents);
}

TEST_F(Pictures, ADownloadedPictureNeverStandsInForAWholeSheet) {
    const auto documents = files::createTemporaryFolder().value();
    folders::setDocuments(documents);
    files::write(documents + "/patcher/glow", files::read(folders::resource("assets/particle/wolf_eye.png")).value());
    // With this hook, a texture asked for by path first goes through the patch list.
    display::Texture::setPathHook([](std::string_view path) { return loaderMod::imageLoader(std::string(path)); });
    const std::string sheet = "assets/pack/spine2.png";
    const std::string grid = "assets/unpack/sprites/other/award_light.png";
    loaderMod::setPatchFiles({.image = {{sheet, "glow"}, {grid, "glow"}}});

    // Asked for as a single picture, the path gives the download, 64 wide. Asked for as a sheet,
    // it must give the original, because the frames are cut at places that fit only the original
    // picture.
    EXPECT_EQ(display::Texture::find(sheet)->width(), 64);
    EXPECT_GT(Sheet::named("spine2").frame("smog_1").texture->width(), 64);
    EXPECT_EQ(display::Frame::ofFile(grid).size.width, 64);
    EXPECT_GT(display::Frame::ofFile(grid, display::Texture::Use::sheet).size.width, 64);

    display::Texture::setPathHook({});
    loaderMod::setPatchFiles({});
    folders::setDocuments({});
    files::removeTree(documents);
}

TEST_F(Pictures, ASheetsPictureIsFreedOnceNothingShowsItAndComesBackWhenAFrameIsAskedFor) {
    const auto picture = [](std::string_view sheet) {
        // A weak pointer lets the test watch the texture without keeping it alive; a shared one
        // would make the later checks for expiry fail.
        return std::weak_ptr(display::Texture::find(fmt::format("assets/pack/{}.png", sheet)).pointer());
    };
    imageMod::create(view, "spine", 2, "baoxiang_hz_02");
    sprNewMod::playSprite(view, "fazhenEffect");
    // The pictures are drawn once before their handles are checked, and again at the end after the
    // release.
    engine::draw();
    const auto frames = picture("spine2");
    const auto sprite = picture("sprite_login");
    ASSERT_TRUE(frames.lock()->handle() && sprite.lock()->handle());
    // The sheets' tables and the sprite's sequences are kept; their pictures go when nothing has shown them for long.
    view->removeChildren();
    // The clock is moved one second past the time for which an unused picture is kept, and the
    // draw that follows lets both pictures go.
    deviceClock::skip(display::keptUnused + 1s);
    engine::draw();
    EXPECT_TRUE(frames.expired());
    EXPECT_TRUE(sprite.expired());
    EXPECT_EQ(imageMod::create(view, "spine", 2, "baoxiang_hz_02")->width(), 70);
    // The count of 24 comes from the kept sequence, so the sprite can be set up again while its
    // picture has yet to be loaded.
    EXPECT_EQ(sprNewMod::playSprite(view, "fazhenEffect")->numFrames(), 24);
    engine::draw();
    EXPECT_TRUE(picture("spine2").lock()->handle() && picture("sprite_login").lock()->handle());
}

TEST_F(Pictures, EverySpritePlays) {
    EXPECT_EQ(sprNewMod::catalogue().size(), 145u);
    for (const auto& [name, cfg] : sprNewMod::catalogue()) {
        for (const auto& sequence : cfg.sequenceData)
            sprNewMod::playSprite(view, name, {}, {.sequence = sequence.name});
    }
    for (int pet = 1; pet <= 13; ++pet) sprNewMod::createPetSprite(view, pet)->play();
    engine::stepFor(5s);
    // A sprite that has run to its end removes itself by default, so one that is still in the view
    // after 5 s has to be playing.
    for (const Object& child : view->children()) EXPECT_TRUE(child.as<display::SpriteObject>()->isPlaying());
}

TEST_F(Pictures, SequencesHaveTheirFrames) {
    const auto circle = frameNames(sprNewMod::createSprite(view, "fazhenEffect"));
    ASSERT_EQ(circle.size(), 24u);
    // The sequence runs up and back down: frames 12 and 13 are both fazhen_12, and frame 24 is
    // fazhen_1 again. The indexes here are one lower because the vector counts from 0.
    EXPECT_EQ(circle[11] + circle[12] + circle[23], "fazhen_12fazhen_12fazhen_1");
    EXPECT_EQ(frameNames(sprNewMod::createSprite(view, "light_rect", {}, {.sequence = "some"}))[0], "light_rect_4");
    EXPECT_EQ(sprNewMod::createPetSprite(view, 10)->numFrames(), 11);
    EXPECT_EQ(sprNewMod::textCfg("ach_70_").sequenceData[0].numbers.size(), 5u);
    // Text sprites have a table of their own, so the name found by textCfg is unknown to
    // getSpriteCfg.
    EXPECT_FALSE(sprNewMod::getSpriteCfg("ach_70_"));
}

TEST_F(Pictures, OverridesHoldForOneSpriteOnly) {
    // Three sprites share one catalogue entry. If an override were written into that entry, the
    // sprites made after it would take on its loop count or time.
    const auto endless = sprNewMod::playSprite(view, "ls_attack", {}, {.loopCount = 0});
    const auto kept = sprNewMod::playSprite(view, "ls_attack", {}, {.time = 100ms, .removeAtEnd = false});
    const auto plain = sprNewMod::playSprite(view, "ls_attack");
    endless->listener = counter();
    kept->listener = counter();
    // This adds 10 only if the sprite is still in place when its listener runs, and so proves that
    // the call comes before the removal. The 10 also keeps it apart from the single calls of the
    // others.
    plain->listener = [=, this] { calls += plain->isRemoved() ? 0 : 10; };
    wait(480ms);
    // After 480 ms only the sprite shortened to 100 ms has ended. Its second run adds 1 and the
    // plain sprite's end adds 10, which makes 12; the endless one adds nothing.
    EXPECT_EQ(calls, 1);
    kept->play();
    wait(120ms);
    EXPECT_EQ(calls, 12);
    EXPECT_TRUE(plain->isRemoved());
    EXPECT_FALSE(kept->isRemoved() || endless->isRemoved());
}

TEST_F(Pictures, EveryEmitterEmits) {
    // Kinds are numbered from 1 to 18 without a gap, and each emitter is removed before the next
    // is made.
    for (int id = 1; id <= 18; ++id) {
        const auto emitter = particleMod::create(view, static_cast<particleMod::Kind>(id));
        engine::stepFor(1s);
        EXPECT_FALSE(emitter->system().particles().empty()) << id;
        emitter->removeSelf();
    }
}

// Each emitter's table as its effect was designed: the figures that define it, and every key of the emitter's form.
TEST_F(Pictures, EveryEmitterTableHasItsFiguresAndTheWholeForm) {
    struct Entry {
        std::string name;
        std::string texture;
        int type;
        int maxParticles;
        double lifespan;
        double lifespanVariance;
        int blendSource;
    };
    // The order matters, because the first seven rows are held to a different form from the rest.
    // The texture is named separately since the two candle emitters use the picture of wolf_eye.
    const std::vector<Entry> catalogue{
        {"wolf_eye", "wolf_eye", 0, 90, 0.8, 0.2, 771},
        {"candle_fire", "wolf_eye", 0, 100, 1, 0.35, 771},
        {"candle_fire_light", "wolf_eye", 0, 30, 0.2, 4.1, 771},
        {"tech_drawer_light", "tech_drawer_light", 0, 30, 1, 1, 1},
        {"charcoal_fire", "charcoal_fire", 0, 50, 1, 0.7, 771},
        {"chimney", "chimney", 0, 50, 1, 0.1, 770},
        {"loading_bar_light", "loading_bar_light", 0, 20, 0.5, 0.1, 1},
        {"dungeon_fire", "dungeon_fire", 0, 72, 0.31, 0, 770},
        {"login_effect", "login_effect", 0, 15, 0.2, 0.5, 770},
        {"box_award_light", "box_award_light", 0, 50, 2.8, 1, 770},
        {"boat_effect", "boat_effect", 0, 21, 0.22, 1.2, 770},
        {"home_gift_effect", "home_gift_effect", 1, 13, 0.73, 0, 770},
        {"rank_builing_top_effect", "rank_builing_top_effect", 0, 5, 0.9, 0.4, 770},
        {"rank_builing_mid_effect", "rank_builing_mid_effect", 0, 12, 0.08, 1.6, 770},
        {"rank_builing_bottom_effect", "rank_builing_bottom_effect", 0, 41, 6.57, 1, 770},
        {"skill_use_effect", "skill_use_effect", 0, 43, 0.31, 0, 770},
        {"notice_effect", "notice_effect", 0, 10, 0.1, 0.3, 770},
        {"login_fire", "login_fire", 0, 10, 1.1, 0.4, 770},
    };
    std::vector<std::string> everyTable{"sourcePositionVariancex",
                                        "sourcePositionVariancey",
                                        "angle",
                                        "angleVariance",
                                        "speed",
                                        "speedVariance",
                                        "gravityx",
                                        "gravityy",
                                        "radialAcceleration",
                                        "radialAccelVariance",
                                        "tangentialAcceleration",
                                        "tangentialAccelVariance",
                                        "maxRadius",
                                        "maxRadiusVariance",
                                        "rotatePerSecond",
                                        "rotatePerSecondVariance",
                                        "startParticleSize",
                                        "startParticleSizeVariance",
                                        "finishParticleSize",
                                        "finishParticleSizeVariance",
                                        "rotationStart",
                                        "rotationStartVariance",
                                        "rotationEnd",
                                        "rotationEndVariance"};
    // Adds 16 names to the 24 above, two for each colour channel at each end, such as
    // startColorRed and startColorVarianceRed.
    for (const char* end : {"start", "finish"}) {
        for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
            everyTable.push_back(fmt::format("{}Color{}", end, channel));
            everyTable.push_back(fmt::format("{}ColorVariance{}", end, channel));
        }
    }
    // The first seven tables have these two keys and must lack the two in theRest; for the other
    // eleven it is the other way round. The loops below compare presence with isOfFirstSeven and
    // so check both directions.
    const std::vector<std::string> firstSeven{"sourcePositionx", "sourcePositiony"};
    const std::vector<std::string> theRest{"minRadius", "minRadiusVariance"};

    int id = 0;
    for (const auto& entry : catalogue) {
        const bool isOfFirstSeven = ++id <= 7;
        const auto table = loaderMod::require("assets.particle." + entry.name);
        // The table is dereferenced on the next line, so a missing one has to end the test here.
        ASSERT_TRUE(table) << entry.name;
        const Value& row = *table;
        // The fallback of -1 keeps a missing key from passing for 0, which is a proper value for
        // the type and, further down, for the lifespan's variance.
        EXPECT_EQ(row["emitterType"].asInt(-1), entry.type) << entry.name;
        EXPECT_EQ(row["maxParticles"].asInt(), entry.maxParticles) << entry.name;
        EXPECT_EQ(row["duration"].asNumber(), -1) << entry.name;
        EXPECT_DOUBLE_EQ(row["particleLifespan"].asNumber(), entry.lifespan) << entry.name;
        EXPECT_DOUBLE_EQ(row["particleLifespanVariance"].asNumber(-1), entry.lifespanVariance) << entry.name;
        EXPECT_EQ(row["blendFuncSource"].asInt(), entry.blendSource) << entry.name;
        EXPECT_EQ(row["blendFuncDestination"].asInt(), 1) << entry.name;
        EXPECT_EQ(row["textureFileName"].asText(), "assets/particle/" + entry.texture + ".png") << entry.name;
        for (const auto& key : everyTable) EXPECT_TRUE(row[key].isNumber()) << entry.name << " " << key;
        for (const auto& key : firstSeven) EXPECT_EQ(row[key].isNumber(), isOfFirstSeven) << entry.name << " " << key;
        for (const auto& key : theRest) EXPECT_EQ(row[key].isNumber(), !isOfFirstSeven) << entry.name << " " << key;
        EXPECT_EQ(row.has("textureImageData"), !isOfFirstSeven) << entry.name;
        if (isOfFirstSeven) continue;
        EXPECT_EQ(row["textureImageData"].asText(), "") << entry.name;
        EXPECT_EQ(row["configName"].asText(), "fire") << entry.name;
        EXPECT_EQ(row["yCoordFlipped"].asNumber(), -1) << entry.name;
    }
}

// The upper left corners of the pieces' bounds serve as a fingerprint of the pose; two equal lists
// mean that no piece has moved its corner.
std::vector<Point> poseOf(const SkeletalAnimation& animation) {
    std::vector<Point> corners;
    for (const Object& piece : animation->children()) {
        corners.push_back({piece->contentBounds().xMin, piece->contentBounds().yMin});
    }
    return corners;
}

TEST_F(Pictures, EverySkeletonMovesUntilItIsStopped) {
    for (const char* name : {"smog", "mijing", "worldboss", "acitivitybox", "button_yuanzheng", "button_longmen",
                             "bossbuff_fazhen", "bossbuff_fire", "bossbuff_qiu"}) {
        const auto animation = spineMod::playLooping(view, name);
        // The poses before and after half a second are compared, so calling this also moves the
        // animation on.
        const auto moves = [&] {
            const auto before = poseOf(animation);
            engine::stepFor(500ms);
            return poseOf(animation) != before;
        };
        EXPECT_TRUE(moves()) << name;
        spineMod::clean();
        EXPECT_FALSE(moves()) << name;
        animation->play();
        // The second call must do no harm: playing an animation that already plays neither stops
        // it nor toggles it.
        animation->play();
        EXPECT_TRUE(moves()) << name;
        // The handle is still held after the removal, so the test can see that the pieces no
        // longer move.
        animation->removeAnimation();
        EXPECT_FALSE(moves()) << name;
    }
}

}  // namespace
