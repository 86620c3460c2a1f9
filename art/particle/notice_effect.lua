-- The candlelight between the notice's candles, shown stretched tall.
return {
    emitterType = 0, maxParticles = 10, duration = -1, particleLifespan = 0.1, particleLifespanVariance = 0.3,
    sourcePositionVariancex = 40, sourcePositionVariancey = 2,
    startParticleSize = 60, startParticleSizeVariance = 10, finishParticleSize = 75,
    startColorRed = 1, startColorGreen = 0.62, startColorBlue = 0.22, startColorAlpha = 0.12,
    finishColorRed = 1, finishColorGreen = 0.45, finishColorBlue = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/notice_effect.png",
}
