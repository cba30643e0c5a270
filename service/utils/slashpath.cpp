/*
 * Splits, joins and normalises '/'-separated paths purely as text. Clean does the normalising with
 * a stack of kept elements, and Join and Dir finish through it, while Base, Ext and IsAbs only
 * inspect the text as given.
 */
#include "service/utils/slashpath.h"

#include <vector>

namespace utils::slashpath {

std::string Clean(const std::string& path)
{
    if (path.empty()) {
        return ".";
    }
    const bool rooted = path[0] == '/';
    std::vector<std::string> kept;
    size_t pos = 0;
    // After the last element pos is size + 1, which ends the loop; a trailing slash gives one
    // more, empty element, which is skipped.
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) {
            next = path.size();
        }
        std::string element = path.substr(pos, next - pos);
        pos = next + 1;
        if (element.empty() || element == ".") {
            continue;
        }
        if (element == "..") {
            // A ".." cancels the last kept name but not another "..": "a/../../b" gives "../b",
            // while "/../b" gives "/b".
            if (!kept.empty() && kept.back() != "..") {
                kept.pop_back();
            } else if (!rooted) {
                kept.push_back(element);
            }
            continue;
        }
        kept.push_back(element);
    }
    std::string out = rooted ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) {
            out += '/';
        }
        out += kept[i];
    }
    return out.empty() ? "." : out;
}

std::string Join(std::initializer_list<std::string> elements)
{
    std::string joined;
    bool any = false;
    for (const std::string& element : elements) {
        if (element.empty()) {
            continue;
        }
        if (any) {
            joined += '/';
        }
        joined += element;
        any = true;
    }
    return any ? Clean(joined) : "";
}

bool IsAbs(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

std::string Base(const std::string& path)
{
    if (path.empty()) {
        return ".";
    }
    size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) {
        return "/";
    }
    std::string trimmed = path.substr(0, end + 1);
    size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string Dir(const std::string& path)
{
    size_t slash = path.rfind('/');
    // The slash stays in the cut so that the root survives: "/a" gives "/". "a/b/" gives "a/b",
    // and a text without a slash gives ".".
    return Clean(slash == std::string::npos ? "" : path.substr(0, slash + 1));
}

std::string Ext(const std::string& path)
{
    // Scanning backwards and stopping at a slash keeps a folder's dot out: "a.b/c" gives "",
    // "x.tar.gz" gives ".gz".
    for (size_t i = path.size(); i > 0; --i) {
        char c = path[i - 1];
        if (c == '/') {
            break;
        }
        if (c == '.') {
            return path.substr(i - 1);
        }
    }
    return "";
}

}  // namespace utils::slashpath
