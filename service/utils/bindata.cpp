/*
 * Serves files that are linked into the program as gzip data. Asset() normalises the name, looks
 * up the compressed bytes in a table and has bindataRead() inflate them into a string. Failures
 * travel in the error field of the result, and Asset() wraps its own message around the one from
 * the inflater.
 */
#include "service/utils/bindata.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include <fmt/format.h>
#include <zlib.h>

namespace utils {

extern const unsigned char kConfigYamlGz[];
extern const std::size_t kConfigYamlGzSize;

namespace {

struct EmbeddedFile {
  const unsigned char* bytes;
  std::size_t size;
};

const std::map<std::string, EmbeddedFile>& assetTable() {
  static const std::map<std::string, EmbeddedFile> table = {
      {"config.yaml", {kConfigYamlGz, kConfigYamlGzSize}},
  };
  return table;
}

// Puts a backslash before quotes and backslashes, so a"b comes out as "a\"b".
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

AssetData bindataRead(const unsigned char* bytes, std::size_t size, const std::string& name) {
  AssetData result;
  z_stream stream{};
  // 16 + MAX_WBITS: expect a gzip header rather than a bare zlib stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    result.error = fmt::format("Read {}: {}", quoted(name), "inflate init failed");
    return result;
  }
  stream.next_in = const_cast<unsigned char*>(bytes);
  stream.avail_in = static_cast<uInt>(size);
  unsigned char chunk[16384];
  int status = Z_OK;
  // Each pass offers a whole empty chunk, and what inflate() left unused in it tells how many
  // bytes to append. Any status but Z_OK ends the loop, the normal end being Z_STREAM_END.
  while (status == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof(chunk);
    status = inflate(&stream, Z_NO_FLUSH);
    result.bytes.append(reinterpret_cast<char*>(chunk), sizeof(chunk) - stream.avail_out);
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
  }
  // Data that stops early leaves no message in the stream, hence the fallback text. The partial
  // output is dropped so that a failed read never looks like a short file.
  if (status != Z_STREAM_END) {
    const char* cause = stream.msg ? stream.msg : "unexpected EOF";
    result.error = fmt::format("Read {}: {}", quoted(name), cause);
    result.bytes.clear();
  }
  inflateEnd(&stream);
  return result;
}

AssetData Asset(const std::string& name) {
  std::string canonicalName = name;
  std::replace(canonicalName.begin(), canonicalName.end(), '\\', '/');
  const auto& table = assetTable();
  auto entry = table.find(canonicalName);
  if (entry == table.end()) {
    AssetData missing;
    missing.error = fmt::format("Asset {} not found", name);
    return missing;
  }
  AssetData data = bindataRead(entry->second.bytes, entry->second.size, canonicalName);
  if (!data.ok()) data.error = fmt::format("Asset {} can't read by error: {}", name, data.error);
  return data;
}

}  // namespace utils
