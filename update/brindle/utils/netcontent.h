#pragma once

#include <cstddef>
#include <string>

namespace brindle::utils {

// An update description is a few kilobytes: a reply larger than this, as sent
// or once decompressed, fails the fetch.
constexpr size_t kMaxNetContentBytes = 1 << 20;

struct NetContent {
  std::string body;
  std::string error;  // set when the exchange failed; the HTTP status never sets it
};

// One HTTP or HTTPS GET (redirects followed, certificates verified) of at
// most 60 seconds in all. The body is returned whatever the HTTP status; one
// over kMaxNetContentBytes is an error.
NetContent GetNetContent(const std::string& url);

}  // namespace brindle::utils
