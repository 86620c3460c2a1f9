-- Stars that twinkle over the title.
return {
    emitterType = 0, maxParticles = 15, duration = -1, particleLifespan = 0.2, particleLifespanVariance = 0.5,
    sourcePositionVariancex = 150, sourcePositionVariancey = 50,
    rotationEnd = 45, rotationEndVariance = 45,
    startParticleSize = 44, startParticleSizeVariance = 18, finishParticleSize = 4,
    startColorRed = 1, startColorGreen = 0.95, startColorBlue = 0.7, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.8, finishColorBlue = 0.4,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/login_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    angle = 0, angleVariance = 0, speed = 0, speedVariance = 0, gravityx = 0, gravityy = 0, radialAcceleration = 0,
    radialAccelVariance = 0, tangentialAcceleration = 0, tangentialAccelVariance = 0, maxRadius = 0,
    maxRadiusVariance = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0, finishParticleSizeVariance = 0,
    rotationStart = 0, rotationStartVariance = 0, finishColorAlpha = 0, startColorVarianceRed = 0,
    startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
