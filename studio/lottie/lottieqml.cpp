#include "studio/lottie/lottieqml.h"

namespace LottieQml {

void InitCompat(QQmlEngine*)
{
}

}  // namespace LottieQml
