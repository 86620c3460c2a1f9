/*
 * Reads files of the documents folder as text or as JSON, where a missing file is decoded as empty
 * text.
 */
#include "core/common/localFiles.h"

#include "base/files.h"
#include "base/json.h"
#include "core/nativeBridge.h"
#include "core/runtime/runtime.h"
#include "platform/folders.h"

namespace common {

std::optional<std::string> readFile(const std::string& name, bool skipByteOrderMark) {
    constexpr std::size_t markSize = 3;
    auto text = files::read(folders::document(name));
    // Removes three bytes without looking at them, so ask for this only when the file has a mark.
    if (text && skipByteOrderMark) text->erase(0, markSize);
    return text;
}

Value readJsonFile(const std::string& name) {
    const auto text = readFile(name).value_or("");
    return json::decode(runtime::isLocalDataPlaintext ? nativeBridge::aesDecrypt(text) : text).value_or(Value::map());
}

}  // namespace common
