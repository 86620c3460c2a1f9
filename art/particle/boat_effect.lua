-- Glitter around the gift boat's chest.
return {
    emitterType = 0, maxParticles = 21, duration = -1, particleLifespan = 0.22, particleLifespanVariance = 1.2,
    sourcePositionVariancex = 42, sourcePositionVariancey = 36,
    angle = -90, angleVariance = 60, speed = 18, speedVariance = 12,
    rotationEndVariance = 90,
    startParticleSize = 28, startParticleSizeVariance = 12, finishParticleSize = 5,
    startColorRed = 1, startColorGreen = 0.95, startColorBlue = 0.6, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.7, finishColorBlue = 0.25, finishColorAlpha = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/boat_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, gravityy = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0,
    startColorVarianceAlpha = 0, finishColorVarianceRed = 0, finishColorVarianceGreen = 0,
    finishColorVarianceBlue = 0, finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0,
    textureImageData = "", configName = "fire", yCoordFlipped = -1,
}
