#include "studio/toou2d/toou2d.h"

namespace Toou2D {

void create(QQmlEngine*)
{
}

}  // namespace Toou2D
