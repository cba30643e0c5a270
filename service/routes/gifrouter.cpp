/*
 * Ties the two GIF jobs and their cancels to fixed POST paths.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/gif/gif.h"

namespace routes {

// Call before serving starts: requests read the route table without a lock.
void InitGifRouter(Router& router)
{
    using namespace controllers::gif;
    router.Post("/gif/picture", GifCreateByPicture);
    router.Post("/gif/picture_cancel", PictureCancel);
    router.Post("/gif/video", GifCreateByVideo);
    router.Post("/gif/video_cancel", VideoCancel);
}

}  // namespace routes
