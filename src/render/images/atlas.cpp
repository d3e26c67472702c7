#include "render/images/atlas.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "render/images/decode.h"
#include "render/images/shrink.h"

namespace render::images {
namespace {

/// The longest side that an image keeps while there is room.
constexpr std::uint32_t kLongestSide = 1024;

/// How many misses are remembered beyond those that may be in use. A script can invent names for ever.
constexpr std::size_t kSpareMisses = 4096;

/// File times are coarse: a second change this soon after one may leave the folder's time as it is.
constexpr std::chrono::milliseconds kSettling{100};

/// An image that needs a region.
struct Wanted {
    std::string_view reference;
    Atlas::Place place;
    std::uint32_t factor = 1;

    /// Sizes the region for the least whole factor that brings both sides within `longest`.
    void shrink_to(std::uint32_t longest) {
        const auto divide_up = [](std::uint32_t length, std::uint32_t by) { return (length + by - 1) / by; };
        factor = divide_up(std::max(place.width, place.height), longest);
        place.region = {0, 0, divide_up(place.width, factor), divide_up(place.height, factor)};
    }

    bool reserve(ShelfPacker& packer) {
        const auto region = packer.reserve(place.region.width, place.region.height);
        if (region) place.region = *region;
        return region.has_value();
    }
};

/// Gives every image a region, as large as the room allows. Answers the packer that did it.
std::optional<ShelfPacker> pack(std::vector<Wanted>& images) {
    for (std::uint32_t longest = kLongestSide; longest > 0; longest /= 2) {
        for (Wanted& image : images) image.shrink_to(longest);
        std::ranges::sort(images, std::greater{},
                          [](const Wanted& image) { return image.place.region.height; });
        ShelfPacker packer(Atlas::kSide);
        if (std::ranges::all_of(images, [&](Wanted& image) { return image.reserve(packer); })) return packer;
    }
    return std::nullopt;
}

}  // namespace

Atlas::Atlas() : pixels_(std::size_t{kSide} * kSide * 4) {
    clear();
}

std::optional<Atlas::Place> Atlas::get(std::string_view reference) const {
    const auto found = places_.find(reference);
    return found != places_.end() ? std::optional(found->second) : std::nullopt;
}

std::size_t Atlas::take_from(const content::Resolver& resolver, std::span<const gui::Rect> rects) {
    if (misses_.size() > rects.size() + kSpareMisses) misses_.clear();
    if (awaits_downloads_) notice_downloads(resolver);

    std::size_t added = 0;
    bool full = false;
    for (const gui::Rect& rect : rects) {
        if (rect.image.empty() || places_.contains(rect.image) || misses_.contains(rect.image)) continue;
        const auto picture = load(resolver, rect.image);
        if (!picture) continue;

        Wanted image{rect.image, {.width = picture->width, .height = picture->height}};
        image.shrink_to(kLongestSide);
        full = full || !image.reserve(packer_);
        if (!full) paste(*picture, image.factor, image.place.region);
        places_.emplace(rect.image, image.place);
        ++added;
    }
    if (full) repack(resolver, rects);
    return added;
}

void Atlas::clear() {
    static std::atomic<std::uint64_t> editions = 0;
    edition_ = ++editions;
    places_.clear();
    filled_.clear();
    packer_ = ShelfPacker(kSide);
}

void Atlas::notice_downloads(const content::Resolver& resolver) {
    if (!resolver.cache()) return;
    std::error_code missing;
    const auto changed = std::filesystem::last_write_time(*resolver.cache(), missing);
    if (missing || changed == downloads_seen_) return;

    const bool settled =
        std::chrono::abs(std::filesystem::file_time_type::clock::now() - changed) > kSettling;
    downloads_seen_ = settled ? std::optional(changed) : std::nullopt;
    std::erase_if(misses_, [](const auto& miss) { return miss.second == Miss::NotDownloaded; });
    awaits_downloads_ = false;
}

std::optional<Picture> Atlas::load(const content::Resolver& resolver, std::string_view reference) {
    const auto location = resolver.resolve(reference);
    if (location && std::holds_alternative<content::WebAddress>(*location)) {
        misses_.emplace(reference, Miss::NotDownloaded);
        awaits_downloads_ = true;
        return std::nullopt;
    }
    if (const auto file = resolver.read(reference)) {
        if (auto picture = decode_bytes(*file)) return *std::move(picture);
    }
    misses_.emplace(reference, Miss::Unreadable);
    return std::nullopt;
}

void Atlas::paste(const Picture& picture, std::uint32_t factor, Region region) {
    const Picture small = premultiplied_and_shrunk(picture, factor);
    const std::size_t row_bytes = std::size_t{region.width} * 4;
    for (std::size_t row = 0; row < region.height; ++row) {
        std::copy_n(&small.rgba[row * row_bytes], row_bytes,
                    &pixels_[((region.y + row) * kSide + region.x) * 4]);
    }
    filled_.push_back(region);
}

// Images are decoded again one by one, since holding them all at their own size could take gigabytes.
void Atlas::repack(const content::Resolver& resolver, std::span<const gui::Rect> rects) {
    std::vector<Wanted> images;
    for (const gui::Rect& rect : rects) {
        if (const auto held = places_.extract(rect.image)) images.push_back({rect.image, held.mapped()});
    }
    clear();
    const auto packer = pack(images);
    if (!packer) return;

    packer_ = *packer;
    for (const Wanted& image : images) {
        const auto picture = load(resolver, image.reference);
        if (!picture || picture->width != image.place.width || picture->height != image.place.height)
            continue;
        paste(*picture, image.factor, image.place.region);
        places_.emplace(image.reference, image.place);
    }
}

}  // namespace render::images
