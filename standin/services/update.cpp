#include "base/files.h"
#include "standin/actions.h"

using namespace standin;

// Serves "patcher/VERSION/FILE" from the folder `game.services["PatchFolder"]`, as the packer writes it.
// Without one, every version is told that it is up to date.
ENDPOINT("update") {
    const auto path = request["Path"].asText();
    const auto nameStart = path.rfind('/') + 1;
    const auto name = path.substr(nameStart);
    const auto folder = game.services["PatchFolder"].asText();
    if (!folder.empty() && files::staysInside(name)) {
        reply = files::read(folder + "/" + name).value_or("");
    } else if (name == "patchList.json") {
        const auto versionStart = path.find('/') + 1;
        const Value version = path.substr(versionStart, nameStart - 1 - versionStart);
        reply = {{"version", version.asNumber()}, {"minVersion", 0}, {"res", Value::list()}};
    }
}
