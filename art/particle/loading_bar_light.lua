-- Sparks that trail from the head of the loading bar.
return {
    emitterType = 0, maxParticles = 20, duration = -1, particleLifespan = 0.5, particleLifespanVariance = 0.1,
    sourcePositionVariancex = 2, sourcePositionVariancey = 7,
    angle = 180, angleVariance = 22, speed = 75, speedVariance = 45,
    rotationEndVariance = 90,
    startParticleSize = 38, startParticleSizeVariance = 10, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.85, startColorBlue = 0.45, startColorAlpha = 0.9,
    finishColorRed = 1, finishColorGreen = 0.45, finishColorBlue = 0.1,
    blendFuncSource = 1, blendFuncDestination = 1, textureFileName = "assets/particle/loading_bar_light.png",
}
