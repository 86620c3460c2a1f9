#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The format of chat and mail texts: emoticons travel as codes ("<em_1012>") and are typed as names ("[强]"), and two
/// numbers joined by a dot or comma are a link to the world map.
namespace chatMod {

struct Emoticon {
    int id = 0;
    std::string_view desc;  ///< The typed name.
    int place = 0;          ///< In the picker, from 1.
    std::string_view animation;
    std::string_view stillFrame;

    std::string code() const;
};

std::span<const Emoticon> emoticons();
/// In the picker's order.
std::vector<Emoticon> sortTableOnId(std::span<const Emoticon> table = emoticons());

/// "[表情]" for an unknown code.
std::string switchToDesc(std::string_view code);
/// The text itself unless it is a typed name.
std::string switchToCode(std::string_view text);

/// Bytes from `begin` up to `end`.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
};

/// Everything that has the form of a code, known or not.
std::vector<TextSpan> searchFaceCode(std::string_view text);
/// The innermost bracketed runs, with their brackets.
std::vector<TextSpan> searchFaceDesc(std::string_view text, char opening = '[', char closing = ']');

std::string subToFaceCode(std::string_view text);
std::string subToFaceDesc(std::string_view text);

struct CoordinateLink : TextSpan {
    int x = 0;
    int y = 0;
    bool isDotted = false;
};

/// Those within the world, form by form; links of different forms may overlap.
std::vector<CoordinateLink> searchCoordinate(std::string_view text);

struct Segment {
    static constexpr int plain = 0;
    static constexpr int link = -1;

    std::string str;
    int id = plain;  ///< Above 0, an emoticon.

    bool operator==(const Segment&) const = default;
};

/// Plain text and links. An empty text gives one empty segment.
std::vector<Segment> splitCoordinate(std::string_view text);
/// Plain text, links and emoticons.
std::vector<Segment> splitStrMsg(std::string_view text);

/// Keeps "+", "&" and ";" out of a free text that is about to be sent.
std::string replaceCharFunc(std::string_view text);
/// Removes line breaks.
std::string replaceFormatChar(std::string_view text);

/// The most Chinese characters in a message; an ASCII character counts half.
int getMsgLengthLimit();
bool isMsgTooLong(std::string_view typed);
/// What an empty input field says of that limit.
std::string getMsgLengthHint();

}  // namespace chatMod
