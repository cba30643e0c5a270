/*
 * Checks the lookup and unpacking of data embedded in the program. Asset finds an entry by its
 * exact name and bindataRead unpacks gzip bytes; both report failure through the error text and
 * leave the bytes empty.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "service/utils/bindata.h"

namespace {

TEST(Asset, EmbeddedConfigurationUnpacks) {
  utils::AssetData config = utils::Asset("config.yaml");
  ASSERT_TRUE(config.ok()) << config.error;
  EXPECT_NE(config.bytes.find("process-name: lumetd"), std::string::npos);
  EXPECT_NE(config.bytes.find("zapfordaemon:"), std::string::npos);
  // The line break and two blanks tie the search to a key at that indentation, so the same word
  // elsewhere in the text does not count.
  EXPECT_EQ(config.bytes.find("\n  app_secret:"), std::string::npos);
  EXPECT_EQ(config.bytes.find("\n  app_key:"), std::string::npos);
}

TEST(Asset, UnknownNamesAreNotFound) {
  for (const char* name : {"config.yml", "conf\\config.yaml", "/config.yaml", ""}) {
    utils::AssetData missing = utils::Asset(name);
    EXPECT_EQ(missing.error, std::string("Asset ") + name + " not found");
    EXPECT_TRUE(missing.bytes.empty());
  }
}

TEST(Asset, BrokenBytesGiveTheReadError) {
  const unsigned char garbage[] = {0x1f, 0x8b, 0x08, 0x00, 0x01, 0x02, 0x03};
  utils::AssetData broken = utils::bindataRead(garbage, sizeof(garbage), "config.yaml");
  EXPECT_FALSE(broken.ok());
  EXPECT_EQ(broken.error.rfind("Read \"config.yaml\": ", 0), 0u) << broken.error;
  EXPECT_TRUE(broken.bytes.empty());

  // A whole gzip stream cut short is refused as well.
  std::string text(10000, 'a');
  std::vector<unsigned char> packed(compressBound(text.size()) + 64);
  z_stream stream{};
  // Adding 16 to the window bits asks zlib for a gzip wrapper. compressBound reckons with the
  // smaller zlib wrapper, hence the 64 spare bytes in the buffer.
  ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  stream.next_in = reinterpret_cast<unsigned char*>(text.data());
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  size_t size = stream.total_out;
  deflateEnd(&stream);
  utils::AssetData whole = utils::bindataRead(packed.data(), size, "x");
  EXPECT_EQ(whole.bytes, text);
  // A gzip stream ends in 8 bytes of checksum and length. Cutting 6 leaves the compressed data
  // complete, so the reader has to check the trailer to notice.
  utils::AssetData cut = utils::bindataRead(packed.data(), size - 6, "x");
  EXPECT_FALSE(cut.ok());
  EXPECT_TRUE(cut.bytes.empty());
}

}  // namespace
