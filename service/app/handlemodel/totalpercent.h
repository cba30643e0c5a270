#pragma once

#include <cstdint>

namespace handlemodel {

// The total progress of a family in percent: `total` ids in its percent list
// (at least 1), `index` of them started (the running one included), and the
// running task's own `percent` (0 to 100). In decimal: step = 100 ÷ total
// rounded to 16 places, part = percent ÷ 100 in 32-bit float taken by its
// shortest text, result = step × (index − 1) + step × part; returned as the
// nearest double.
double ComputerTotalPercent(int64_t total, int64_t index, float percent);

}  // namespace handlemodel
