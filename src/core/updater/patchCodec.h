#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The forms of a patch list and its files, shared by the update step and the tool that packs patches.
namespace patchCodec {

inline constexpr std::string_view scriptExtension = "lua";
inline constexpr std::string_view overlayExtension = "json";

/// Enciphers entry names and the local version record.
std::string nameKey();

/// Enciphers scripts, overlays and `imgInfo`.
std::string contentKey();

/// An entry's `hash`: the keyed digest of the file's bytes as stored.
std::string digest(std::string_view bytes);

/// An entry's `name` from a plain name such as "TcBuilding.json", and back. Only padded URL-safe base64 decodes, so a
/// name that does is safe in an address and in a path.
std::string encodeName(std::string_view plainName);
std::optional<std::string> decodeName(std::string_view entryName);

/// The absolute path of a file of the patch cache, or of its folder for the empty name.
std::string cachePath(std::string_view name = {});

}  // namespace patchCodec
