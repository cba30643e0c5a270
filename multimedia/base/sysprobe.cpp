/*
 * Gives fixed answers: no system call, and both arguments stay untouched.
 */
#include "multimedia/base/sysprobe.h"

namespace multimedia {

bool isSys32Bit()
{
    return false;
}

void getSysType(int&, int&)
{
}

}  // namespace multimedia
