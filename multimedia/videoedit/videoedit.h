#pragma once

#include <cstdint>
#include <string>

namespace multimedia::videoedit {

// Reads one subtitle settings document and prepares its file for the
// "subtitles" filter. `enable` is the document's value, or 0 when the
// subtitle is disabled or cannot be prepared; when it is not 0, `file` is
// the prepared copy (in this process's private temporary folder) and
// `forceStyle` the style-override text.
void SubtileJsonParser(std::string json, int& enable, std::string& file, std::string& forceStyle);

// Copies the script `src` to `dst` without its PlayResX/PlayResY lines and
// without brace groups that hold only a font-size or only a colour tag.
// 0, or -1 when either file cannot be opened or written.
int filterAssFile(std::string src, std::string dst);

// Converts `src` from its detected character set to UTF-8 into `dst`.
// 0, or -1 when nothing could be detected, the file holds 2 MiB or more,
// the conversion fails or `dst` cannot be written.
int file2utf8(std::string src, std::string dst);

// Lower-case name of the character set of the file's first 1024 bytes;
// empty when the file is empty or cannot be read.
std::string detectCodePageByFile(std::string path);

// The character-set name the detector gives for the bytes (not
// lower-cased); empty when it finds none.
std::string detectCodepage(const char* data, unsigned long size);

// Converts with iconv into `out`, which is zeroed first. The count of bytes
// of `out` left free, or -1 when the converter cannot be opened or the
// conversion fails (bad or incomplete input, no more room).
int char_code_convert(const char* fromCharset, const char* toCharset, const char* in, unsigned long inSize,
                      char* out, unsigned long outSize);

// Up to `size` bytes of the file; the count read, 0 when it cannot be opened.
int readFromFile(const char* path, char* buffer, int size);
// Writes the bytes, replacing the file; 0, or -1 when it cannot be written.
int saveFile(const char* path, const char* buffer, int size);

// One wide character per byte, each widened as a signed char.
std::wstring GetWStringByChar(const char* text);
unsigned short byteswap_ushort(unsigned short value);

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The largest rectangle of the target's aspect ratio inside width x height,
// centred (the letterbox offset is one pixel lower).
Rect GetSuitableRect(int width, int height, int targetWidth, int targetHeight);

}  // namespace multimedia::videoedit
