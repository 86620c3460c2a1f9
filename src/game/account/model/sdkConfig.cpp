/*
 * Loads the configuration table on the first call of `sdkConfig()` and keeps one changeable copy,
 * so a field that is written stays changed until the program ends.
 */
#include "game/account/model/sdkConfig.h"

#include "core/tables/dataModule.h"

RECORD(RetailEntry, sdkFunc, isGetAccount, platform, testAmount)
RECORD(SdkConfig, VERSION, SHOWVERSION, GAMEID, PROJECTID, PRODUCTID, ACTIONID_1, ACTIONID_2, ACTIONID_3, ACTIONID_4,
       ACTIONID_5, ACTIONID_6, ACTIONID_7, ACTIONID_10, OPENNEWTEST, PAYTEST, QUICKREGI, OPENSCENETRACK, ISSCENETRACK,
       CALLSTARTACTIVE, CRYPTOSALTMD5, INITTIME, OFFICIALRETAILIDS, RETAILIDS, RECHARGEAMOUNTLIST, RECHARGEAMOUNTLIST_2,
       APPLEPRODUCTLIST, GOOGLEPRODUCTLIST, SCENETRACKCONF)

void fromValue(const Value& row, RechargeOffer& offer) {
    // Rows are read by position: 6, 60, 5 gives rmb 6, gold 60 and bonus 5.
    offer = {.rmb = row.at(0).asNumber(), .gold = row.at(1).asInt(), .bonus = row.at(2).asInt()};
}

SdkConfig& sdkConfig() {
    static SdkConfig config = DataModule<SdkConfig>("config.sdkConfig").get();
    return config;
}
