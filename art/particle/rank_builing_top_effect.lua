-- The stars at the top of a column of light.
return {
    emitterType = 0, maxParticles = 5, duration = -1, particleLifespan = 0.9, particleLifespanVariance = 0.4,
    sourcePositionVariancex = 32, sourcePositionVariancey = 30,
    angle = -90, angleVariance = 15, speed = 45, speedVariance = 15,
    rotationEndVariance = 90,
    startParticleSize = 36, startParticleSizeVariance = 12, finishParticleSize = 8,
    startColorRed = 1, startColorGreen = 0.96, startColorBlue = 0.75, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.8, finishColorBlue = 0.4,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/rank_builing_top_effect.png",
}
