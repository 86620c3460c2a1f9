-- Stars that twinkle over the title.
return {
    emitterType = 0, maxParticles = 15, duration = -1, particleLifespan = 0.2, particleLifespanVariance = 0.5,
    sourcePositionVariancex = 150, sourcePositionVariancey = 50,
    rotationEnd = 45, rotationEndVariance = 45,
    startParticleSize = 44, startParticleSizeVariance = 18, finishParticleSize = 4,
    startColorRed = 1, startColorGreen = 0.95, startColorBlue = 0.7, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.8, finishColorBlue = 0.4,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/login_effect.png",
}
