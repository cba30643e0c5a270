/*
 * Answers questions about paths, lists the files of a folder and picks file names that are still
 * free. ChangeTargetFileName() ties the parts together: it makes sure the folder exists, fits the
 * name to the length limit, probes the plain name and then "(1)", and reads the folder only when
 * both are taken. It returns a name and creates no file. Failures come back as error texts, false
 * or an empty string.
 */
#include "service/utils/fileutil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace utils {

bool IsOnePathComponent(const std::string& name)
{
    // A NUL would end the path early once c_str() passes it to a system call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The number inside "(n)" of what follows the stem; 0 when it is not a
// decimal number.
long long bracketNumber(std::string part)
{
    // Brackets are stripped from both ends, so "(12)" gives 12, and a bare "12" does too. Anything
    // else, such as "(copy)", gives 0. At most 18 digits are accepted, which always fit a long
    // long, so stoll cannot throw.
    while (!part.empty() && part.back() == ')') {
        part.pop_back();
    }
    size_t first = part.find_first_not_of('(');
    part = first == std::string::npos ? "" : part.substr(first);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 18) {
        return 0;
    }
    return std::stoll(part);
}

// The mode given to create_directories is subject to the umask, so chmod sets it afterwards, on
// the last folder only. A folder that already exists keeps its mode.
void ensureFolder(const std::string& folder)
{
    if (IsDir(folder)) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0755);
}

}  // namespace

PathStatus PathExists(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return {true, ""};
    }
    // Only ENOENT counts as plainly missing. Other failures, such as a denied parent folder, also
    // give exists = false but carry an error text.
    if (errno == ENOENT) {
        return {false, ""};
    }
    return {false, "stat " + path + ": " + std::strerror(errno)};
}

bool IsDir(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileNames getAllFile(const std::string& folder)
{
    FileNames result;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // The error_code forms keep iteration from throwing. A failure ends the loop, and the check
    // after it discards the names read so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        // symlink_status looks at the link itself, so a link to a folder is listed as a file.
        if (!std::filesystem::is_directory(it->symlink_status(statusError))) {
            result.names.push_back(it->path().filename().string());
        }
    }
    if (ec) {
        result.names.clear();
        result.error = "open " + folder + ": " + ec.message();
        return result;
    }
    std::sort(result.names.begin(), result.names.end());
    return result;
}

std::string FitStem(const std::string& stem, size_t tailSize)
{
    // The second test keeps the subtraction below from reaching zero or wrapping around. With such
    // a long tail the stem comes back uncut.
    if (stem.size() + tailSize <= NAME_MAX || tailSize >= NAME_MAX) {
        return stem;
    }
    size_t keep = NAME_MAX - tailSize;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With a limit of 255 and a tail of 4,
    // keep starts at 251; if a two-byte character fills bytes 250 and 251, keep drops to 250 and
    // the character goes as a whole.
    while (keep > 0 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return stem.substr(0, keep);
}

std::string NumberedName(const std::string& stem, long long number, const std::string& extension)
{
    const std::string tail = "(" + std::to_string(number) + ")" + extension;
    return FitStem(stem, tail.size()) + tail;
}

std::string ChangeTargetFileName(const std::string& folder, const std::string& name)
{
    if (!IsOnePathComponent(name)) {
        return "";
    }
    ensureFolder(folder);
    const std::string ext = slashpath::Ext(name);
    const std::string wholeStem = endsWith(name, ext) ? name.substr(0, name.size() - ext.size()) : name;
    const std::string fitted = FitStem(wholeStem, ext.size()) + ext;
    if (!PathExists(slashpath::Join({folder, fitted})).exists) {
        return fitted;
    }
    // The stem is cut again for the largest possible number: two brackets and the 19 digits of the
    // greatest long long make 21 bytes. Using one stem for every number keeps the comparison below
    // consistent.
    const std::string stem = FitStem(wholeStem, ext.size() + kNumberRoom);
    const std::string first = stem + "(1)" + ext;
    if (!PathExists(slashpath::Join({folder, first})).exists) {
        return first;
    }

    FileNames files = getAllFile(folder);
    if (!files.error.empty()) {
        utils::PlainLine("read dir fail: " + files.error);
        return "";
    }
    bool found = false;
    long long highest = 0;
    // With clip.mp4, clip(1).mp4 and clip(4).MP4 present, the parts read as 0, 1 and 4, so the new
    // name is clip(5).mp4.
    for (const std::string& file : files.names) {
        if (!startsWith(file, stem)) {
            continue;
        }
        std::string part = file.substr(stem.size());
        const std::string fileExt = slashpath::Ext(file);
        if (part.empty() || !equalsIgnoringCase(fileExt, ext)) {
            continue;
        }
        // The file's own spelling of the extension, so "(4).MP4" counts for ".mp4".
        if (endsWith(part, fileExt)) {
            part.erase(part.size() - fileExt.size());
        }
        long long number = bracketNumber(part);
        highest = found ? std::max(highest, number) : number;
        found = true;
    }
    // Folders can occupy both probed names, and getAllFile() leaves folders out. If no file
    // matches either, the result is empty.
    if (!found) {
        return "";
    }
    return stem + "(" + std::to_string(highest + 1) + ")" + ext;
}

}  // namespace utils
