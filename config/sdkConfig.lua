-- The account system's build settings. The retail id and the addresses are in buildSettings.lua.

-- A build whose players sign in on our own account screens.
local function own(adapter)
    return { sdkFunc = "sdks.sdkfunc." .. adapter, isGetAccount = 1, testAmount = 0.01 }
end

-- A build that signs in through a channel. It keeps no saved accounts, so the route data is always fetched first.
local function channel(adapter, platform)
    return { sdkFunc = "sdks.sdkfunc." .. adapter, isGetAccount = 0, platform = platform, testAmount = 0.01 }
end

local function trackRows(first, count)
    local rows = {}
    for i = 1, count do rows[i] = { first + i - 1 } end
    return rows
end

local function products(prefix)
    local ids = {}
    for _, price in ipairs({ "6", "30", "68", "198", "328", "648" }) do ids[price] = prefix .. price end
    return ids
end

return {
    VERSION = "1",
    SHOWVERSION = "1.0.0",
    GAMEID = 1001,
    PROJECTID = 1,
    PRODUCTID = 1,

    ACTIONID_1 = 1001, -- server list
    ACTIONID_2 = 1002, -- login
    ACTIONID_3 = 1003, -- registration
    ACTIONID_4 = 1004, -- password change
    ACTIONID_5 = 1005, -- binding
    ACTIONID_6 = 1006, -- the device's accounts
    ACTIONID_7 = 1007, -- login with a channel's account
    ACTIONID_10 = 1010, -- removal of a saved account

    OPENNEWTEST = 0,
    PAYTEST = 0,
    QUICKREGI = 0,
    OPENSCENETRACK = 1,
    CALLSTARTACTIVE = 1,
    CRYPTOSALTMD5 = 1,
    INITTIME = 2000,

    OFFICIALRETAILIDS = { "1", "2", "3", "4", "5" },
    RETAILIDS = {
        ["1"] = own("sdk_android"),
        ["2"] = own("sdk_alipay_android"),
        ["3"] = own("sdk_AppstoreCN"),
        ["4"] = own("sdk_iOS"),
        ["5"] = own("sdk_alipay_iOS"),

        ["100"] = channel("sdk_tencent_android"),
        ["101"] = channel("sdk_360_android"),
        ["102"] = channel("sdk_4399_android"),
        ["103"] = channel("sdk_aiyouxi_android"),
        ["104"] = channel("sdk_amigo_android"),
        ["105"] = channel("sdk_anzhi_android"),
        ["106"] = channel("sdk_baidu91", "107"),
        ["107"] = channel("sdk_baidu_android"),
        ["108"] = channel("sdk_chong_android"),
        ["109"] = channel("sdk_dangle_android"),
        ["110"] = channel("sdk_gfan_android"),
        ["111"] = channel("sdk_huawei_android"),
        ["112"] = channel("sdk_kupai_android"),
        ["113"] = channel("sdk_lenovo_android"),
        ["114"] = channel("sdk_meizhu_android"),
        ["115"] = channel("sdk_mi_android"),
        ["116"] = channel("sdk_mumayi_android"),
        ["117"] = channel("sdk_oppo_android"),
        ["118"] = channel("sdk_uc_android"),
        ["119"] = channel("sdk_vivo_android"),
        ["120"] = channel("sdk_wdj_android"),
        ["121"] = channel("sdk_yingyonghui_android"),

        ["201"] = channel("sdk_baidu91_iOS"),
        ["202"] = channel("sdk_haima_iOS"),
        ["203"] = channel("sdk_i4_iOS"),
        ["204"] = channel("sdk_iApple_iOS"),
        ["205"] = channel("sdk_itools_iOS"),
        ["206"] = channel("sdk_ky_iOS"),
        ["207"] = channel("sdk_pp_iOS"),
        ["208"] = channel("sdk_tongbuzs_iOS"),
        ["209"] = channel("sdk_xy_iOS"),
    },

    -- Price in yuan, ingots, bonus ingots.
    RECHARGEAMOUNTLIST = {
        { 6, 60, 0 }, { 30, 300, 15 }, { 68, 680, 50 }, { 198, 1980, 200 }, { 328, 3280, 400 }, { 648, 6480, 1000 },
    },
    RECHARGEAMOUNTLIST_2 = {
        { 6, 60, 6 }, { 30, 300, 30 }, { 68, 680, 80 }, { 198, 1980, 280 }, { 328, 3280, 520 }, { 648, 6480, 1280 },
    },
    APPLEPRODUCTLIST = products("jianghu.apple.gold"),
    GOOGLEPRODUCTLIST = products("jianghu.google.gold"),

    SCENETRACKCONF = {
        quickStartView = trackRows(1001, 3),
        loginView = trackRows(1101, 7),
        registerView = trackRows(1201, 3),
        modifyPwdView = trackRows(1301, 3),
        bindingView = trackRows(1401, 3),
        forgetPwdView = trackRows(1501, 2),
    },
}
