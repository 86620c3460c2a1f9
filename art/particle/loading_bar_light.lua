-- Sparks that trail from the head of the loading bar.
return {
    emitterType = 0, maxParticles = 20, duration = -1, particleLifespan = 0.5, particleLifespanVariance = 0.1,
    sourcePositionVariancex = 2, sourcePositionVariancey = 7,
    angle = 180, angleVariance = 22, speed = 75, speedVariance = 45,
    rotationEndVariance = 90,
    startParticleSize = 38, startParticleSizeVariance = 10, finishParticleSize = 6,
    startColorRed = 1, startColorGreen = 0.85, startColorBlue = 0.45, startColorAlpha = 0.9,
    finishColorRed = 1, finishColorGreen = 0.45, finishColorBlue = 0.1,
    blendFuncSource = 1, blendFuncDestination = 1, textureFileName = "assets/particle/loading_bar_light.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, gravityy = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, finishColorAlpha = 0, startColorVarianceRed = 0, startColorVarianceGreen = 0,
    startColorVarianceBlue = 0, startColorVarianceAlpha = 0, finishColorVarianceRed = 0,
    finishColorVarianceGreen = 0, finishColorVarianceBlue = 0, finishColorVarianceAlpha = 0, sourcePositionx = 0,
    sourcePositiony = 0,
}
