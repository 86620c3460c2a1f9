-- What this build is made with. No patch can replace this file; the command line overrides its flags and addresses.
local host = "http://127.0.0.1:8600"

return {
    BUILDVER = true,
    DOWNCONFIG = false,
    UPDATERVERSION = 1.7,
    DATA_VERSION = 1,
    retailId = "1", -- see RETAILIDS in sdkConfig.lua
    simulatesChannel = false,

    updateServer = host .. "/update/",
    testUpdateServer = host .. "/update/",
    tableServer = "http://127.0.0.1:40003/frontend",
    accountServer = host .. "/account",
    trackServer = host .. "/track/",
    activationServer = host,
    paymentServer = host .. "/pay",
    agreementUrl = host .. "/agreement",
    expeditionNoticeUrl = "https://notice.jianghu.game/expedition.html",

    -- The digit strings come from security::Encrypt. The patch packer reads the same values.
    patchNameKey = "3647327141438414264234841368413934223141417414044150341410414264234841368416024243941354",
    patchContentKey = {
        "3769337741490414444258941574415214240741539",
        "3824371741580418724306241629418614306241559",
        "39753871418294201543211418224202643276",
    },
    patchDigest = {
        separators = { "#", "|", "~" },
        words = { "pine", "bamboo", "plum" },
        keys = { "north-ridge", "south-ford" },
        pieces = { "37673677416144174442874414954196442809", "39543552417104183942949417944170742767" },
        marker = "patch",
    },

    -- Changing these makes the files of earlier builds read as edited by hand.
    localFileDigest = {
        separators = { "@", "^", "!" },
        words = { "brush", "ink", "paper" },
        keys = { "east-gate", "west-lake" },
        pieces = { "239387037674193742339384442014421703809", "34863804412074209142863412214201442629" },
        marker = "local",
    },
}
