#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "service/app/handlemodel/editinfo.h"

// The picture size of an edit export, from the requested resolution, the
// source and the edit canvas.
namespace controllers::edit {

// x × y ÷ z in decimal, the fraction dropped; none when z is 0.
std::optional<int64_t> getOtherResolution(int64_t x, int64_t y, int64_t z);

// A fixed resolution fitted to the canvas's orientation; none when the
// canvas side it divides by is 0.
std::optional<std::pair<int64_t, int64_t>> getResolutionWidthAndHeight(const std::string& resolution,
                                                                       int64_t sourceWidth, int64_t sourceHeight,
                                                                       int64_t canvasWidth, int64_t canvasHeight);

// Writes the target width and height of the item (caller holds the edit
// lock); an undefined size keeps the current one and prints one line.
void setTargetWidthAndTargetHeight(handlemodel::EditInfo& item, const std::string& resolution);

}  // namespace controllers::edit
