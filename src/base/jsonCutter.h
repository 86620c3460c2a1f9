#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/jsonSkipper.h"

namespace json {

/// Lists and maps nested deeper than this are refused.
inline constexpr std::size_t maxDepth = 64;

/// Copies a JSON text, piece by piece, but what lies beyond the bounds, so that the parser never meets it and it is
/// never held. A text beyond the bound is passed over with `memchr`, and the rest of a cut list or map a block of 64
/// bytes at a time, both of which cost far less than the parser's reading of it.
class Cutter {
public:
    explicit Cutter(const Bounds& bounds);

    /// Cuts one text, list or map that lies `depth` lists and maps deep in a whole text, so that a Cutter of that whole
    /// text, given what this one keeps in its place, keeps what it would keep of the value itself: as that one would
    /// cut it had its whole bounds been spent no sooner. What that one would refuse stays for it to refuse: a run of
    /// plain bytes as far as one byte beyond the bound, and a list or map too deep as it opens, empty. It reads as far
    /// as the value's end, and nothing is refused.
    static Cutter ofValue(const Bounds& bounds, std::size_t depth);

    /// Copies what is kept of `piece`; how much of it was read, which is all of it but where a value ends.
    std::size_t feed(std::string_view piece);

    /// Whether the value that `ofValue` cuts has ended.
    bool hasEnded() const { return hasEnded_; }

    /// Whether the whole bounds are spent: no list or map keeps a further entry.
    bool isWholeFull() const;

    /// What is kept, or nothing when the text is nested too deeply or holds too long a run of plain bytes.
    std::optional<std::string> finish();

private:
    enum class Mode { structure, text, passedOver };

    std::size_t copyStructure(std::string_view piece, std::size_t at);
    std::size_t copyPlainRun(std::string_view piece, std::size_t at);
    void passOverRest();
    std::size_t copyText(std::string_view piece, std::size_t at);
    void keep(std::string_view part);
    void endText(bool isClosed);
    std::size_t keptBytes(std::string_view escaped) const;
    std::size_t passOver(std::string_view piece, std::size_t at);
    /// A value cut by `ofValue` ends when nothing of it stays open.
    void endValueIfClosed() { hasEnded_ = isValue_ && entries_.empty(); }

    Bounds bounds_;
    /// The escaped bytes of a text that are held: its bound and one more.
    std::size_t heldBytes_;
    std::string out_;
    /// For each open list or map, the entries begun so far.
    std::vector<std::size_t> entries_;
    /// The entries kept across all depths.
    std::size_t keptEntries_ = 0;
    /// The plain bytes copied since the last mark: a number or word runs no longer than a text may.
    std::size_t plainRun_ = 0;
    Mode mode_ = Mode::structure;
    /// Nested too deeply, or a run of plain bytes too long.
    bool isRefused_ = false;
    /// Where the escaped bytes of the text being copied begin.
    std::size_t textStart_ = 0;
    TextEnd textEnd_;
    Skipper skipper_;
    /// For `ofValue`: the lists and maps open around the value, and whether it has ended.
    std::size_t outerDepth_ = 0;
    bool isValue_ = false;
    bool hasEnded_ = false;
};

}  // namespace json
