#pragma once
// How a picture looks to a player with red-green colour blindness: each pixel's colour through
// the simulation matrix of full deuteranopia or protanopia (Machado, Oliveira and Fernandes,
// 2009), applied to the sRGB values as they are.

#include <string_view>

#include "engine/render/pixel_image.h"

namespace sweetfall::app {

enum class ColourBlindness { Deuteranopia, Protanopia };

std::string_view NameOf(ColourBlindness kind);
sf::PixelImage SimulateColourBlindness(const sf::PixelImage& picture, ColourBlindness kind);

}  // namespace sweetfall::app
