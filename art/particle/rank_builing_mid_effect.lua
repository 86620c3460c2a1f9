-- The shafts of a column of light.
return {
    emitterType = 0, maxParticles = 12, duration = -1, particleLifespan = 0.08, particleLifespanVariance = 1.6,
    sourcePositionVariancex = 28, sourcePositionVariancey = 6,
    angle = -90, speed = 40, speedVariance = 20,
    startParticleSize = 110, startParticleSizeVariance = 30, finishParticleSize = 140,
    startColorRed = 1, startColorGreen = 0.82, startColorBlue = 0.4, startColorAlpha = 0.45,
    finishColorRed = 1, finishColorGreen = 0.6, finishColorBlue = 0.2,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/rank_builing_mid_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    angleVariance = 0, gravityx = 0, gravityy = 0, radialAcceleration = 0, radialAccelVariance = 0,
    tangentialAcceleration = 0, tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0,
    rotatePerSecond = 0, rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0,
    rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0, finishColorAlpha = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
