/*
 * Creates the engine job first and wraps it only on success, so Create never returns a Compression
 * without one.
 */
#include "service/ortam_sdk/compression/compression.h"

namespace ortam_sdk::compression {

std::shared_ptr<Compression> Compression::Create(std::string& error)
{
    std::shared_ptr<SdkMng> job = SdkMng::Create(error);
    return job ? std::shared_ptr<Compression>(new Compression(std::move(job))) : nullptr;
}

}  // namespace ortam_sdk::compression
