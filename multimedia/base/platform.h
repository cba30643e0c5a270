#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace multimedia {

int64_t ToolGetFileSize(const char* path);
int ToolRemoveFile(const char* path);
void getMacOSVersion(int* major, int* minor);
std::string getExePath();
std::wstring getExePathW();
int copyFile(std::string src, std::string dst);
std::string getSystemTempDir();
std::string u2a(std::string text);
std::wstring UTF8ToUnicode(const std::string& text);
std::string UnicodeToUtf8(const std::wstring& text);
bool fileExists(const std::string& path);
bool dirExists(const std::string& path);
std::pair<std::string, std::string> getPathInfo(std::string path);
std::pair<std::wstring, std::wstring> getPathInfoW(std::wstring path);
int executeHideWin(std::string commandLine);
bool archprobeArch();
std::string addEscapesToSpecialCharacters(std::string text);

// The folder of the running executable, where the outside programs sit.
std::string getExeDir();

// The outside ffmpeg.exe and ffprobe.exe as they would sit in a folder.
struct FFmpegPrograms {
    std::string ffmpeg;
    std::string ffprobe;
};
FFmpegPrograms ffmpegProgramsIn(const std::string& folder);

// 0 when both programs exist; -2 when ffmpeg.exe is missing, else -3 when
// ffprobe.exe is.
int missingFFmpegProgram(const FFmpegPrograms& programs);

// archprobeArch for a probe in the given folder.
bool archprobeArchIn(const std::string& folder);

// Runs a program by absolute path with an argument vector, never through a
// shell, and waits for it. The exit status, or -1 when it could not start or
// was ended by a signal.
int runProgram(const std::vector<std::string>& argv);

// runProgram that also appends what the program writes on its standard
// output to `output`.
int runProgramOutput(const std::vector<std::string>& argv, std::string& output);

// The one place that decides the application-support folder of every program:
// $XDG_DATA_HOME/Tarvio_Nuvex, with ~/.local/share when XDG_DATA_HOME is unset
// or not absolute, and the password database's home when HOME is unset.
// Not created here; empty when no home folder is known.
std::string applicationSupportDir();

// A folder of this process alone (0700) under $TMPDIR (default /tmp), made on
// first use and removed at normal exit; empty when it could not be made.
std::string privateTempDir();

// Removes the private temporary folders (see privateTempDir) that processes
// of this user left when they were killed before their clean-up: those named
// for a process that no longer runs.
void removeStalePrivateTempDirs();

}  // namespace multimedia
