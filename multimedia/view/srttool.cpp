#include "multimedia/view/srttool.h"

#include "multimedia/base/textfile.h"
#include "multimedia/view/textbytes.h"

#include <QDebug>
#include <QFile>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Opens a regular file only: a FIFO's open waits for its other end, and a
// device's read may never end, both on the GUI thread. The file is opened
// without waiting, checked, and then handed to `file`, which owns it.
bool openRegular(QFile& file, const QString& path, int flags, QIODevice::OpenMode mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0 ||
        ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) ||
        !file.open(fd, mode & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Blocks end at each pair of consecutive line feeds; CR is an ordinary byte.
std::vector<std::string> splitBlocks(const std::string& text)
{
    std::vector<std::string> blocks;
    size_t start = 0;
    size_t pair;
    while ((pair = text.find("\n\n", start)) != std::string::npos) {
        blocks.push_back(text.substr(start, pair - start));
        start = pair + 2;
    }
    blocks.push_back(text.substr(start));
    return blocks;
}

// Three line feeds in a row (as a file written elsewhere may have) leave an
// empty first line: empty lines before the index are skipped.
// A block whose first line then does not start with a number is no subtitle
// and is skipped.
bool parseBlock(const std::string& block, nlohmann::json& subtitle)
{
    std::istringstream lines(block);
    std::string line;
    while (std::getline(lines, line) && line.find_first_not_of("\r") == std::string::npos) {
    }
    size_t digits = line.find_first_not_of(" \t\r\v\f");
    if (digits == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[digits]))) return false;
    int index = std::atoi(line.c_str());
    std::string timeLine;
    std::getline(lines, timeLine);
    std::istringstream tokens(timeLine);
    std::string start, separator, end;
    tokens >> start >> separator >> end;
    std::string text;
    while (std::getline(lines, line)) text += line + "\n";
    subtitle = {{"end_time", end}, {"index", index}, {"start_time", start}, {"text", text}};
    return true;
}

std::string srtBlock(const nlohmann::json& subtitle)
{
    std::string text = subtitle["text"].get<std::string>();
    if (text.size() < 3) text += "  ";
    std::string block = std::to_string(subtitle["index"].get<long long>()) + "\n" +
                        subtitle["start_time"].get<std::string>() + " --> " + subtitle["end_time"].get<std::string>() +
                        "\n" + text;
    // srt2json ends every text with its line feed: one empty line follows
    // the text, as SubRip has it, whether it ends with one or not.
    if (text.back() != '\n') block += "\n";
    return block + "\n";
}

bool isSubtitle(const nlohmann::json& subtitle)
{
    return subtitle.is_object() && subtitle.contains("index") && subtitle["index"].is_number_integer() &&
           subtitle.contains("start_time") && subtitle["start_time"].is_string() && subtitle.contains("end_time") &&
           subtitle["end_time"].is_string() && subtitle.contains("text") && subtitle["text"].is_string();
}

}  // namespace

QString SrtTool::srt2json(const QString& srt)
{
    nlohmann::json result;
    for (const std::string& block : splitBlocks(srt.toStdString())) {
        nlohmann::json subtitle;
        if (block.size() <= 1 || !parseBlock(block, subtitle)) continue;
        result["subtitles"].push_back(subtitle);
    }
    return QString::fromStdString(result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Elements that are not complete subtitles are left out.
QString SrtTool::json2srt(const QString& json)
{
    nlohmann::json document = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (!document.is_object()) return QString();
    auto list = document.find("subtitles");
    if (list == document.end() || !list->is_array()) return QString();
    std::string srt;
    for (const nlohmann::json& subtitle : *list) {
        if (isSubtitle(subtitle)) srt += srtBlock(subtitle);
    }
    return QString::fromStdString(srt);
}

bool SrtTool::save2file(const QString& content, const QString& savepath)
{
    QFile file;
    if (!openRegular(file, savepath, O_WRONLY | O_CREAT, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return false;
    }
    file.write(multimedia::untilNul(content.toUtf8()));
    return true;
}

QString SrtTool::readFile(const QString& filepath)
{
    const std::string path = QFile::encodeName(filepath).toStdString();
    const multimedia::TextFileFault fault = multimedia::checkTextFile(path, multimedia::cuesEndAtBlankLines(path));
    if (fault != multimedia::TextFileFault::None) {
        qWarning().noquote() << "SrtTool::readFile:" << filepath
                             << QString::fromStdString(multimedia::textFileFaultText(fault));
        return QString();
    }
    QFile file;
    if (!openRegular(file, filepath, O_RDONLY, QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(multimedia::untilNul(file.readAll()));
}
