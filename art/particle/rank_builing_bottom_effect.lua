-- The glowing foot of a column of light, shown at half its size.
return {
    emitterType = 0, maxParticles = 41, duration = -1, particleLifespan = 6.57, particleLifespanVariance = 1,
    sourcePositionVariancex = 55, sourcePositionVariancey = 8,
    angle = -90, angleVariance = 10, speed = 16, speedVariance = 8,
    startParticleSize = 120, startParticleSizeVariance = 30, finishParticleSize = 30,
    startColorRed = 1, startColorGreen = 0.7, startColorBlue = 0.25, startColorAlpha = 0.2,
    finishColorRed = 1, finishColorGreen = 0.5, finishColorBlue = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/rank_builing_bottom_effect.png",
}
