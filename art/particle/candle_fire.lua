-- A candle's flame, shown at a tenth of its size.
return {
    emitterType = 0, maxParticles = 100, duration = -1, particleLifespan = 1, particleLifespanVariance = 0.35,
    sourcePositionVariancex = 14, sourcePositionVariancey = 8,
    angle = -90, angleVariance = 7, speed = 130, speedVariance = 30, gravityy = -220,
    startParticleSize = 150, startParticleSizeVariance = 20, finishParticleSize = 25,
    startColorRed = 1, startColorGreen = 0.5, startColorBlue = 0.14, startColorAlpha = 0.3,
    finishColorRed = 1, finishColorGreen = 0.2, finishColorBlue = 0.02, finishColorAlpha = 0.08,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/wolf_eye.png",
}
