/*
 * Feeds arbitrary bytes to the client's decoders, with one reader for each kind of input, and
 * offers the readers by name in a map. Decoded values are mostly dropped, since what matters is
 * that the calls return without a crash or an exception. Readers that fill the client's shared
 * state or write its files unload or reset parts of it as they go.
 */
#include "tests/support/decoders.h"

#include "base/base64.h"
#include "base/files.h"
#include "base/json.h"
#include "base/rc4.h"
#include "core/net/pushFrame.h"
#include "core/net/wire.h"
#include "core/runtime/runtime.h"
#include "core/storage/gLocalConfig.h"
#include "core/storage/storageMod.h"
#include "core/tables/getSettingMod.h"
#include "core/tables/overlay.h"
#include "core/updater/patchCache.h"
#include "core/updater/patchCodec.h"
#include "game/account/model/localAccountFile.h"
#include "game/common/model/loginData.h"
#include "game/login/model/playTimeMod.h"
#include "game/mail/model/chatText.h"
#include "game/rules/buildingTables.h"
#include "platform/folders.h"
#include "tests/support/gameDecoders.h"

namespace {

constexpr int loginAction = 10001;

// The bytes are tried at each depth of the envelope, since chance would never get them through the cipher.
void readReply(std::string_view bytes) {
    const wire::Form release{.sessionKey = "key"};
    // Encrypts with the form's own session key and then encodes, so that decoding undoes both
    // layers and arrives at the raw bytes.
    const auto sealed = [&](std::string_view inner) { return base64::encode(rc4::crypt(release.sessionKey, inner)); };
    wire::decodeReply(release, wire::keyExchangeAction, bytes);
    wire::decodeReply(release, loginAction, bytes);
    wire::decodeReply(release, loginAction, sealed(bytes));
    if (const auto reply = wire::decodeReply({.release = false}, loginAction, bytes)) {
        loginMod::applyLoginData(*reply);
        // Clears what an accepted login has just applied, so that it does not linger into the next
        // input.
        runtime::resetRoleData();
    }
}

void readPushes(std::string_view bytes) {
    push_connect::FrameReader reader;
    // The stream arrives in pieces of 1, 4, 7, 10 bytes and so on, so frames are cut at changing
    // places and the reader must join them.
    for (std::size_t length = 1; !bytes.empty(); length += 3) {
        reader.append(bytes.substr(0, length));
        // substr shortens itself at the end of the bytes, but remove_prefix must not be given more
        // than is left.
        bytes.remove_prefix(std::min(length, bytes.size()));
        // One piece may complete several frames, so the reader is emptied before the next is
        // added.
        while (const auto frame = reader.next()) {
            wire::decodePush({.release = false}, frame->payload);
            wire::decodePush({}, frame->payload);
            wire::decodePush({}, base64::encode(frame->payload));
        }
    }
}

void readPatchList(std::string_view bytes) {
    // A list that cannot be parsed counts as an empty one.
    for (const auto& entry : patchCache::parseList(bytes).value_or(patchCache::PatchList{}).res) {
        // An accepted entry must be a bare name without a slash; the throw makes a breach visible
        // to the caller.
        if (entry.name.find('/') != std::string::npos) throw std::logic_error("an entry's name holds a path");
        patchCodec::decodeName(entry.name);
    }
}

void readOverlay(std::string_view bytes) {
    // Gives the overlay rows with ids 1 to 3 to work on. The result is then read as typed rows, so
    // odd values reach that step too.
    Value table = Value::list({Value{{"Id", 1}}, Value{{"Id", 2}}, Value{{"Id", 3}}});
    tables::applyOverlay(table, json::decode(bytes).value_or(Value()));
    record::read<std::vector<BuildingRow>>(table);
}

void readChat(std::string_view bytes) {
    chatMod::splitStrMsg(chatMod::subToFaceCode(bytes));
    chatMod::subToFaceDesc(chatMod::replaceFormatChar(chatMod::replaceCharFunc(bytes)));
    chatMod::isMsgTooLong(bytes);
}

// Each file is written with a digest that vouches for it, as if the client had saved it, so that the bytes reach the
// decoder.
void readSavedFiles(std::string_view bytes) {
    for (const char* name : {"gLocalConfig.data", "dataConfigFile.data", "userData.hash"}) {
        files::write(folders::document(name), bytes);
        storageMod::createHashFile(name, bytes);
    }
    gLocalConfig::init();
    playTimeMod::create();
    playTimeMod::getPlayTime();
    playTimeMod::unload();
    gLocalConfig::data = {};
    getSettingMod::unloadAll();

    files::write(folders::document("accountFile.json"), bytes);
    // Drops any account file already loaded, so that get has to read the one just written.
    localAccountFile::unload();
    localAccountFile::get();
    localAccountFile::unload();

    files::write(patchCodec::cachePath("cfg"), rc4::crypt(patchCodec::nameKey(), bytes));
    // The digest is taken of the plain bytes, while cfg holds them encrypted.
    files::write(patchCodec::cachePath("ch"), patchCodec::digest(bytes));
    patchCache::loadLevel();
}

}  // namespace

const std::map<std::string, void (*)(std::string_view)>& decoders() {
    // Built once at the first call and kept, so the returned reference stays valid.
    static const std::map<std::string, void (*)(std::string_view)> all{
        {"reply", readReply},         {"push", readPushes},
        {"patchList", readPatchList}, {"overlay", readOverlay},
        {"chat", readChat},           {"savedFiles", readSavedFiles},
        {"mailText", readMailText},   {"mail", readMailReplies},
        {"reports", readReports},     {"contestPush", readContestPushes},
        {"bossPush", readBossPushes}, {"gamePush", readGamePushes},
        {"prologue", readPrologue},   {"alliance", readAllianceReplies},
        {"inn", readInnReplies},      {"activities", readActivityReplies},
    };
    return all;
}
