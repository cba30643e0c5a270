#pragma once

#include <string>

namespace brindle::utils {

struct NetContent {
  std::string body;
  std::string error;  // set when the exchange failed; the HTTP status never sets it
};

// One HTTP or HTTPS GET (redirects followed, certificates verified) of at
// most 60 seconds in all. The body is returned whatever the HTTP status.
NetContent GetNetContent(const std::string& url);

}  // namespace brindle::utils
