/*
 * Serves the routes that read and write the settings of edit items: cut, crop, speed, audio,
 * subtitles, effects, watermarks, or all at once. A getter copies its part into JSON while holding
 * the edit lock; a setter binds the form, checks the values and looks up the item, then changes it
 * under that lock and stores it. Items are shared records, so the lock guards their fields, and it
 * is released before the storing calls and replies. The many-items routes write nothing until
 * every uuid has been found. A cut is either merged into the item or split into one item per clip,
 * which also changes the project's stored order.
 */
#include <optional>
#include <set>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/paths.h"
#include "service/app/common/thumbnail.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/edit/edit.h"
#include "service/app/controllers/edit/editsettingrules.h"
#include "service/app/services/editservice/edititems.h"
#include "service/app/services/editservice/editproject.h"
#include "service/global/jobstate.h"
#include "service/utils/datetime.h"
#include "service/utils/plainline.h"

namespace controllers::edit {

using editservice::sortedObject;
using global::Json;
using handlemodel::EditInfo;
using ItemPtr = std::shared_ptr<EditInfo>;

namespace {

// An empty list may be written as null; clients get an empty array instead.
template <typename T>
Json listOrEmpty(const std::vector<T>& list)
{
    Json value = global::writeValue(list);
    return value.is_null() ? Json::array() : value;
}

void refuse(routes::Context& context, const Refusal& refusal)
{
    context.reply(refusal.code, refusal.data);
}

// The shared records of every uuid, or the first absent uuid.
std::optional<std::string> findAll(const std::vector<std::string>& uuids, std::vector<ItemPtr>& items)
{
    // On an absent uuid the items found so far stay in the output, so callers must not use it
    // unless the result is nullopt. A uuid given twice puts the same record in twice.
    for (const std::string& uuid : uuids) {
        ItemPtr item = editservice::FindEditItem(uuid);
        if (!item) {
            return uuid;
        }
        items.push_back(item);
    }
    return std::nullopt;
}

// Writes a part into every item under the edit lock, then stores them.
template <typename Change>
void changeAndStore(const std::vector<ItemPtr>& items, Change&& change)
{
    // The lock is taken anew for each item and dropped before the store call, so other threads can
    // see some items changed and others not yet. The change is called once per item and therefore
    // not forwarded as an rvalue. It must also bear running twice on one record, since uuids may
    // repeat.
    for (const ItemPtr& item : items) {
        {
            auto state = global::EditJobs().lock();
            change(*item);
        }
        editservice::UpdateEditingInfoAndMapInfo(item->Uuid, item);
    }
}

// The many-items tail: every uuid must be held (else 2006 with the first
// absent one), then the part is written into each item and stored.
template <typename Change>
void applyToAll(routes::Context& context, const std::vector<std::string>& uuids, Change&& change)
{
    std::vector<ItemPtr> items;
    // Looking up all items first makes an absent uuid refuse the request before any item is
    // touched.
    if (auto absent = findAll(uuids, items)) {
        context.reply(code::InvalidUuid, sortedObject({{"uuid", *absent}}));
        return;
    }
    changeAndStore(items, change);
    context.reply(code::Success);
}

// The GET pattern: 2001 for an empty uuid, 2006 for an absent item, else the
// part's members beside the uuid, read under the edit lock.
template <typename Read>
void getPart(routes::Context& context, Read&& read)
{
    std::string uuid = context.param("uuid");
    if (uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    std::vector<std::pair<std::string, Json>> members{{"uuid", uuid}};
    {
        // The reader must copy what it needs into members, because the reply is built after the
        // lock is gone.
        auto state = global::EditJobs().lock();
        read(*item, members);
    }
    context.reply(code::Success, sortedObject(std::move(members)));
}

// Clips have passed clipRule by the time they get here, so each difference is positive.
// Overlapping clips count their shared stretch twice.
int64_t clipsLength(const std::vector<handlemodel::Cut>& clips)
{
    int64_t sum = 0;
    for (const handlemodel::Cut& clip : clips) {
        sum += clip.End - clip.Begin;
    }
    return sum;
}

// A merged cut; the cut route keeps the plain sum, the whole-settings routes
// divide it by the speed. Caller holds the edit lock.
void setMergedCut(EditInfo& item, const std::vector<handlemodel::Cut>& clips, bool bySpeed)
{
    // Clips 0 to 4000 and 6000 to 10000 give a length of 8000; with bySpeed and a speed of 2 the
    // target duration becomes 4000. The speed is read from the item, so a new speed has to be
    // written before this call.
    item.Configure.CutIsMerge = 1;
    item.Configure.Cut = clips;
    int64_t length = clipsLength(clips);
    item.TargetFile.Duration = bySpeed ? editservice::speedScaledDuration(length, item.Configure.Speed) : length;
    // The size is worked out from the duration, so it must come after it.
    item.TargetFile.Size = editservice::targetSizeOf(item, item.TargetFile.Duration);
}

// One item per clip: the first clip stays with the item, the others become
// new items of the project placed right after it in the stored order.
void withoutMergeForCut(const ItemPtr& item, const std::vector<handlemodel::Cut>& clips)
{
    // No clips means no change at all; the code below relies on clips[0] being there.
    if (clips.empty()) {
        return;
    }
    // Copies the few values the thumbnails need, so that the edit lock is not held while they are
    // made.
    std::string sourcePath;
    int width = 0;
    int height = 0;
    {
        auto state = global::EditJobs().lock();
        sourcePath = item->SourceFile.FileAbsolutePath;
        width = item->MediaInfo.VideoInfo.Width;
        height = item->MediaInfo.VideoInfo.Height;
    }
    std::vector<std::string> thumbnails;
    // One thumbnail per clip in the same order, as both lists are read with the same index below.
    for (const handlemodel::Cut& clip : clips) {
        thumbnails.push_back(
            ::common::GetThumbnailByTime(sourcePath, width, height, clip.End - clip.Begin, clip.Begin));
    }
    // Turns a record into the item of a single clip. It takes no lock itself, so callers hold the
    // edit lock. The speed already in the record scales the duration, and the size follows from
    // that duration. A clip from 2000 to 8000 at speed 2 gets a target duration of 3000.
    auto shapeAsClip = [](EditInfo& info, const handlemodel::Cut& clip, const std::string& thumbnail) {
        info.Status = handlemodel::TaskAdded;
        info.IsClip = 1;
        info.Begin = clip.Begin;
        info.End = clip.End;
        info.Configure.CutIsMerge = 0;
        info.Configure.Cut = {clip};
        info.TargetFile.Thumbnail = thumbnail;
        info.TargetFile.Duration = editservice::speedScaledDuration(clip.End - clip.Begin, info.Configure.Speed);
        info.TargetFile.Size = editservice::targetSizeOf(info, info.TargetFile.Duration);
    };
    std::vector<ItemPtr> added;
    std::string projectId;
    {
        auto state = global::EditJobs().lock();
        // The item takes the first clip before the copies are made from it, so everything a copy
        // is not given anew below comes from the item as it stands now, including settings a
        // whole-settings route has just written.
        shapeAsClip(*item, clips[0], thumbnails[0]);
        projectId = item->ProjectId;
        std::string ext = ::common::GetFileExt(editservice::lowerText(item->TargetFile.FileName));
        // Gathers the lower-cased target names that new items must avoid. Only peers of the same
        // project count, and only those whose source format equals the extension of this item's
        // target name.
        std::vector<std::string> taken;
        for (const std::string& uuid : state->EditList) {
            ItemPtr peer = editservice::FindEditItem(uuid);
            if (peer && peer->ProjectId == projectId && peer->SourceFile.Format == ext) {
                taken.push_back(editservice::lowerText(peer->TargetFile.FileName));
            }
        }
        std::string now = utils::LocalDateTime();
        // Starts at 1 because clip 0 belongs to the item itself; with a single clip no new item is
        // made.
        for (size_t i = 1; i < clips.size(); ++i) {
            auto copy = std::make_shared<EditInfo>(*item);
            // The copy brought along the item's identity and job. It gets its own uuid, and the
            // task id, worker and message are cleared so that it does not point at work belonging
            // to the item.
            copy->Uuid = ::common::GenerateUuid();
            copy->TaskId.clear();
            copy->Worker.reset();
            shapeAsClip(*copy, clips[i], thumbnails[i]);
            copy->TargetFile.FileName = editservice::targetNameAmong(item->TargetFile.FileName, taken);
            // Each name given out joins the list, otherwise the next copy could be offered the
            // same one.
            taken.push_back(editservice::lowerText(copy->TargetFile.FileName));
            copy->Msg.clear();
            copy->Created = now;
            copy->Updated = now;
            // The map entry and the list entry are both made under the edit lock, so code that
            // takes the lock finds the new item in both or in neither.
            global::EditInfoMap().Set(copy->Uuid, copy);
            state->EditList.push_back(copy->Uuid);
            added.push_back(copy);
        }
    }
    editservice::UpdateEditingInfoAndMapInfo(item->Uuid, item);
    std::vector<std::string> clipUuids{item->Uuid};
    for (const ItemPtr& copy : added) {
        // The new item can already be reached by other threads, so it is copied under the lock and
        // the copy is saved without it.
        EditInfo snapshot;
        {
            auto state = global::EditJobs().lock();
            snapshot = *copy;
        }
        editservice::SaveEditingInfo(snapshot);
        clipUuids.push_back(copy->Uuid);
    }
    // Held until the function returns, so that reading, changing and writing the order are one
    // step against others who take the same lock.
    auto orderLock = editservice::LockEditOrder(projectId);
    std::vector<std::string> order = editservice::ReadEditOrder(projectId);
    auto at = std::find(order.begin(), order.end(), item->Uuid);
    // An item that is not in the stored order has no place to put its clips after, so the order is
    // left as it is.
    if (at == order.end()) {
        return;
    }
    // Erasing gives the position of the next entry, and the item's uuid goes back in there as the
    // first of the clips. With the order a, b, c and b split into three, the result is a, b, n1,
    // n2, c.
    at = order.erase(at);
    order.insert(at, clipUuids.begin(), clipUuids.end());
    // By now the items themselves are saved; a failed write of the order is only logged, and the
    // caller is not told.
    if (std::string error = editservice::WriteEditOrder(projectId, order); !error.empty()) {
        utils::PlainLine("err: " + error);
    }
}

// The cut part of the whole-settings routes, once the rest is written.
void applyCut(const ItemPtr& item, uint8_t isMerge, const std::vector<handlemodel::Cut>& clips)
{
    // Takes the edit lock itself in both branches, so it must be called without it. The merged
    // branch changes the record in memory only and leaves storing to the caller. Without merge, an
    // empty list leaves the item's cut as it was.
    if (isMerge == 1) {
        auto state = global::EditJobs().lock();
        setMergedCut(*item, clips, true);
    } else if (!clips.empty()) {
        withoutMergeForCut(item, clips);
    }
}

// Computes from the item's Begin and End and not from the present duration, so repeated calls do
// not add up: a span of 10000 gives 5000 at speed 2, and 10000 again when the speed goes back to
// 1.
void writeSpeed(EditInfo& item, float speed)
{
    item.Configure.Speed = speed;
    item.TargetFile.Duration = editservice::speedScaledDuration(item.End - item.Begin, speed);
}

// A speed form value: the number, or none for text that is no usable speed.
std::optional<float> speedOf(const routes::Context& context)
{
    // A missing key, text that is no number and a number that is no usable speed all end in the
    // same nullopt, which both speed routes answer with the general error code.
    routes::Params all = context.all();
    auto found = all.find("speed");
    float speed = 0;
    if (found == all.end() || !appmiddleware::parseNumber(found->second, speed) || !editservice::validSpeed(speed)) {
        return std::nullopt;
    }
    return speed;
}

}  // namespace

// --- cut, cut-out, speed ---

void GetCutConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        members.push_back({"source_file", sortedObject({{"file_dir", item.SourceFile.FileDir},
                                                        {"file_name", item.SourceFile.FileName},
                                                        {"format", item.SourceFile.Format}})});
        members.push_back({"cut_is_merge", item.Configure.CutIsMerge});
        members.push_back({"cut", listOrEmpty(item.Configure.Cut)});
    });
}

// Writes the cut alone. The clips are checked against the duration of the item's media, so the
// item has to be found first. A merge keeps the plain sum of the clip lengths as target duration;
// anything else splits the item into one per clip.
void SetCutConfig(routes::Context& context)
{
    std::string uuid;
    int64_t isMerge = 0;
    std::vector<handlemodel::Cut> clips;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid).integer("is_merge", isMerge);
    JsonForm json(context);
    json.records("clips", clips);
    if (!binder.ok() || !json.ok() || uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    // The duration is copied under the lock, as the record is shared; the check itself then runs
    // without it.
    int64_t duration = 0;
    {
        auto state = global::EditJobs().lock();
        duration = item->MediaInfo.Duration;
    }
    if (auto refusal = clipRule(clips, duration)) {
        refuse(context, *refusal);
        return;
    }
    if (isMerge == 1) {
        // Only this branch needs changeAndStore, since the split stores the item and its new
        // neighbours itself. A split request without clips changes nothing and still gets the
        // success reply.
        changeAndStore({item}, [&clips](EditInfo& info) { setMergedCut(info, clips, false); });
    } else {
        withoutMergeForCut(item, clips);
    }
    context.reply(code::Success);
}

void GetCutOutConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        members.push_back({"cut_out", global::writeValue(item.Configure.CutOut)});
    });
}

void SetCutOutConfig(routes::Context& context)
{
    std::string uuid;
    handlemodel::CutOut cutOut;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid);
    JsonForm json(context);
    json.record("cut_out", cutOut);
    if (!binder.ok() || !json.ok() || uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    // The crop is judged before the item is looked up, so a bad crop is reported even when the
    // uuid is unknown too. A form without cut_out leaves the default record, and that is what gets
    // judged.
    if (auto refusal = cropRule(cutOut)) {
        refuse(context, *refusal);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    changeAndStore({item}, [&cutOut](EditInfo& info) { info.Configure.CutOut = cutOut; });
    context.reply(code::Success);
}

// Gives one crop to many items. The crop is checked once, up front, as cropRule depends on no
// item.
void SetCutOutConfigAll(routes::Context& context)
{
    std::vector<std::string> uuids;
    handlemodel::CutOut cutOut;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", uuids);
    JsonForm json(context);
    json.record("cut_out", cutOut);
    if (!binder.ok() || !json.ok() || uuids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    if (auto refusal = cropRule(cutOut)) {
        refuse(context, *refusal);
        return;
    }
    applyToAll(context, uuids, [&cutOut](EditInfo& info) { info.Configure.CutOut = cutOut; });
}

void GetSpeedConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        members.push_back({"speed", global::jsonFloat32(item.Configure.Speed)});
    });
}

void SetSpeedConfig(routes::Context& context)
{
    // The posted form goes first, and the query string is used only when the form has no uuid.
    std::string uuid = context.postForm("uuid");
    if (uuid.empty()) {
        uuid = context.queryValue("uuid");
    }
    if (uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    std::optional<float> speed = speedOf(context);
    if (!speed) {
        context.reply(code::Error);
        return;
    }
    changeAndStore({item}, [&speed](EditInfo& info) { writeSpeed(info, *speed); });
    context.reply(code::Success);
}

// The speed is the same for all items, but writeSpeed works out each item's duration from that
// item's own span.
void SetSpeedConfigAll(routes::Context& context)
{
    std::vector<std::string> uuids;
    appmiddleware::FormBinder(context).texts("uuids", uuids);
    if (uuids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    std::optional<float> speed = speedOf(context);
    if (!speed) {
        context.reply(code::Error);
        return;
    }
    applyToAll(context, uuids, [&speed](EditInfo& info) { writeSpeed(info, *speed); });
}

// --- audio, subtitles, effects, watermarks ---

void GetAudioConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        members.push_back({"mixers", listOrEmpty(item.Configure.Audio.Mixers)});
    });
}

void SetAudioConfig(routes::Context& context)
{
    std::string uuid;
    handlemodel::AudioMixerConfig audio;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid);
    JsonForm json(context);
    json.record("audio", audio);
    if (!binder.ok() || !json.ok() || uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    // The empty data object means that a wrong number of mixers is reported by the code alone,
    // where the many-items route adds a message.
    if (auto refusal = mixerRule(audio.Mixers, Json::object())) {
        refuse(context, *refusal);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    // Only the mixers are replaced; the rest of the item's audio settings stays. The
    // whole-settings route replaces the audio record as a whole.
    changeAndStore({item}, [&audio](EditInfo& info) { info.Configure.Audio.Mixers = audio.Mixers; });
    context.reply(code::Success);
}

void SetAudioConfigAll(routes::Context& context)
{
    std::vector<std::string> uuids;
    handlemodel::AudioMixerConfig audio;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", uuids);
    JsonForm json(context);
    json.record("audio", audio);
    if (!binder.ok() || !json.ok()) {
        // The form binder's error goes first; the JSON error is sent only when the plain fields
        // were bound.
        context.reply(code::ParamMissing, sortedObject({{"msg", binder.ok() ? json.error() : binder.error()}}));
        return;
    }
    if (uuids.empty()) {
        context.reply(code::ParamMissing, sortedObject({{"uuids", 0}}));
        return;
    }
    if (auto refusal = mixerRule(audio.Mixers, sortedObject({{"mixers", "< 1 or > 4"}}))) {
        refuse(context, *refusal);
        return;
    }
    applyToAll(context, uuids, [&audio](EditInfo& info) { info.Configure.Audio.Mixers = audio.Mixers; });
}

void GetSubtitlesConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        members.push_back({"subtitle_used", item.Configure.Subtitles.SubtitleUsed});
        members.push_back({"subtitles", listOrEmpty(item.Configure.Subtitles.Subtitles)});
    });
}

// Replaces the item's subtitle list and the one in use. The listed files are checked even when
// none is in use, unlike in subtitleRule, which stops there.
void SetSubtitlesConfig(routes::Context& context)
{
    std::string uuid;
    handlemodel::Subtitles subtitles;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid).text("subtitle_used", subtitles.SubtitleUsed);
    JsonForm json(context);
    json.records("subtitles", subtitles.Subtitles);
    if (!binder.ok() || !json.ok()) {
        context.reply(code::ParamMissing, sortedObject({{"msg", binder.ok() ? json.error() : binder.error()}}));
        return;
    }
    if (uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    const std::string& used = subtitles.SubtitleUsed;
    if (!used.empty() && !pathExists(used)) {
        context.reply(code::FileNotFound, sortedObject({{"subtitle_used", used}}));
        return;
    }
    // Existence comes before the bounds check, so that absent files are all named in one reply;
    // the bounds check stops at the first bad file.
    if (auto refusal = missingSubtitleFiles(subtitles.Subtitles)) {
        refuse(context, *refusal);
        return;
    }
    if (auto refusal = oversizedSubtitleFiles(subtitles.Subtitles)) {
        refuse(context, *refusal);
        return;
    }
    // Last of the checks: the used path exists, but it must also be one of the listed entries.
    // With nothing in use, any list that passed the file checks is accepted.
    if (!used.empty() && !subtitleListed(subtitles)) {
        context.reply(code::ParamMismatch);
        return;
    }
    changeAndStore({item}, [&subtitles](EditInfo& info) { info.Configure.Subtitles = subtitles; });
    context.reply(code::Success);
}

// Gives one subtitle in use to many items. Unlike the single-item route it does not replace their
// lists: each item keeps its own other subtitles, and only the used entry of the request is
// carried over.
void SetSubtitlesConfigAll(routes::Context& context)
{
    std::vector<std::string> uuids;
    handlemodel::Subtitles subtitles;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", uuids).text("subtitle_used", subtitles.SubtitleUsed);
    JsonForm json(context);
    json.records("subtitles", subtitles.Subtitles);
    if (!binder.ok() || !json.ok()) {
        context.reply(code::ParamMissing, sortedObject({{"msg", binder.ok() ? json.error() : binder.error()}}));
        return;
    }
    if (uuids.empty()) {
        context.reply(code::ParamMissing, sortedObject({{"msg", "uuid"}}));
        return;
    }
    const std::string& used = subtitles.SubtitleUsed;
    if (!used.empty() && !pathExists(used)) {
        context.reply(code::FileNotFound, sortedObject({{"msg", "used"}}));
        return;
    }
    if (auto refusal = missingSubtitleFiles(subtitles.Subtitles)) {
        refuse(context, *refusal);
        return;
    }
    if (auto refusal = oversizedSubtitleFiles(subtitles.Subtitles)) {
        refuse(context, *refusal);
        return;
    }
    // The next check would refuse an empty list as well; this one comes first to add a message to
    // the reply.
    if (!used.empty() && subtitles.Subtitles.empty()) {
        context.reply(code::ParamMismatch, sortedObject({{"msg", "files zero"}}));
        return;
    }
    if (!used.empty() && !subtitleListed(subtitles)) {
        context.reply(code::ParamMismatch);
        return;
    }
    // Picks the full record behind the used path, since the items need more than its path. If the
    // path is listed twice, the first entry wins.
    handlemodel::Subtitle inUse;
    for (const handlemodel::Subtitle& subtitle : subtitles.Subtitles) {
        if (subtitle.FilePath == used) {
            inUse = subtitle;
            break;
        }
    }
    applyToAll(context, uuids, [&](EditInfo& info) {
        // Drops the item's own entry for the used path before adding the request's, so the path
        // does not end up listed twice. An item with a and b that is given b ends with a and the
        // new b, and running it again changes nothing.
        std::vector<handlemodel::Subtitle> kept;
        for (const handlemodel::Subtitle& own : info.Configure.Subtitles.Subtitles) {
            if (own.FilePath != used) {
                kept.push_back(own);
            }
        }
        kept.push_back(inUse);
        info.Configure.Subtitles.Subtitles = std::move(kept);
        info.Configure.Subtitles.SubtitleUsed = used;
    });
}

namespace {

// Adds the effect fields to the caller's binder, so the result also covers what was bound before,
// such as the uuid. The keys are the ones GetSpecialEffectConfig sends; the two lists have to be
// kept in step.
bool bindEffect(appmiddleware::FormBinder& binder, handlemodel::SpecialEffect& effect)
{
    binder.integer("brightness", effect.Brightness)
        .integer("contrast", effect.Contrast)
        .integer("saturation", effect.Saturation)
        .integer("white_balance", effect.WhiteBalance)
        .integer("sharpness", effect.Sharpness)
        .integer("noise", effect.Noise)
        .integer("inverse_telecine", effect.InverseTelecine)
        .integer("video_enhancement", effect.VideoEnhancement)
        .integer("filter", effect.Filter);
    return binder.ok();
}

}  // namespace

void GetSpecialEffectConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        // The values go flat beside the uuid and not into an object of their own, in the same
        // shape in which the setters read them.
        const handlemodel::SpecialEffect& effect = item.Configure.SpecialEffect;
        members.insert(members.end(), {{"brightness", effect.Brightness},
                                       {"contrast", effect.Contrast},
                                       {"saturation", effect.Saturation},
                                       {"white_balance", effect.WhiteBalance},
                                       {"sharpness", effect.Sharpness},
                                       {"noise", effect.Noise},
                                       {"inverse_telecine", effect.InverseTelecine},
                                       {"video_enhancement", effect.VideoEnhancement},
                                       {"filter", effect.Filter}});
    });
}

void SetSpecialEffectConfig(routes::Context& context)
{
    std::string uuid;
    handlemodel::SpecialEffect effect;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid);
    if (!bindEffect(binder, effect) || uuid.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    // The whole effect record is replaced, not merged field by field with the item's present
    // values.
    changeAndStore({item}, [&effect](EditInfo& info) { info.Configure.SpecialEffect = effect; });
    context.reply(code::Success);
}

void SetSpecialEffectConfigAll(routes::Context& context)
{
    std::vector<std::string> uuids;
    handlemodel::SpecialEffect effect;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", uuids);
    if (!bindEffect(binder, effect) || uuids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    applyToAll(context, uuids, [&effect](EditInfo& info) { info.Configure.SpecialEffect = effect; });
}

void GetAddWatermarkConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        const handlemodel::AddWatermark& watermark = item.Configure.AddWatermark;
        members.push_back({"watermark_type", watermark.WatermarkType});
        members.push_back({"pictures", listOrEmpty(watermark.Pictures)});
        members.push_back({"texts", listOrEmpty(watermark.Texts)});
    });
}

namespace {

// The type is a plain form field read through the caller's binder, while the marks are JSON texts
// with one value per mark. The result covers both, but the callers do not learn which one failed.
bool bindWatermark(const routes::Context& context, appmiddleware::FormBinder& binder,
                   handlemodel::AddWatermark& watermark)
{
    binder.integer("watermark_type", watermark.WatermarkType);
    JsonForm json(context);
    json.records("pictures", watermark.Pictures).records("texts", watermark.Texts);
    return binder.ok() && json.ok();
}

// The first watermark file that is missing (pictures: anything there; texts:
// a file), as its one path.
std::optional<Refusal> missingWatermarkFile(const handlemodel::AddWatermark& watermark)
{
    if (watermark.WatermarkType == 1) {
        for (const auto& picture : watermark.Pictures) {
            if (!pathExists(picture.FilePath)) {
                return Refusal{code::FileNotFound, sortedObject({{"not_found_files", picture.FilePath}})};
            }
        }
    } else if (watermark.WatermarkType == 2) {
        for (const auto& text : watermark.Texts) {
            if (!isFile(text.FilePath)) {
                return Refusal{code::FileNotFound, sortedObject({{"not_found_files", text.FilePath}})};
            }
        }
    }
    return std::nullopt;
}

// Tests the left and top edges only, so 0, 0 passes. The values are signed numbers from the form,
// and the reply shows both, even if just one is negative.
template <typename Mark>
std::optional<Refusal> outsidePicture(const std::vector<Mark>& marks)
{
    for (const Mark& mark : marks) {
        if (mark.X < 0 || mark.Y < 0) {
            return Refusal{code::ParamMissing, sortedObject({{"x", mark.X}, {"y", mark.Y}})};
        }
    }
    return std::nullopt;
}

}  // namespace

void SetAddWatermarkConfig(routes::Context& context)
{
    std::string uuid;
    handlemodel::AddWatermark watermark;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid);
    if (!bindWatermark(context, binder, watermark) || uuid.empty() || watermark.WatermarkType > 2) {
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    // The list that the type selects must not be empty. This is asked after the lookup, so an
    // unknown uuid is reported first.
    if ((watermark.WatermarkType == 1 && watermark.Pictures.empty()) ||
        (watermark.WatermarkType == 2 && watermark.Texts.empty())) {
        context.reply(code::ParamMissing);
        return;
    }
    // Per mark: its file, then its place.
    if (watermark.WatermarkType == 1) {
        for (const auto& picture : watermark.Pictures) {
            // Wrapping each mark in a record of its own makes failures come out in mark order. If
            // the first mark has a negative x and the second a missing file, the reply is about
            // the first; checking the whole list for files beforehand would report the second.
            handlemodel::AddWatermark one;
            one.WatermarkType = 1;
            one.Pictures = {picture};
            if (auto refusal = missingWatermarkFile(one)) {
                refuse(context, *refusal);
                return;
            }
            if (auto refusal = outsidePicture(one.Pictures)) {
                refuse(context, *refusal);
                return;
            }
        }
    } else if (watermark.WatermarkType == 2) {
        for (const auto& text : watermark.Texts) {
            // Same wrapping as for pictures, so the first faulty text decides the reply.
            handlemodel::AddWatermark one;
            one.WatermarkType = 2;
            one.Texts = {text};
            if (auto refusal = missingWatermarkFile(one)) {
                refuse(context, *refusal);
                return;
            }
            if (auto refusal = outsidePicture(one.Texts)) {
                refuse(context, *refusal);
                return;
            }
        }
    }
    changeAndStore({item}, [&watermark](EditInfo& info) { info.Configure.AddWatermark = watermark; });
    context.reply(code::Success);
}

void SetAddWatermarkConfigAll(routes::Context& context)
{
    std::vector<std::string> uuids;
    handlemodel::AddWatermark watermark;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", uuids);
    if (!bindWatermark(context, binder, watermark) || uuids.empty() || watermark.WatermarkType > 2) {
        context.reply(code::ParamMissing);
        return;
    }
    if (auto refusal = missingWatermarkFile(watermark)) {
        refuse(context, *refusal);
        return;
    }
    // The uuids are looked up only here, after the watermark itself has been judged.
    applyToAll(context, uuids, [&watermark](EditInfo& info) { info.Configure.AddWatermark = watermark; });
}

// --- whole settings ---

void GetAllConfig(routes::Context& context)
{
    getPart(context, [](const EditInfo& item, auto& members) {
        const handlemodel::EditConfigure& configure = item.Configure;
        // The cut is sent as two members of its own; the other parts go out as the whole records
        // that SetAllConfig takes back inside configure.
        members.push_back({"cut_is_merge", configure.CutIsMerge});
        members.push_back({"cut", listOrEmpty(configure.Cut)});
        members.push_back({"cut_out", global::writeValue(configure.CutOut)});
        members.push_back({"audio", global::writeValue(configure.Audio)});
        members.push_back({"subtitles", global::writeValue(configure.Subtitles)});
        members.push_back({"special_effect", global::writeValue(configure.SpecialEffect)});
        members.push_back({"add_watermark", global::writeValue(configure.AddWatermark)});
        members.push_back({"speed", global::jsonFloat32(configure.Speed)});
    });
}

// Replaces all settings of one item. Everything is checked before the first write, so a refused
// request leaves the item as it was.
void SetAllConfig(routes::Context& context)
{
    std::string uuid;
    handlemodel::EditConfigure configure;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid);
    JsonForm json(context);
    json.record("configure", configure);
    if (!binder.ok() || !json.ok()) {
        utils::PlainLine(binder.ok() ? json.error() : binder.error());
        context.reply(code::ParamMissing);
        return;
    }
    ItemPtr item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    int64_t duration = 0;
    {
        auto state = global::EditJobs().lock();
        duration = item->MediaInfo.Duration;
    }
    if (auto refusal = valid(configure, duration)) {
        refuse(context, *refusal);
        return;
    }
    // clipRule lets an empty list pass, so a merge with nothing to merge has to be refused
    // separately.
    if (configure.CutIsMerge == 1 && configure.Cut.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    {
        auto state = global::EditJobs().lock();
        handlemodel::EditConfigure& own = item->Configure;
        // The cut is reset here and written again by applyCut. If the request asks for no merge
        // and has no clips, this reset is what remains, and the item ends without a cut.
        own.CutIsMerge = 0;
        own.Cut.clear();
        own.CutOut = configure.CutOut;
        own.Audio = configure.Audio;
        own.Subtitles = configure.Subtitles;
        own.SpecialEffect = configure.SpecialEffect;
        own.AddWatermark = configure.AddWatermark;
        // Goes back to its defaults, whatever the request holds for it.
        own.RemoveWatermark = handlemodel::RemoveWatermark();
        own.Speed = configure.Speed;
    }
    // Must follow the writes above: the target duration is scaled by the item's new speed, and
    // items made by a split are copies that take over the new settings. The edit lock has been
    // released by now, as applyCut takes it again.
    applyCut(item, configure.CutIsMerge, configure.Cut);
    // A merged cut exists only in memory until this call, and so do the other settings when there
    // is nothing to cut.
    editservice::UpdateEditingInfoAndMapInfo(uuid, item);
    context.reply(code::Success);
}

namespace {

// Says which parts of an entry count. Only flagged parts are checked and written; all flags start
// as false, so a part that is not mentioned leaves the item alone.
struct UseModule {
    bool UseAddWatermark = false;
    bool UseAudio = false;
    bool UseCut = false;
    bool UseCutOut = false;
    bool UseSpecialEffect = false;
    bool UseSpeed = false;
    bool UseSubtitles = false;

    // Ties each JSON key to its member by reference, so that the visitor can fill it.
    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("use_add_watermark", UseAddWatermark);
        visit("use_audio", UseAudio);
        visit("use_cut", UseCut);
        visit("use_cut_out", UseCutOut);
        visit("use_special_effect", UseSpecialEffect);
        visit("use_speed", UseSpeed);
        visit("use_subtitles", UseSubtitles);
    }
};

// One entry of the batch: the item, the parts to use and the values for them.
struct MultipleConfig {
    std::string Uuid;
    UseModule Use;
    handlemodel::EditConfigure Configure;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("uuid", Uuid);
        visit("use_module", Use);
        visit("configure", Configure);
    }
};

// Applies the rules of valid in the same order, but only to flagged parts, so bad values in an
// unused part do no harm. The special effect has no rule here. The merge without clips is refused
// first, ahead of the clip check.
std::optional<Refusal> validMultipleConfigParame(const MultipleConfig& entry, int64_t duration)
{
    const handlemodel::EditConfigure& configure = entry.Configure;
    if (entry.Use.UseCut) {
        if (configure.CutIsMerge == 1 && configure.Cut.empty()) {
            return Refusal{code::ParamMissing, Json::object()};
        }
        if (auto refusal = clipRule(configure.Cut, duration)) {
            return refusal;
        }
    }
    if (entry.Use.UseCutOut) {
        if (auto refusal = cropRule(configure.CutOut)) {
            return refusal;
        }
    }
    if (entry.Use.UseAudio) {
        // When the number of mixers is wrong, the reply shows the mixers themselves and not a
        // count.
        if (auto refusal =
                mixerRule(configure.Audio.Mixers, sortedObject({{"mixers_number", global::writeValue(configure.Audio.Mixers)}}))) {
            return refusal;
        }
    }
    if (entry.Use.UseSubtitles) {
        if (auto refusal = subtitleRule(configure.Subtitles)) {
            return refusal;
        }
    }
    if (entry.Use.UseAddWatermark) {
        if (auto refusal = watermarkRule(configure.AddWatermark)) {
            return refusal;
        }
    }
    if (entry.Use.UseSpeed) {
        if (auto refusal = speedRule(configure.Speed)) {
            return refusal;
        }
    }
    return std::nullopt;
}

}  // namespace

// Handles the entries one after another and independently. A bad entry is noted and skipped, while
// the good ones before and after it are still written. Only a form or JSON text that cannot be
// read refuses the whole request.
void SetMultipleConfig(routes::Context& context)
{
    std::vector<MultipleConfig> entries;
    JsonForm json(context);
    json.records("multiple_config", entries);
    if (!json.ok() || !context.formValid()) {
        context.reply(code::ParamMissing);
        return;
    }
    Json errors = Json::array();
    // The msg is a plain text for an unknown uuid and the refusal's data object for a failed
    // check, so readers must expect both.
    auto addError = [&errors](const std::string& uuid, int errorCode, Json msg) {
        Json info = Json::object();
        info["uuid"] = uuid;
        info["error_code"] = errorCode;
        info["msg"] = std::move(msg);
        errors.push_back(std::move(info));
    };
    for (const MultipleConfig& entry : entries) {
        // Looked up in turn and not all beforehand, so an unknown uuid costs just its own entry,
        // unlike in applyToAll.
        ItemPtr item = editservice::FindEditItem(entry.Uuid);
        if (!item) {
            addError(entry.Uuid, code::InvalidUuid, "Invalid uuid");
            continue;
        }
        int64_t duration = 0;
        {
            auto state = global::EditJobs().lock();
            duration = item->MediaInfo.Duration;
        }
        if (auto refusal = validMultipleConfigParame(entry, duration)) {
            addError(entry.Uuid, refusal->code, refusal->data);
            continue;
        }
        const handlemodel::EditConfigure& configure = entry.Configure;
        {
            // All flagged parts of an entry except the cut are written under one lock, so others
            // who take the lock do not see half of them. Unflagged parts keep their present
            // values.
            auto state = global::EditJobs().lock();
            handlemodel::EditConfigure& own = item->Configure;
            if (entry.Use.UseAddWatermark) {
                own.AddWatermark = configure.AddWatermark;
            }
            if (entry.Use.UseAudio) {
                own.Audio.Mixers = configure.Audio.Mixers;
            }
            if (entry.Use.UseCutOut) {
                own.CutOut = configure.CutOut;
            }
            if (entry.Use.UseSpecialEffect) {
                own.SpecialEffect = configure.SpecialEffect;
            }
            if (entry.Use.UseSpeed) {
                own.Speed = configure.Speed;
            }
            if (entry.Use.UseSubtitles) {
                own.Subtitles = configure.Subtitles;
            }
        }
        // Comes after the block above for two reasons: the lock must be free, and a speed from the
        // same entry has to be in place before the cut's duration is scaled by it.
        if (entry.Use.UseCut) {
            applyCut(item, configure.CutIsMerge, configure.Cut);
        }
        // Stores per entry, so if a later entry names the same item, it builds on what this one
        // wrote.
        editservice::UpdateEditingInfoAndMapInfo(entry.Uuid, item);
    }
    // An empty batch counts as a success. Otherwise a single bad entry is enough for the error
    // reply, which lists only the failed entries; those not listed have been applied.
    if (errors.empty()) {
        context.reply(code::Success);
        return;
    }
    context.reply(code::ConfigError, sortedObject({{"error_infos", errors}}));
}

}  // namespace controllers::edit
