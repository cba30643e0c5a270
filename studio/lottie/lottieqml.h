#pragma once

class QQmlEngine;

namespace LottieQml {

// Registers "LottieCompat" 1.0 on the engine.
void InitCompat(QQmlEngine* engine);

}  // namespace LottieQml
