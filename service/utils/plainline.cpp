/*
 * Escapes control bytes in text and passes the result to the shared LineWriter, with one write for
 * each line or block.
 */
#include "service/utils/plainline.h"

#include <cstdio>

#include "multimedia/base/linewriter.h"

namespace utils {

std::string EscapeControl(std::string_view text, std::string_view alsoEscaped)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // As unsigned values, bytes from 0x80 up pass through unless listed in alsoEscaped; a tab
        // becomes \x09.
        if (c < 0x20 || c == 0x7f || alsoEscaped.find(static_cast<char>(c)) != std::string_view::npos) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

void PlainLine(std::string_view text)
{
    multimedia::LineWriter::instance().writeLine(EscapeControl(text));
}

void PlainLines(const std::vector<std::string>& lines)
{
    std::string block;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Escaped before joining, so that only the separators stay real newlines.
        block += (i == 0 ? "" : "\n") + EscapeControl(lines[i]);
    }
    multimedia::LineWriter::instance().writeLine(block);
}

}  // namespace utils
