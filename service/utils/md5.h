#pragma once

#include <string>

#include <cstddef>
#include <memory>

namespace utils {

// MD5 over data fed in pieces.
class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void update(const void* data, size_t length);
    // Lower-case hexadecimal digest of everything fed so far (32 characters).
    std::string hexDigest();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

// Lower-case hexadecimal MD5 of the text's bytes (32 characters).
std::string StrToMd5(const std::string& text);

}  // namespace utils
