#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitGifRouter(Router& router)
{
    router.Post("/gif/picture", Waiting);  // GifCreateByPicture
    router.Post("/gif/picture_cancel", Waiting);  // PictureCancel
    router.Post("/gif/video", Waiting);  // GifCreateByVideo
    router.Post("/gif/video_cancel", Waiting);  // VideoCancel
}

}  // namespace routes
