-- Power that bursts from a skill.
return {
    emitterType = 0, maxParticles = 43, duration = -1, particleLifespan = 0.31,
    angleVariance = 180, speed = 260, speedVariance = 70,
    tangentialAcceleration = 500,
    startParticleSize = 36, startParticleSizeVariance = 12, finishParticleSize = 8,
    startColorRed = 0.45, startColorGreen = 0.8, startColorBlue = 1, startColorAlpha = 1,
    finishColorRed = 0.2, finishColorGreen = 0.4, finishColorBlue = 1, finishColorAlpha = 0.1,
    blendFuncSource = 770, blendFuncDestination = 1, textureFileName = "assets/particle/skill_use_effect.png",
}
