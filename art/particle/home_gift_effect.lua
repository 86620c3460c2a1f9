-- Stars that circle a round button.
return {
    emitterType = 1, maxParticles = 13, duration = -1, particleLifespan = 0.73,
    angleVariance = 180,
    maxRadius = 44, maxRadiusVariance = 4, minRadius = 50, minRadiusVariance = 4, rotatePerSecond = 130, rotatePerSecondVariance = 30,
    rotationEnd = 90, rotationEndVariance = 45,
    startParticleSize = 30, startParticleSizeVariance = 8, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.92, startColorBlue = 0.55, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.6, finishColorBlue = 0.2, finishColorAlpha = 0.2,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/home_gift_effect.png",
}
