/*
 * Takes the requests that make a GIF from pictures or from a video clip, and those that cancel
 * one. A create handler binds the form into a shared record and passes it to create with the check
 * and the run function of its kind. After a clean binding, the rest happens in a callback given to
 * answerAndRun: validate the record, run the job, print the outcome as an event under the route's
 * name. Failed checks and job results are therefore reported by printEvent and not through the
 * request context, which the callbacks do not capture.
 */
#include "service/app/controllers/gif/gif.h"

#include <algorithm>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/controllers/compression/request.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/gifservice/gifservice.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::gif {

namespace {

using compressionservice::printEvent;
using handlemodel::GifPictureInfo;
using handlemodel::GifVideoInfo;

// The limit is inclusive: 30 pictures pass and 31 give FileLimitExceeded.
constexpr size_t kMaxPictures = 30;
// Both bounds are inclusive and apply to picture GIFs; validateVideo asks only for sides above 0.
constexpr int64_t kMinPictureSide = 10;
constexpr int64_t kMaxPictureSide = 4096;

// Entries need the dot and lower case, because validate lowers a file's extension before it
// searches the list. "A.PNG" is thus accepted.
const std::vector<std::string>& pictureFormat()
{
    static const std::vector<std::string> formats = {".png", ".jpg", ".jpeg", ".bmp"};
    return formats;
}

const std::vector<std::string>& videoFormat()
{
    // The GIF maker's file dialog offers these: a video it lets through is
    // never refused here.
    static const std::vector<std::string> formats = {".mp4", ".mkv", ".mov", ".avi", ".wmv", ".mpg",
                                                     ".mpeg", ".3gp", ".3g2", ".asf", ".vob"};
    return formats;
}

// The checks both kinds share, around the kind's own ones: 0 or the code of
// the first failure.
template <typename Record>
int validate(const Record& record, bool ownValuesOk, size_t maxFiles, const std::vector<std::string>& formats)
{
    // The order of the checks decides which code the caller sees when several things are wrong:
    // parameters first, then the file count, the files one by one, and the save path's form last.
    if (record.Files.empty() || record.SavePath.empty() || !utils::IsDir(record.SavePath)) {
        return code::ParamMismatch;
    }
    if (!ownValuesOk || record.Width <= 0 || record.Height <= 0) {
        return code::ParamMismatch;
    }
    // The mark's path is looked at only when the flag is exactly 1, so a leftover path without a
    // mark does no harm.
    if (record.HasPictureMark == 1 && !utils::IsRegularFile(record.PictureFullPath)) {
        return code::ParamMismatch;
    }
    if (record.Files.size() > maxFiles) {
        return code::FileLimitExceeded;
    }
    // The first bad file ends the loop. Its extension is tested before the file itself, so a
    // missing "a.txt" gives UnreachableFormat and a missing "a.png" gives FileNotFound.
    for (const std::string& file : record.Files) {
        const std::string ext = utils::AsciiLower(utils::slashpath::Ext(file));
        if (std::find(formats.begin(), formats.end(), ext) == formats.end()) {
            return code::UnreachableFormat;
        }
        // A FIFO or a device may never deliver data and would hold the GIF
        // queue for good.
        if (!utils::IsRegularFile(file)) {
            return code::FileNotFound;
        }
    }
    // A relative path that names a directory passes the first check and is turned away here.
    if (!utils::slashpath::IsAbs(record.SavePath) || !utils::PathExists(record.SavePath).exists) {
        return code::FileDirNotFound;
    }
    return code::Success;
}

// The side range is tested only after the shared checks succeed, so their code wins. A width of 0
// gives ParamMismatch from validate, while a width of 9 gives ParamMissing from here.
int validatePicture(const GifPictureInfo& record)
{
    int result = validate(record, record.Duration != 0, kMaxPictures, pictureFormat());
    const auto outside = [](int64_t side) { return side < kMinPictureSide || side > kMaxPictureSide; };
    if (result == code::Success && (outside(record.Width) || outside(record.Height))) {
        return code::ParamMissing;
    }
    return result;
}

// Takes exactly one file and a clip that is not empty: begin 0 with end 0 is refused, begin 0 with
// end 1 passes.
int validateVideo(const GifVideoInfo& record)
{
    return validate(record, record.Fps > 0 && record.Begin >= 0 && record.Begin < record.End, 1, videoFormat());
}

// Binds the fields both kinds share.
template <typename Record>
appmiddleware::FormBinder& bindCommon(appmiddleware::FormBinder& binder, Record& record)
{
    // Hands back the binder so that each handler can chain the fields of its own kind. Binding
    // errors are not looked at until create calls ok().
    return binder.texts("files", record.Files)
        .text("save_path", record.SavePath)
        .integer("width", record.Width)
        .integer("height", record.Height)
        .integer("has_picture_mark", record.HasPictureMark)
        .text("picture_full_path", record.PictureFullPath)
        .integer("x", record.X)
        .integer("y", record.Y);
}

// Both kinds share this flow; check returns a code and run blocks the callback until it has an end
// to report.
template <typename Record>
void create(routes::Context& context, const char* route, appmiddleware::FormBinder& binder,
            const std::shared_ptr<Record>& record, int (*check)(const Record&),
            gifservice::GifEnd (*run)(const std::shared_ptr<Record>&))
{
    // A record that did not bind fully must not reach check or run, so the request ends here with
    // an event and an empty answer.
    if (!binder.ok()) {
        utils::PlainLine("err = " + binder.error());
        printEvent(route, code::ParamMissing);
        context.empty();
        return;
    }
    // The captures are copies, and the shared pointer keeps the record alive for the callback
    // whatever becomes of the handler's locals.
    controllers::compression::answerAndRun(context, [route, record, check, run] {
        if (int failure = check(*record); failure != code::Success) {
            // A picture gone or unreadable is named, as a failed job's is.
            nlohmann::ordered_json data = nlohmann::ordered_json::object();
            if (failure == code::FileNotFound) {
                common::AddFailureCause(data, common::DiagnoseJobFailure(record->Files, std::string()));
            }
            printEvent(route, failure, data);
            return;
        }
        gifservice::GifEnd end = run(record);
        // Nothing is printed for a cancelled job under this route; the cancel request prints its
        // own event.
        if (end.kind == gifservice::GifEnd::Kind::Cancelled) {
            return;
        }
        if (end.kind == gifservice::GifEnd::Kind::Lost) {
            printEvent(route, code::Error);
            return;
        }
        // The code Success says that the job came to an end, not how: the status and the cause
        // added below tell that.
        nlohmann::ordered_json data = {{"fileName", utils::slashpath::Base(end.dst)},
                                       {"filePath", end.dst},
                                       {"status", end.status},
                                       {"uuid", record->Uuid}};
        common::AddFailureCause(data, end.cause);
        printEvent(route, code::Success, data);
    });
}

void cancel(routes::Context& context, const char* route, bool (*cancelTask)(const std::string&))
{
    // Read before the callback is built, because the callback has no access to the context.
    std::string uuid = context.postForm("uuid");
    controllers::compression::answerAndRun(context, [route, uuid, cancelTask] {
        if (uuid.empty()) {
            printEvent(route, code::ParamMismatch);
        } else if (!cancelTask(uuid)) {
            // A false from cancelTask is reported as an unknown task.
            printEvent(route, code::InfoNotExist);
        } else {
            printEvent(route, code::Success);
        }
    });
}

}  // namespace

void GifCreateByPicture(routes::Context& context)
{
    auto record = std::make_shared<GifPictureInfo>();
    appmiddleware::FormBinder binder(context);
    // Duration belongs to the picture kind alone; validatePicture refuses 0.
    bindCommon(binder, *record).number("duration", record->Duration);
    create<GifPictureInfo>(context, "gif_picture", binder, record, validatePicture, gifservice::RunPicture);
}

void GifCreateByVideo(routes::Context& context)
{
    auto record = std::make_shared<GifVideoInfo>();
    appmiddleware::FormBinder binder(context);
    // The frame rate and the clip's two ends belong to the video kind alone and are checked
    // together in validateVideo.
    bindCommon(binder, *record).number("fps", record->Fps).integer("begin", record->Begin).integer("end", record->End);
    create<GifVideoInfo>(context, "gif_video", binder, record, validateVideo, gifservice::RunVideo);
}

void PictureCancel(routes::Context& context)
{
    cancel(context, "picture_cancel", gifservice::CancelPicture);
}

void VideoCancel(routes::Context& context)
{
    cancel(context, "video_cancel", gifservice::CancelVideo);
}

}  // namespace controllers::gif
