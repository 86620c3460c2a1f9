-- Smoke from a chimney. It flows downwards, because the city shows it upside down.
return {
    emitterType = 0, maxParticles = 50, duration = -1, particleLifespan = 1, particleLifespanVariance = 0.1,
    sourcePositionVariancex = 3, sourcePositionVariancey = 2,
    angle = 90, angleVariance = 8, speed = 85, speedVariance = 12, gravityx = 70, gravityy = -30,
    rotationStartVariance = 180, rotationEndVariance = 180,
    startParticleSize = 26, startParticleSizeVariance = 5, finishParticleSize = 110,
    startColorRed = 0.6, startColorGreen = 0.5, startColorBlue = 0.7, startColorAlpha = 0.1,
    finishColorRed = 0.5, finishColorGreen = 0.4, finishColorBlue = 0.65,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/chimney.png",
    -- The rest of the emitter's form, at rest in this effect.
    radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0, tangentialAccelVariance = 0,
    maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0,
    finishParticleSizeVariance = 0, rotationStart = 0, rotationEnd = 0, finishColorAlpha = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, sourcePositionx = 0, sourcePositiony = 0,
}
