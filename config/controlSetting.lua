return {
    maxRegionId = 8,
    maxFlagId = 15,
    changeHead = true,
    headIdRange = { beginId = 100, endId = 122 },
    closeCrossRealm = false,
}
