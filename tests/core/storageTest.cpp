/*
 * Checks how local storage and the patch cache treat files that are edited, half saved or of the
 * wrong shape. The storage tests save through storageMod or gLocalConfig, change files or digests
 * directly on disk, and load again. The patch tests write small files under their cache paths and
 * ask patchCache and loaderMod which of them are accepted.
 */
#include "base/base64.h"
#include "base/rc4.h"
#include "core/common/localFiles.h"
#include "core/storage/gLocalConfig.h"
#include "core/storage/security.h"
#include "core/storage/storageMod.h"
#include "core/updater/loaderMod.h"
#include "core/updater/patchCache.h"
#include "core/updater/patchCodec.h"
#include "platform/folders.h"
#include "platform/render/pictureFile.h"
#include "tests/core/coreTest.h"

namespace {

using Status = storageMod::ReadResult::Status;
using Storage = CoreTest;
using folders::document;

TEST_F(Storage, ScrambledWordsComeBack) {
    EXPECT_EQ(security::Decrypt(security::Encrypt("江 hu!")), "江 hu!");
    // Offsets 10 and 20, then 7 * 'A' + 10 and 11 * 'B' + 20.
    EXPECT_EQ(security::Decrypt("21022034653746"), "AB");
    // The two offsets alone, with no character after them, give an empty text.
    EXPECT_EQ(security::Decrypt("210220"), "");
}

TEST_F(Storage, AnEditedFileIsRefusedAndDeletedOnConfirmation) {
    std::function<void()> confirm;
    hooks.warnOfDamagedFile = [&](std::function<void()> action) { confirm = std::move(action); };
    storageMod::saveFile("a", {{"n", 1}});
    // Writing past storageMod leaves the old digest in place, so the new text no longer matches
    // it.
    files::write(document("a"), R"({"n":2})");
    EXPECT_EQ(storageMod::readFile("a").status, Status::damaged);
    // The refused file stays until the warning is confirmed; then its digest file goes as well,
    // since the folder ends up empty.
    confirm();
    EXPECT_THAT(files::list(documents), testing::IsEmpty());
}

TEST_F(Storage, ASaveInterruptedAtAnyStepReadsAsOldOrNew) {
    const std::string newText = R"({"n":2})";
    // The digest decides which text counts. With one only for an unrelated name, the staged text
    // is unproven and the old 1 is read. With one for the staged file, or already for "a" itself,
    // the staged text matches and 2 is read.
    const std::pair<const char*, int> digestWrittenFor[] = {{"nothing", 1}, {"a.staged", 2}, {"a", 2}};
    for (const auto& [name, expected] : digestWrittenFor) {
        storageMod::saveFile("a", {{"n", 1}});
        files::write(document("a.staged"), newText);
        storageMod::createHashFile(name, newText);
        EXPECT_EQ(storageMod::readFile("a").value["n"], Value(expected)) << name;
        // Reading also clears the staged file away, whichever text has won.
        EXPECT_FALSE(files::exists(document("a.staged")));
    }
}

TEST_F(Storage, AFirstStartWritesTheDefaultsAndATextVersionBecomesOne) {
    ASSERT_TRUE(gLocalConfig::init());
    auto written = storageMod::readFile("gLocalConfig.data");
    ASSERT_EQ(written.status, Status::read);
    EXPECT_EQ(written.value["DataVersion"], Value(1));
    EXPECT_EQ(written.value["volume"], Value(1));
    EXPECT_EQ(written.value["ResourceVersion"], Value("2015-6-1 00:00:00"));
    EXPECT_EQ(written.value["rechargeOrderVerify"], Value::list());

    storageMod::saveFile("gLocalConfig.data", parse(R"({"DataVersion": "3", "volume": 0})"));
    ASSERT_TRUE(gLocalConfig::init());
    written = storageMod::readFile("gLocalConfig.data");
    // The text "3" is not converted to a number: the version falls back to 1, while the saved
    // volume of 0 is kept.
    EXPECT_EQ(written.value["DataVersion"], Value(1));
    EXPECT_EQ(written.value["volume"], Value(0));

    // The same value saved twice carries the same digest; the empty text has a digest of its own.
    storageMod::saveFile("a", Value("x"));
    const auto first = files::read(document("ahash"));
    storageMod::saveFile("a", Value("x"));
    EXPECT_EQ(files::read(document("ahash")), first);
    storageMod::saveFile("a", Value(""));
    EXPECT_TRUE(storageMod::verifyFile("a", ""));
    EXPECT_NE(files::read(document("ahash")), first);
}

TEST_F(Storage, DownloadedTablesAndTheirVersionLastOrGoTogether) {
    ASSERT_TRUE(gLocalConfig::init());
    gLocalConfig::updataSetting(parse(R"({"TcA": [1], "TcB": [2]})"));
    // Replaces `TcA` as a whole and leaves `TcB` from the first update alone.
    gLocalConfig::updataSetting(parse(R"({"TcA": [3]})"));
    gLocalConfig::data.DataVersion = 7;
    gLocalConfig::save();

    // Drops the tables from memory, so that what is found below must have come from disk.
    getSettingMod::unloadAll();
    ASSERT_TRUE(gLocalConfig::init());
    EXPECT_EQ(gLocalConfig::data.DataVersion, 7);
    EXPECT_EQ(*getSettingMod::getTable("TcA"), parse("[3]"));
    EXPECT_EQ(*getSettingMod::getTable("TcB"), parse("[2]"));

    // A version kept without its tables would claim data that is gone, so losing the file takes
    // the version from 7 back to 1.
    files::remove(document("dataConfigFile.data"));
    ASSERT_TRUE(gLocalConfig::init());
    EXPECT_EQ(gLocalConfig::data.DataVersion, 1);
}

TEST_F(Storage, APlainFileReadsBackInTheSimulator) {
    files::write(document("plain"), R"({"n":1})");
    // The file was written without a digest and is read only because of this flag, which is shared
    // by the whole program and therefore cleared again below.
    runtime::isLocalDataPlaintext = true;
    EXPECT_EQ(common::readJsonFile("plain"), parse(R"({"n":1})"));
    runtime::isLocalDataPlaintext = false;
}

using PatchCache = CoreTest;

/// As much of a PNG file as tells its size.
std::string pngHead(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text holds zero bytes, where a C string would end: 8 of
    // signature, 4 of chunk length and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // The highest byte goes first, as PNG wants it: 2048 becomes 00 00 08 00.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    return bytes + std::string(17, '\0');
}

TEST_F(PatchCache, APatchedPictureIsNoLargerThanWhatItReplacesAndThePatchHasATotal) {
    using patchCodec::cachePath;
    const auto shipped = render::readPictureSize(folders::resource("assets/unpack/bg/scene_bg_4.jpg")).value();
    const auto put = [](const std::string& name, std::uint32_t width, std::uint32_t height) {
        files::write(cachePath(name), pngHead(width, height));
        return name;
    };
    const auto width = static_cast<std::uint32_t>(shipped.width);
    const auto height = static_cast<std::uint32_t>(shipped.height);
    // A picture exactly as large as the shipped one passes. So does 2048 x 2048, while 2049 x 16
    // fails despite its small area: each side has its own limit.
    loaderMod::setPatchFiles({.image = {{"assets/unpack/bg/scene_bg_4.jpg", put("same", width, height)},
                                        {"assets/unpack/bg/larger.jpg", put("new", 2048, 2048)},
                                        {"assets/unpack/bg/huge.jpg", put("huge", 2049, 16)}},
                              .pack = {{{"box", 1, "a"}, put("frame", 8192, 8192)}}});
    EXPECT_EQ(loaderMod::imageLoader("assets/unpack/bg/scene_bg_4.jpg"), cachePath("same"));
    EXPECT_EQ(loaderMod::imageLoader("assets/unpack/bg/larger.jpg"), cachePath("new"));
    EXPECT_FALSE(loaderMod::imageLoader("assets/unpack/bg/huge.jpg"));
    // Its head says 8192 x 8192: 256 MB, if it were decoded.
    EXPECT_FALSE(loaderMod::imageLoader("a", "box", 1));

    // One row more than the shipped picture is enough for a refusal.
    loaderMod::setPatchFiles({.image = {{"assets/unpack/bg/scene_bg_4.jpg", put("taller", width, height + 1)}}});
    EXPECT_FALSE(loaderMod::imageLoader("assets/unpack/bg/scene_bg_4.jpg"));

    // Ten pictures of 2048 x 2048 would take 160 MB once decoded; the patch holds to 128 MB.
    PatchSet many;
    for (int number = 0; number < 10; ++number) {
        many.image["new" + std::to_string(number)] = put("big" + std::to_string(number), 2048, 2048);
    }
    loaderMod::setPatchFiles(many);
    int accepted = 0;
    for (int number = 0; number < 10; ++number)
        accepted += loaderMod::imageLoader("new" + std::to_string(number)) ? 1 : 0;
    // At four bytes a pixel each picture takes 16 MB, so eight fill the 128 MB and the last two
    // are refused.
    EXPECT_EQ(accepted, 8);
    loaderMod::setPatchFiles({});
}

TEST_F(PatchCache, TakesOnlyAListOfTheRightShapeWithSafeNames) {
    EXPECT_TRUE(patchCache::parseList(R"({"version": 1.8, "minVersion": 1, "res": [{"name": "YQ=="}]})"));
    // Each list breaks the shape in its own way: no object at the top, no `minVersion`, an entry
    // that is a number, or a name that is not accepted, such as one that climbs out of the folder.
    for (const char* list : {"[]", R"({"version": 1.8, "res": []})", R"({"version": 1.8, "minVersion": 1, "res": [3]})",
                             R"({"version": 1.8, "minVersion": 1, "res": [{"name": "../../ab"}]})",
                             R"({"version": 1.8, "minVersion": 1, "res": [{"name": "cfg"}]})"}) {
        EXPECT_FALSE(patchCache::parseList(list)) << list;
    }
}

TEST_F(PatchCache, AppliesOnlyIntactFilesByTheirKind) {
    using namespace patchCodec;
    PatchSet patches;
    // Stores the bytes under the encoded name and offers them with their true digest. Scripts and
    // tables are passed in encrypted, pictures as they are; the info text is encrypted here.
    const auto apply = [&](const char* plainName, const std::string& bytes, const std::string& info = "") {
        files::write(cachePath(encodeName(plainName)), bytes);
        const auto imgInfo = urlBase64::encode(rc4::crypt(contentKey(), info));
        return patchCache::applyIfIntact({encodeName(plainName), digest(bytes), imgInfo}, patches);
    };
    EXPECT_TRUE(apply("config.a.b.lua", rc4::crypt(contentKey(), "return 1")));
    EXPECT_TRUE(apply("TcBuilding.json", rc4::crypt(contentKey(), "{}")));
    const auto picture = pngHead(64, 64);
    EXPECT_TRUE(apply("x.png", picture, R"({"packFlag": "pack", "packName": "box", "index": 2, "name": "x"})"));
    // The picture is still on disk from the step before, but without a digest it is refused.
    EXPECT_FALSE(patchCache::applyIfIntact({encodeName("x.png"), ""}, patches));
    EXPECT_EQ(patches.script["config.a.b"], "return 1");
    EXPECT_EQ(patches.config["TcBuilding"], "{}");

    loaderMod::setPatchFiles(patches);
    // The encrypted info, not the file name, places the picture in pack "box" at index 2; index 1
    // finds nothing.
    EXPECT_EQ(loaderMod::imageLoader("x", "box", 2), cachePath(encodeName("x.png")));
    EXPECT_FALSE(loaderMod::imageLoader("x", "box", 1));
}

TEST_F(PatchCache, ADamagedRecordKeepsTheFilesAndANewerBuildDeletesThem) {
    const auto file = patchCodec::cachePath("YQ==");
    files::write(file, "patch");
    patchCache::saveLevel(1.9);
    EXPECT_EQ(patchCache::loadLevel(), 1.9);

    files::write(patchCodec::cachePath("ch"), "edited");
    // The edited record no longer counts, so the level is 1.7 and not the saved 1.9, yet the patch
    // files stay.
    EXPECT_EQ(patchCache::loadLevel(), 1.7);
    EXPECT_TRUE(files::exists(file));

    // The build is now newer than the saved level, so its own version is returned and the old
    // patch files are deleted.
    buildSettings().UPDATERVERSION = 2;
    EXPECT_EQ(patchCache::loadLevel(), 2);
    EXPECT_FALSE(files::exists(file));
}

}  // namespace
