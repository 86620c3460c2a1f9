-- The shafts of a column of light.
return {
    emitterType = 0, maxParticles = 12, duration = -1, particleLifespan = 0.08, particleLifespanVariance = 1.6,
    sourcePositionVariancex = 28, sourcePositionVariancey = 6, sourcePositiony = -35,
    angle = -90, speed = 40, speedVariance = 20,
    startParticleSize = 110, startParticleSizeVariance = 30, finishParticleSize = 140,
    startColorRed = 1, startColorGreen = 0.82, startColorBlue = 0.4, startColorAlpha = 0.45,
    finishColorRed = 1, finishColorGreen = 0.6, finishColorBlue = 0.2,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/rank_builing_mid_effect.png",
}
