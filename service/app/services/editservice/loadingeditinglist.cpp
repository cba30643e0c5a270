/*
 * Brings the stored edit jobs back into memory when the daemon starts. The text of each row is
 * parsed into a new record, converted if it has the older layout, and given a failed status if it
 * was left unfinished. The uuid then joins the display list and the record the task map. A row
 * whose text can't be read is logged and still listed, so it doesn't hold up the rest.
 */
#include "service/app/services/editservice/loadingeditinglist.h"

#include <memory>

#include "service/app/services/editservice/editproject.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"
#include "service/utils/plainline.h"

namespace editservice {

namespace {

// A missing key or a value that isn't a number gives 0. A float is read as a double and cut toward
// zero, so 80.9 becomes 80.
int64_t integerAt(const global::Json& object, const char* key)
{
    auto found = object.find(key);
    if (found == object.end() || !found->is_number()) {
        return 0;
    }
    return found->is_number_float() ? static_cast<int64_t>(found->get<double>()) : found->get<int64_t>();
}

double numberAt(const global::Json& object, const char* key)
{
    auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

// Returns a reference into `object`, or to a shared empty object when the key is missing or holds
// another type. Lookups can thus be chained without checks, but the result must not outlive the
// JSON it came from.
const global::Json& objectAt(const global::Json& object, const char* key)
{
    static const global::Json empty = global::Json::object();
    if (!object.is_object()) {
        return empty;
    }
    auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

}  // namespace

bool isOlderEditLayout(const global::Json& stored)
{
    const global::Json& audio = objectAt(objectAt(stored, "configure"), "audio");
    return audio.contains("volume");
}

void convertOlderEditLayout(const global::Json& stored, handlemodel::EditInfo& info)
{
    const global::Json& configure = objectAt(stored, "configure");
    const global::Json& audio = objectAt(configure, "audio");
    const global::Json& cutOut = objectAt(configure, "cut_out");

    handlemodel::AudioConfig mixer;
    mixer.Volume = integerAt(audio, "volume");
    mixer.EliminateBackgroundNoise = static_cast<uint8_t>(integerAt(audio, "eliminate_background_noise"));
    mixer.FadeIn = static_cast<uint8_t>(integerAt(audio, "fade_in"));
    mixer.FadeOut = static_cast<uint8_t>(integerAt(audio, "fade_out"));
    mixer.AudioMoveTime = numberAt(audio, "audio_move_time");
    mixer.OriginalTrack = 1;
    info.Configure.Audio.Mixers = {mixer};

    handlemodel::CropSrc& src = info.Configure.CutOut.CropSrc;
    src.Rotate = integerAt(cutOut, "rotate");
    src.Reversal = static_cast<uint8_t>(integerAt(cutOut, "reversal"));
    src.Width = integerAt(cutOut, "width");
    src.Height = integerAt(cutOut, "height");
    src.AspectRatio = 1;
    src.X = numberAt(cutOut, "x");
    src.Y = numberAt(cutOut, "y");

    handlemodel::CropDst& dst = info.Configure.CutOut.CropDst;
    // Clears what readValue left here. BgW and BgH take the crop's size, as do Width and Height: a
    // 640 by 360 crop gives 640 by 360 for both pairs.
    dst = handlemodel::CropDst();
    dst.ScalingMode = 1;
    dst.OutputFrameType = 6;
    dst.BgW = src.Width;
    dst.BgH = src.Height;
    dst.BgType = 1;
    dst.BgColor = "#000000";
    dst.Width = src.Width;
    dst.Height = src.Height;
}

void LoadingEdtingList()
{
    for (const model::EditingList& row : GetEditingInfoList("")) {
        auto info = std::make_shared<handlemodel::EditInfo>();
        global::Json stored;
        try {
            stored = global::Json::parse(row.Configure);
            // Members read before a bad one keep their values.
            global::readValue(stored, *info);
        } catch (const nlohmann::json::exception& failure) {
            utils::PlainLine(std::string("loading err: ") + failure.what());
        }
        // After a failed parse `stored` is still null, which doesn't count as the older layout, so
        // the row is not rewritten.
        if (isOlderEditLayout(stored)) {
            convertOlderEditLayout(stored, *info);
            // Written back before the status change below, so the row keeps the status it was
            // stored with.
            UpdateEditingInfo(info->Uuid, *info);
        }
        // Nothing runs at start: an export the last daemon had under way
        // ended with it, unfinished.
        if (info->Status == handlemodel::TaskQueued || info->Status == handlemodel::TaskRunning ||
            info->Status == handlemodel::TaskPaused) {
            info->Status = handlemodel::TaskFailed;
        }
        {
            auto state = global::EditJobs().lock();
            state->EditList.push_back(row.Uuid);
        }
        global::EditInfoMap().Set(row.Uuid, info);
    }
}

}  // namespace editservice
