-- The glowing foot of a column of light, shown at half its size.
return {
    emitterType = 0, maxParticles = 41, duration = -1, particleLifespan = 6.57, particleLifespanVariance = 1,
    sourcePositionVariancex = 55, sourcePositionVariancey = 8,
    angle = -90, angleVariance = 10, speed = 16, speedVariance = 8,
    startParticleSize = 120, startParticleSizeVariance = 30, finishParticleSize = 30,
    startColorRed = 1, startColorGreen = 0.7, startColorBlue = 0.25, startColorAlpha = 0.2,
    finishColorRed = 1, finishColorGreen = 0.5, finishColorBlue = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/rank_builing_bottom_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, gravityy = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, rotationEndVariance = 0, finishColorAlpha = 0, startColorVarianceRed = 0,
    startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
