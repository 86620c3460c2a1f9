-- Glitter around the gift boat's chest.
return {
    emitterType = 0, maxParticles = 21, duration = -1, particleLifespan = 0.22, particleLifespanVariance = 1.2,
    sourcePositionVariancex = 42, sourcePositionVariancey = 36,
    angle = -90, angleVariance = 60, speed = 18, speedVariance = 12,
    rotationEndVariance = 90,
    startParticleSize = 28, startParticleSizeVariance = 12, finishParticleSize = 5,
    startColorRed = 1, startColorGreen = 0.95, startColorBlue = 0.6, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.7, finishColorBlue = 0.25, finishColorAlpha = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/boat_effect.png",
}
