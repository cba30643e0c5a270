/*
 * Counts earlier tasks as full steps and adds the running one's share: total 4, index 2, percent
 * 50 gives 25 + 12.5 = 37.5.
 */
#include "service/app/handlemodel/totalpercent.h"

#include "service/utils/decimal.h"

namespace handlemodel {

double ComputerTotalPercent(int64_t total, int64_t index, float percent)
{
    using utils::Decimal;
    const Decimal step = Decimal(100) / Decimal(total);
    const Decimal part = Decimal::fromFloat32(percent / 100.0f);
    return (step * Decimal(index - 1) + step * part).toDouble();
}

}  // namespace handlemodel
