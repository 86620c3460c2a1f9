-- The stars at the top of a column of light.
return {
    emitterType = 0, maxParticles = 5, duration = -1, particleLifespan = 0.9, particleLifespanVariance = 0.4,
    sourcePositionVariancex = 32, sourcePositionVariancey = 30,
    angle = -90, angleVariance = 15, speed = 45, speedVariance = 15,
    rotationEndVariance = 90,
    startParticleSize = 36, startParticleSizeVariance = 12, finishParticleSize = 8,
    startColorRed = 1, startColorGreen = 0.96, startColorBlue = 0.75, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.8, finishColorBlue = 0.4,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/rank_builing_top_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, gravityy = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, finishColorAlpha = 0, startColorVarianceRed = 0, startColorVarianceGreen = 0,
    startColorVarianceBlue = 0, startColorVarianceAlpha = 0, finishColorVarianceRed = 0,
    finishColorVarianceGreen = 0, finishColorVarianceBlue = 0, finishColorVarianceAlpha = 0, minRadius = 0,
    minRadiusVariance = 0, textureImageData = "", configName = "fire", yCoordFlipped = -1,
}
