/*
 * Fetches one URL with libcurl and hands back either the body or an error text. GetNetContent sets
 * up a handle, and during the transfer libcurl passes each decompressed piece to appendBody, which
 * collects it in a Reply and stops at the size limit. The body moves into the result only when the
 * whole transfer succeeded, so an error never comes with a partial body.
 */
#include "update/brindle/utils/netcontent.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace brindle::utils {

namespace {

constexpr long kTimeLimitSeconds = 60;
constexpr long kMaxRedirects = 10;

struct EasyCleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct Reply {
  std::string body;
  bool tooLarge = false;
};

// Gets the body after decompression: a small compressed reply can still
// grow without bound here.
size_t appendBody(char* data, size_t size, size_t count, void* userData) {
  Reply* reply = static_cast<Reply*>(userData);
  size_t bytes = size * count;
  // Compares with the room left, which cannot wrap since the body never exceeds the limit. With
  // 1048570 bytes held, a piece of 6 still fits and one of 7 is refused.
  if (bytes > kMaxNetContentBytes - reply->body.size()) {
    reply->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  reply->body.append(data, bytes);
  return bytes;
}

}  // namespace

NetContent GetNetContent(const std::string& url) {
  static std::once_flag initialised;
  // The global setup has to precede the first handle and runs once, even when several threads
  // call.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  NetContent content;
  std::unique_ptr<CURL, EasyCleanup> handle(curl_easy_init());
  if (!handle) {
    content.error = "Get \"" + url + "\": cannot create an HTTP client";
    return content;
  }
  char errorText[CURL_ERROR_SIZE] = {0};
  CURL* easy = handle.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeLimitSeconds);
  // Keeps libcurl from using signals for its timeouts, which matters in a program with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  // Stops a reply by its size as sent; appendBody counts the bytes after decompression.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxNetContentBytes));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  Reply reply;
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  CURLcode result = curl_easy_perform(easy);
  // Tested first, because a refusal by appendBody reaches this point as a plain write error.
  if (reply.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    content.error = "Get \"" + url + "\": the reply is larger than " + std::to_string(kMaxNetContentBytes) + " bytes";
  } else if (result != CURLE_OK) {
    // libcurl may leave the buffer empty, and then the general text for the code is used.
    content.error = "Get \"" + url + "\": " + (errorText[0] ? errorText : curl_easy_strerror(result));
  } else {
    content.body = std::move(reply.body);
  }
  return content;
}

}  // namespace brindle::utils
