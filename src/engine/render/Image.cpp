#include "engine/render/Image.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace nv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const bool known = IMG_isPNG(stream) || IMG_isJPG(stream);
    const Surface decoded = Own(known ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Image image{rgba->w, rgba->h};
    const std::size_t rowSize = std::size_t(image.width) * kChannels;
    image.pixels.resize(rowSize * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.pixels[y * rowSize], static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rowSize);
    }
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                               width * kChannels, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace nv
