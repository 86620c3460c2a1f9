-- The flickering halo of a candle, shown at a tenth of its size and very faint.
return {
    emitterType = 0, maxParticles = 30, duration = -1, particleLifespan = 0.2, particleLifespanVariance = 4.1,
    sourcePositionVariancex = 40, sourcePositionVariancey = 40, sourcePositiony = -80,
    startParticleSize = 1000, startParticleSizeVariance = 250, finishParticleSize = 700,
    startColorRed = 1, startColorGreen = 0.55, startColorBlue = 0.18, startColorAlpha = 0.7,
    finishColorRed = 1, finishColorGreen = 0.35, finishColorBlue = 0.08,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/wolf_eye.png",
    -- The rest of the emitter's form, at rest in this effect.
    angle = 0, angleVariance = 0, speed = 0, speedVariance = 0, gravityx = 0, gravityy = 0, radialAcceleration = 0,
    radialAccelVariance = 0, tangentialAcceleration = 0, tangentialAccelVariance = 0, maxRadius = 0,
    maxRadiusVariance = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0, finishParticleSizeVariance = 0,
    rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0, finishColorAlpha = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, sourcePositionx = 0,
}
