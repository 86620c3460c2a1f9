-- Stars that circle a round button.
return {
    emitterType = 1, maxParticles = 13, duration = -1, particleLifespan = 0.73, particleLifespanVariance = 0,
    angleVariance = 180,
    maxRadius = 44, maxRadiusVariance = 4, minRadius = 50, minRadiusVariance = 4, rotatePerSecond = 130, rotatePerSecondVariance = 30,
    rotationEnd = 90, rotationEndVariance = 45,
    startParticleSize = 30, startParticleSizeVariance = 8, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.92, startColorBlue = 0.55, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.6, finishColorBlue = 0.2, finishColorAlpha = 0.2,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/home_gift_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    sourcePositionVariancex = 0, sourcePositionVariancey = 0, angle = 0, speed = 0, speedVariance = 0, gravityx = 0,
    gravityy = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, textureImageData = "", configName = "fire", yCoordFlipped = -1,
}
