-- A cold flame that trails up and outwards from a wolf's left eye.
return {
    emitterType = 0, maxParticles = 90, duration = -1, particleLifespan = 0.8, particleLifespanVariance = 0.2,
    sourcePositionVariancex = 1.5, sourcePositionVariancey = 1,
    angle = -165, angleVariance = 12, speed = 22, speedVariance = 5, gravityy = -36,
    startParticleSize = 10, startParticleSizeVariance = 2, finishParticleSize = 2,
    startColorRed = 0.15, startColorGreen = 0.45, startColorBlue = 1, startColorAlpha = 0.55,
    finishColorRed = 0.1, finishColorGreen = 0.2, finishColorBlue = 1,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/wolf_eye.png",
}
