-- A brazier, shown at half its size and faint.
return {
    emitterType = 0, maxParticles = 50, duration = -1, particleLifespan = 1, particleLifespanVariance = 0.7,
    sourcePositionVariancex = 16, sourcePositionVariancey = 5,
    angle = -90, angleVariance = 10, speed = 45, speedVariance = 18, gravityy = -40,
    rotationStartVariance = 20, rotationEndVariance = 40,
    startParticleSize = 75, startParticleSizeVariance = 15, finishParticleSize = 20,
    startColorRed = 1, startColorGreen = 0.55, startColorBlue = 0.16, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.2, finishColorBlue = 0.02, finishColorAlpha = 0.3,
    blendFuncSource = 771, blendFuncDestination = 1, textureFileName = "assets/particle/charcoal_fire.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationEnd = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, sourcePositionx = 0, sourcePositiony = 0,
}
