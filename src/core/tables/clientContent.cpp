#include "core/tables/clientContent.h"

DataModule<ClientContent> clientContent{"config.clientContent"};

void fromValue(const Value& value, EmptyViewTip& tip) {
    tip = {.title = value.at(0).asText(), .body = value.at(1).asText()};
}

std::string ClientContent::returnText(enums::reportReturnType reason) const {
    const auto found = returnReport.find(reason);
    return found == returnReport.end() ? std::string() : found->second;
}

EmptyViewTip ClientContent::emptyViewTip(int view) const {
    const auto found = nullViewTips.find(view);
    return found == nullViewTips.end() ? EmptyViewTip() : found->second;
}
