#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/enums/goods.h"
#include "core/enums/mail.h"
#include "core/tables/dataModule.h"

struct BarrageTexts {
    std::vector<std::string> man;
    std::vector<std::string> woman;
};
RECORD(BarrageTexts, man, woman)

struct AllianceResourceNote {
    enums::goodsType itemType{};
    std::string name;
    std::string desc;
};
RECORD(AllianceResourceNote, itemType, name, desc)

/// What the placeholder of an empty list says.
struct EmptyViewTip {
    std::string title;
    std::string body;  ///< "#" stands for a value of the caller's.
};
void fromValue(const Value& value, EmptyViewTip& tip);

/// The client's own texts, config/clientContent.lua.
struct ClientContent {
    std::map<enums::reportReturnType, std::string> returnReport;
    std::vector<std::string> tips;
    std::map<int, EmptyViewTip> nullViewTips;
    BarrageTexts barrageMsg;
    std::vector<std::string> systemTagCfg;
    std::vector<AllianceResourceNote> allianceResourceCfg;

    /// Both are empty where the table has no entry.
    std::string returnText(enums::reportReturnType reason) const;
    EmptyViewTip emptyViewTip(int view) const;
};
RECORD(ClientContent, returnReport, tips, nullViewTips, barrageMsg, systemTagCfg, allianceResourceCfg)

extern DataModule<ClientContent> clientContent;
