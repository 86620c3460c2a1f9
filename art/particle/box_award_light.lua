-- Gold that streams up from a chest, shown at a third of its size.
return {
    emitterType = 0, maxParticles = 50, duration = -1, particleLifespan = 2.8, particleLifespanVariance = 1,
    sourcePositionVariancex = 110, sourcePositionVariancey = 30,
    angle = -90, angleVariance = 30, speed = 80, speedVariance = 30, gravityy = -12,
    rotationEndVariance = 180,
    startParticleSize = 75, startParticleSizeVariance = 30, finishParticleSize = 20,
    startColorRed = 1, startColorGreen = 0.85, startColorBlue = 0.35, startColorAlpha = 1,
    finishColorRed = 1, finishColorGreen = 0.55, finishColorBlue = 0.15,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/box_award_light.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationStartVariance = 0,
    rotationEnd = 0, finishColorAlpha = 0, startColorVarianceRed = 0, startColorVarianceGreen = 0,
    startColorVarianceBlue = 0, startColorVarianceAlpha = 0, finishColorVarianceRed = 0,
    finishColorVarianceGreen = 0, finishColorVarianceBlue = 0, finishColorVarianceAlpha = 0, minRadius = 0,
    minRadiusVariance = 0, textureImageData = "", configName = "fire", yCoordFlipped = -1,
}
