-- A cold flame that trails up and outwards from a wolf's left eye.
return {
    emitterType = 0, maxParticles = 90, duration = -1, particleLifespan = 0.8, particleLifespanVariance = 0.2,
    sourcePositionVariancex = 1.5, sourcePositionVariancey = 1,
    angle = -165, angleVariance = 12, speed = 22, speedVariance = 5, gravityy = -36,
    startParticleSize = 10, startParticleSizeVariance = 2, finishParticleSize = 2,
    startColorRed = 0.15, startColorGreen = 0.45, startColorBlue = 1, startColorAlpha = 0.55,
    finishColorRed = 0.1, finishColorGreen = 0.2, finishColorBlue = 1,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/wolf_eye.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, rotationEndVariance = 0, finishColorAlpha = 0, startColorVarianceRed = 0,
    startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, sourcePositionx = 0, sourcePositiony = 0,
}
