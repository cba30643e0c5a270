#pragma once

#include <string>

namespace common {

// The extension of the last path element in lower case without its dot(s);
// "" when that element has no dot.
std::string GetFileExt(const std::string& path);

// A new target name for a job that has not run yet: `name` itself, or, when
// it has no extension, `name` followed by the extension of `current` (the
// target's name so far), since the output's container follows the extension.
std::string KeepTargetExtension(const std::string& name, const std::string& current);

struct DbDirStatus {
    std::string folder;
    std::string error;  // empty when the folder exists
};

// Whether the folder that holds the database file exists. The daemon never
// creates it: the GUI puts a seeded database there first.
DbDirStatus GetSqliteDbDir(const std::string& dbPath);

// Where thumbnails are written, with a trailing slash; never created here.
std::string ThumbnailDir();

// The AI temporary folders; the AI handlers create them, shutdown removes them.
std::string GetSpleeterLocalTempDirectorPath();
std::string GetVoiceDenoiseLocalTempDirectorPath();
std::string GetVoice2TextLocalTempDirectorPath();

}  // namespace common
