#pragma once

class QQmlEngine;

namespace Toou2D {

// Registers the kit's types under "Toou2D" 1.0 (T2DWorld, TThemeBinder) and
// gives the engine its theme manager. Call before loading QML that imports
// the kit.
void create(QQmlEngine* engine);

}  // namespace Toou2D
