-- The flickering halo of a candle, shown at a tenth of its size and very faint.
return {
    emitterType = 0, maxParticles = 30, duration = -1, particleLifespan = 0.2, particleLifespanVariance = 4.1,
    sourcePositionVariancex = 40, sourcePositionVariancey = 40, sourcePositiony = -80,
    startParticleSize = 1000, startParticleSizeVariance = 250, finishParticleSize = 700,
    startColorRed = 1, startColorGreen = 0.55, startColorBlue = 0.18, startColorAlpha = 0.7,
    finishColorRed = 1, finishColorGreen = 0.35, finishColorBlue = 0.08,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/wolf_eye.png",
}
