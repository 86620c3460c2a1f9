-- Gold that streams up from a chest, shown at a third of its size.
return {
    emitterType = 0, maxParticles = 50, duration = -1, particleLifespan = 2.8, particleLifespanVariance = 1,
    sourcePositionVariancex = 110, sourcePositionVariancey = 30,
    angle = -90, angleVariance = 30, speed = 80, speedVariance = 30, gravityy = -12,
    rotationEndVariance = 180,
    startParticleSize = 75, startParticleSizeVariance = 30, finishParticleSize = 20,
    startColorRed = 1, startColorGreen = 0.85, startColorBlue = 0.35, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.55, finishColorBlue = 0.15,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/box_award_light.png",
}
