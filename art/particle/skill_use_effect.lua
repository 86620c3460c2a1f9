-- Power that bursts from a skill.
return {
    emitterType = 0, maxParticles = 43, duration = -1, particleLifespan = 0.31, particleLifespanVariance = 0,
    angleVariance = 180, speed = 260, speedVariance = 70,
    tangentialAcceleration = 500,
    startParticleSize = 36, startParticleSizeVariance = 12, finishParticleSize = 8,
    startColorRed = 0.45, startColorGreen = 0.8, startColorBlue = 1, startColorAlpha = 1,
    finishColorRed = 0.2, finishColorGreen = 0.4, finishColorBlue = 1, finishColorAlpha = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/skill_use_effect.png",
    -- The rest of the emitter's form, at rest in this effect.
    sourcePositionVariancex = 0, sourcePositionVariancey = 0, angle = 0, gravityx = 0, gravityy = 0,
    radialAcceleration = 0, radialAccelVariance = 0, tangentialAccelVariance = 0, maxRadius = 0,
    maxRadiusVariance = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0, finishParticleSizeVariance = 0,
    rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0,
    startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0, startColorVarianceAlpha = 0,
    finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
    finishColorVarianceAlpha = 0, minRadius = 0, minRadiusVariance = 0, textureImageData = "", configName = "fire",
    yCoordFlipped = -1,
}
