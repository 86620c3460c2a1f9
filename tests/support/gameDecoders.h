#pragma once

#include <string_view>

// The decoders of what the game's features read from the server or a patch, each along the client's own road.

void readMailText(std::string_view bytes);
void readMailReplies(std::string_view bytes);
void readReports(std::string_view bytes);
void readContestPushes(std::string_view bytes);
void readBossPushes(std::string_view bytes);
void readGamePushes(std::string_view bytes);
void readPrologue(std::string_view bytes);
void readAllianceReplies(std::string_view bytes);
void readInnReplies(std::string_view bytes);
void readActivityReplies(std::string_view bytes);
