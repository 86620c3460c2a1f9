-- A stronghold in flames.
return {
    emitterType = 0, maxParticles = 72, duration = -1, particleLifespan = 0.31, particleLifespanVariance = 0,
    sourcePositionVariancex = 55, sourcePositionVariancey = 12,
    angle = -90, angleVariance = 12, speed = 220, speedVariance = 90, gravityy = -200,
    rotationStartVariance = 15, rotationEndVariance = 30,
    startParticleSize = 80, startParticleSizeVariance = 20, finishParticleSize = 30,
    startColorRed = 1, startColorGreen = 0.45, startColorBlue = 0.1, startColorAlpha = 0.7,
    finishColorRed = 1, finishColorGreen = 0.15, finishColorBlue = 0.02, finishColorAlpha = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/dungeon_fire.png",
    -- The rest of the emitter's form, at rest in this effect.
    gravityx = 0, radialAcceleration = 0, radialAccelVariance = 0, tangentialAcceleration = 0,
    tangentialAccelVariance = 0, maxRadius = 0, maxRadiusVariance = 0, rotatePerSecond = 0,
    rotatePerSecondVariance = 0, finishParticleSizeVariance = 0, rotationStart = 0, rotationEnd = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
