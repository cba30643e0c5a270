#pragma once

class QQmlEngine;

namespace Toou2D {

// Registers the kit's types under "Toou2D" 1.0 on the engine.
void create(QQmlEngine* engine);

}  // namespace Toou2D
