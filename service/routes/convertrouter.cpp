/*
 * Ties the convert URLs to the functions that serve them, from adding files through the run and
 * its control to finished items and merging. The namespace alias shortens the handler names while
 * keeping them qualified, so convert::Pause cannot be confused with the handlers of other groups.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/convert/converted.h"
#include "service/app/controllers/convert/convertlisting.h"
#include "service/app/controllers/convert/convertrun.h"

namespace routes {

namespace convert = controllers::convert;

void InitConvertRouter(Router& router)
{
    router.Post("/convert/add_files", convert::AddFiles);
    router.Get("/convert/cancel_add_files", convert::CancelAddFiles);
    router.Post("/convert/listing/delete", convert::ListingDelete);
    router.Post("/convert/listing", convert::Listing);
    router.Post("/convert/listing/rename", convert::ListingRename);
    router.Post("/convert/convert", convert::Convert);
    router.Post("/convert/listed", convert::Listed);
    router.Post("/convert/pause", convert::Pause);
    router.Post("/convert/restore", convert::Restore);
    router.Post("/convert/cancel_signal", convert::CancelSignal);
    router.Get("/convert/cancel_all", convert::CancelAll);
    // The converted paths lead to the Listed functions and the listing paths to the Listing ones.
    // Both kinds fit the same Post call, so the compiler would not notice a swap.
    router.Post("/convert/converted/delete", convert::ListedDelete);
    router.Post("/convert/converted/rename", convert::ListedRename);
    router.Post("/convert/set_speed_gpu", convert::SetSpeedAndGpu);
    // The segment after the colon varies by request. Finished items are addressed by id, those
    // still converting by uuid.
    router.Get("/convert/converted/media_info/:id", convert::ConvertedMediainfo);
    router.Get("/convert/converting/media_info/:uuid", convert::ConvertingMediainfo);
    router.Post("/convert/change_convert_setting", convert::ChangeConvertSetting);
    router.Post("/convert/merge", convert::Merge);
    router.Get("/convert/merge/cancel", convert::MergeCancel);
}

}  // namespace routes
