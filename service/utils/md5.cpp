/*
 * Computes MD5 through OpenSSL's EVP interface, either piece by piece in a context that lives as
 * long as the Md5 object, or in one call for a whole string. Both ways format their result with
 * hexText. The piecewise order is construct, update as often as needed, then hexDigest, which
 * finalises the context and so ends that message.
 */
#include "service/utils/md5.h"

#include <openssl/evp.h>

namespace utils {

namespace {

std::string hexText(const unsigned char* digest, unsigned int length)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: byte 0x3f becomes "3f".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0f]);
    }
    return out;
}

}  // namespace

struct Md5::Context {
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(digest); }
};

Md5::Md5() : context_(std::make_unique<Context>())
{
    EVP_DigestInit_ex(context_->digest, EVP_md5(), nullptr);
}

Md5::~Md5() = default;

void Md5::update(const void* data, size_t length)
{
    EVP_DigestUpdate(context_->digest, data, length);
}

std::string Md5::hexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->digest, digest, &length) != 1) {
        return "";
    }
    return hexText(digest, length);
}

std::string StrToMd5(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        return "";
    }
    return hexText(digest, length);
}

}  // namespace utils
