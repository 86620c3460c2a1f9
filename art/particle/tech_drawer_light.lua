-- Motes that rise from the drawer of a running study.
return {
    emitterType = 0, maxParticles = 30, duration = -1, particleLifespan = 1, particleLifespanVariance = 1,
    sourcePositionVariancex = 45, sourcePositionVariancey = 14,
    angle = -90, angleVariance = 15, speed = 55, speedVariance = 25, gravityy = -25,
    startParticleSize = 20, startParticleSizeVariance = 8, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.88, startColorBlue = 0.5, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.6, finishColorBlue = 0.2,
    blendFuncSource = 1, blendFuncDestination = 1, textureFileName = "assets/particle/tech_drawer_light.png",
}
