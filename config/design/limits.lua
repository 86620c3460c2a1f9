-- The top levels that the tables are laid out for.
return {
    hallLevel = 55,
    roleLevel = 60,
    troopTier = 12,
    vipLevel = 10,
}
