#pragma once

#include <memory>
#include <string>

#include "service/app/common/failurereason.h"
#include "service/app/handlemodel/gifinfo.h"

// GIF jobs on the one GIF engine job of the process. The engine makes one
// GIF at a time, so a task that arrives while another runs waits in a FIFO
// and is set up when the running one ends.
namespace gifservice {

// What became of one GIF request.
struct GifEnd {
    enum class Kind { Ended, Cancelled, Lost } kind = Kind::Lost;
    int status = 0;   // 4 finished, 5 failed
    std::string dst;  // the output path
    common::FailureCause cause;  // of a failed one
};

// Stores the record in its map, hands it to the compression worker and waits
// for the end of this task. The record's Uuid and Status are set here.
GifEnd RunPicture(const std::shared_ptr<handlemodel::GifPictureInfo>& record);
GifEnd RunVideo(const std::shared_ptr<handlemodel::GifVideoInfo>& record);

// Cancels the task of the uuid; false when its map has no such task. Only
// the task's own engine job is stopped; a task not started yet never starts.
bool CancelPicture(const std::string& uuid);
bool CancelVideo(const std::string& uuid);

// Worker side: a record handed over, and the set-up of the next waiting task
// once the GIF engine job is free.
void AcceptPicture(const std::shared_ptr<handlemodel::GifPictureInfo>& record);
void AcceptVideo(const std::shared_ptr<handlemodel::GifVideoInfo>& record);
void PumpGifs();

// Stops the running GIF job and waits (bounded) for its end (shutdown).
void StopGif();

// The output file name of a task: the stem of the first file, "_", the local
// time as 14 digits, ".gif".
std::string GifFileName(const std::string& firstFile, const std::string& localTime14);

// Makes the GIF state before the loops that use it.
void TouchGifState();

}  // namespace gifservice
