#pragma once

class QQmlEngine;

namespace LottieQml {

// Registers "LottieCompat" 1.0 (LottieAnimation) on the engine, adds the
// kit's import path and sets the context property lottieQmlDebug (true when
// the environment variable LOTTIE_QML_DEBUG is set: the items log what they
// load).
void InitCompat(QQmlEngine* engine);

}  // namespace LottieQml
