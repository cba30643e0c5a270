#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/app/handlemodel/taskstatus.h"
#include "service/ortam_sdk/multimedia/sdkmng.h"

// GIF jobs, bound from the forms of the GIF routes; never written as JSON.
namespace handlemodel {

// A GIF made from pictures, keyed by Uuid in GifPictureMap.
struct GifPictureInfo {
    uint8_t Status = 0;
    ortam_sdk::GifConfig GifConfig;
    std::vector<std::string> Files;  // form key "files", repeated
    std::string SavePath;            // "save_path"
    std::string Uuid;                // "uuid"
    float Duration = 0;              // "duration", seconds per picture
    int64_t Width = 0;               // "width"
    int64_t Height = 0;              // "height"
    int64_t HasPictureMark = 0;      // "has_picture_mark"
    std::string PictureFullPath;     // "picture_full_path"
    int64_t X = 0;                   // "x"
    int64_t Y = 0;                   // "y"
};

// A GIF made from a clip of one video, keyed by Uuid in GifVideoMap.
struct GifVideoInfo {
    uint8_t Status = 0;
    ortam_sdk::GifConfig GifConfig;
    std::vector<std::string> Files;  // "files": the source video
    std::string SavePath;            // "save_path"
    std::string Uuid;                // "uuid"
    float Fps = 0;                   // "fps"
    int64_t Width = 0;               // "width"
    int64_t Height = 0;              // "height"
    int64_t Begin = 0;               // "begin", ms
    int64_t End = 0;                 // "end", ms
    int64_t HasPictureMark = 0;      // "has_picture_mark"
    std::string PictureFullPath;     // "picture_full_path"
    int64_t X = 0;                   // "x"
    int64_t Y = 0;                   // "y"
};

}  // namespace handlemodel
