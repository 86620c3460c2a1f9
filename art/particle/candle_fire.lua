-- A candle's flame, shown at a tenth of its size.
return {
    emitterType = 0, maxParticles = 100, duration = -1, particleLifespan = 1, particleLifespanVariance = 0.35,
    sourcePositionVariancex = 14, sourcePositionVariancey = 8,
    angle = -90, angleVariance = 7, speed = 130, speedVariance = 30, gravityy = -220,
    startParticleSize = 150, startParticleSizeVariance = 20, finishParticleSize = 25,
    startColorRed = 1, startColorGreen = 0.5, startColorBlue = 0.14, startColorAlpha = 0.3,
    finishColorRed = 1, finishColorGreen = 0.2, finishColorBlue = 0.02, finishColorAlpha = 0.08,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/wolf_eye.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, rotationEndVariance = 0, startColorVarianceRed = 0, startColorVarianceGreen = 0,
    startColorVarianceBlue = 0, startColorVarianceAlpha = 0, finishColorVarianceRed = 0,
    finishColorVarianceGreen = 0, finishColorVarianceBlue = 0, finishColorVarianceAlpha = 0, sourcePositionx = 0,
    sourcePositiony = 0,
}
