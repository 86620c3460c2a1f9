-- Motes that rise from the drawer of a running study.
return {
    emitterType = 0, maxParticles = 30, duration = -1, particleLifespan = 1, particleLifespanVariance = 1,
    sourcePositionVariancex = 45, sourcePositionVariancey = 14,
    angle = -90, angleVariance = 15, speed = 55, speedVariance = 25, gravityy = -25,
    startParticleSize = 20, startParticleSizeVariance = 8, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.88, startColorBlue = 0.5, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.6, finishColorBlue = 0.2,
    blendFuncSource = 1, blendFuncDestination = 1, textureFileName = "assets/particle/tech_drawer_light.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, rotationEndVariance = 0, finishColorAlpha = 0, startColorVarianceRed = 0,
    startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, sourcePositionx = 0, sourcePositiony = 0,
}
