#include "service/app/services/editservice/loadingeditinglist.h"

namespace editservice {

void LoadingEdtingList() {}

}  // namespace editservice
