-- Embers on the wind.
return {
    emitterType = 0, maxParticles = 10, duration = -1, particleLifespan = 1.1, particleLifespanVariance = 0.4,
    sourcePositionVariancex = 40, sourcePositionVariancey = 8,
    angle = -80, angleVariance = 25, speed = 90, speedVariance = 30, gravityx = 35, gravityy = -20,
    tangentialAccelVariance = 40,
    startParticleSize = 22, startParticleSizeVariance = 8, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.65, startColorBlue = 0.2, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.25, finishColorBlue = 0.05, finishColorAlpha = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/login_fire.png",
    -- The rest of the emitter's form, at rest in this effect.
    radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0, maxRadius = 0,
    maxRadiusVariance = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0, finishParticleSizeVariance = 0,
    rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
