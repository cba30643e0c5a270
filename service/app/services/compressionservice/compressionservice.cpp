#include "service/app/services/compressionservice/compressionservice.h"

namespace compressionservice {

void Start() {}

}  // namespace compressionservice
