#pragma once

#include "service/global/request.h"

// Animated GIFs from up to 30 pictures or from a clip of one video.
namespace controllers::gif {

void GifCreateByPicture(routes::Context& context);
void GifCreateByVideo(routes::Context& context);
void PictureCancel(routes::Context& context);
void VideoCancel(routes::Context& context);

}  // namespace controllers::gif
