-- The candlelight between the notice's candles, shown stretched tall.
return {
    emitterType = 0, maxParticles = 10, duration = -1, particleLifespan = 0.1, particleLifespanVariance = 0.3,
    sourcePositionVariancex = 40, sourcePositionVariancey = 2,
    startParticleSize = 60, startParticleSizeVariance = 10, finishParticleSize = 75,
    startColorRed = 1, startColorGreen = 0.62, startColorBlue = 0.22, startColorAlpha = 0.12,
    finishColorRed = 1, finishColorGreen = 0.45, finishColorBlue = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/notice_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    angle = 0, angleVariance = 0, speed = 0, speedVariance = 0, gravityx = 0, gravityy = 0, radialAcceleration = 0,
    radialAccelVariance = 0, tangentialAcceleration = 0, tangentialAccelVariance = 0, maxRadius = 0,
    maxRadiusVariance = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0, finishParticleSizeVariance = 0,
    rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0, finishColorAlpha = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
