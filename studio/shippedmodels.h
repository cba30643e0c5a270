#pragma once

namespace studio {

// Puts the AI models shipped beside the program (its "model" folder) into the
// AI model folder wherever the model there is missing or is not the one the
// settings' digests name, and the shipped one is. A model the settings
// expect from elsewhere (another digest) is left to the model manager to
// fetch, and whatever the user's folder holds of it stays.
void installShippedModels();

}  // namespace studio
