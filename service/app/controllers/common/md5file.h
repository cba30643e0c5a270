#pragma once

#include "service/global/request.h"

namespace controllers::common {

// POST /md5file: the MD5 of the file named by the form key "file".
void Md5File(routes::Context& context);

}  // namespace controllers::common
