#pragma once

// What the daemon's start-up calls of the compression job service.
namespace compressionservice {

// Starts the compression dispatcher and the compression worker, each on a
// task of its own, and returns at once. Until the compression queue exists
// there is nothing to dispatch.
void Start();

}  // namespace compressionservice
