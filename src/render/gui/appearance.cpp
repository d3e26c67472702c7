/*
 * Turns a placed GUI object into the rectangle that draws it. The class decides the kind, whether
 * it acts as a button and what text it shows by default; the object's properties then supply
 * colours, border, and text or image details. Missing properties fall back to defaults, so an
 * object with hardly any still gives a usable rectangle. The position and size come ready from the
 * layout, while border, text sizes and slice scale are multiplied by the zoom here. The drawing
 * order is left to the caller.
 */
#include "render/gui/appearance.h"

#include <algorithm>
#include <string_view>

#include "dod/vazozidoda.h"
#include "uilayout/properties.h"
#include "world/property.h"

namespace render::gui {
namespace {

using dod::dom::Instance;
using uilayout::number;
using uilayout::whole;

constexpr dod::vazozidoda::Rgb kLightGrey{200, 202, 206};
constexpr dod::vazozidoda::Rgb kInk{27, 32, 40};
constexpr dod::vazozidoda::Rgb kWhite{255, 255, 255};

/// What sets a class apart from a plain frame.
struct Look {
    dod::Name class_name;
    Kind kind = Kind::Frame;
    bool is_button = false;
    std::string_view default_text;
};

// A class that is not in the table, such as a plain frame, gets the default look: no text, no
// image and not a button.
Look look_of(dod::Name class_name) {
    static const Look looks[] = {
        {"TextLabel"_name, Kind::Text, false, "Label"}, {"TextButton"_name, Kind::Text, true, "Button"},
        {"TextBox"_name, Kind::Text, false, "TextBox"}, {"ImageLabel"_name, Kind::Image},
        {"ImageButton"_name, Kind::Image, true},        {"GuiButton"_name, Kind::Frame, true},
        {"ViewportFrame"_name, Kind::Viewport},
    };
    const auto found = std::ranges::find(looks, class_name, &Look::class_name);
    return found != std::end(looks) ? *found : Look{};
}

/// A colour that is stored either exactly or as a palette number.
Rgba colour(const dod::types::Variant* value, dod::vazozidoda::Rgb fallback, float transparency) {
    // A transparency of 0.25 gives an opacity of 0.75, and 1.5 gives 0. A NaN also gives 0, since
    // fmax returns its other argument.
    const float opacity = std::fmin(std::fmax(1 - transparency, 0.0f), 1.0f);
    // An exact colour wins. Otherwise a number is looked up in the palette, and only a value that
    // is neither leaves the fallback.
    if (const auto exact = world::property::colour(value)) return Rgba::from_bytes(*exact, opacity);
    const auto entry = world::property::integer(value);
    return Rgba::from_bytes(entry ? dod::vazozidoda::rgb(*entry) : fallback, opacity);
}

// A property that is missing, or holds no characters, gives the fallback. The result is a view, so
// it copies nothing and lasts only as long as the text behind it.
std::string_view characters(const Instance& object, dod::Name property, std::string_view fallback) {
    const dod::types::Variant* value = object.get(property);
    return (value ? value->characters() : std::nullopt).value_or(fallback).substr(0, kMaxTextBytes);
}

/// The nearest of our faces to an item of the enum Font.
text::Face face_of(std::int32_t font) {
    // Must stay sorted, because it is searched by halves.
    constexpr std::int32_t kBoldFonts[] = {2, 4, 16, 18, 19, 20, 48, 49, 51};
    constexpr std::int32_t kLightFont = 5, kItalicFont = 6;
    if (font == kLightFont) return text::Face::Light;
    if (font == kItalicFont) return text::Face::Italic;
    return std::ranges::binary_search(kBoldFonts, font) ? text::Face::Bold : text::Face::Regular;
}

/// The two enums count differently, but both have the near edge at 0.
Align alignment(const Instance& object, dod::Name property, std::int32_t far_edge) {
    // The default of -1 matches neither edge, so a missing property centres the text. Item 2 means
    // the far edge vertically, but the centre horizontally, where the far edge is 1.
    const std::int32_t item = whole(object, property, -1);
    return item == 0 ? Align::Start : item == far_edge ? Align::End : Align::Centre;
}

void read_text(const Instance& object, const uilayout::Placed& placed, std::string_view fallback,
               Rect& rect) {
    rect.text = characters(object, "Text"_name, fallback);
    rect.text_colour = colour(object.get_any({"TextColor3"_name, "TextColor"_name}), kInk,
                              number(object, "TextTransparency"_name, 0));
    rect.face = face_of(whole(object, "Font"_name, 0));
    rect.horizontal = alignment(object, "TextXAlignment"_name, 1);
    rect.vertical = alignment(object, "TextYAlignment"_name, 2);
    rect.scaled = object.get_or("TextScaled"_name, false);
    // Scaled text wraps whatever the wrapping properties say; TextWrap counts only when
    // TextWrapped is absent.
    rect.wrapped = rect.scaled || object.get_or("TextWrapped"_name, object.get_or("TextWrap"_name, false));
    rect.text_size = uilayout::text_size(object);
    if (const Instance* limits = placed.modifiers.text_size_limits) {
        rect.min_text_size = number(*limits, "MinTextSize"_name, rect.min_text_size);
        rect.max_text_size = number(*limits, "MaxTextSize"_name, rect.max_text_size);
        // The minimum is applied last, so it wins if the two conflict: a size of 14 with a minimum
        // of 20 and a maximum of 10 becomes 20.
        rect.text_size = std::fmax(std::fmin(rect.text_size, rect.max_text_size), rect.min_text_size);
    }
    // Zooming comes after the limits, which are in the same unzoomed units as the size. The limits
    // are zoomed too, so that they still fit it.
    for (float* size : {&rect.text_size, &rect.min_text_size, &rect.max_text_size}) *size *= placed.zoom;
}

void read_image(const Instance& object, float zoom, Rect& rect) {
    constexpr std::int32_t kSlice = 1;
    rect.image = characters(object, "Image"_name, "");
    rect.image_tint =
        colour(object.get("ImageColor3"_name), kWhite, number(object, "ImageTransparency"_name, 0));

    const auto [x, y] = uilayout::pair(object, "ImageRectOffset"_name);
    const auto [width, height] = uilayout::pair(object, "ImageRectSize"_name);
    // A zero width or height leaves image_rect unset. An offset of 10, 20 with a size of 30, 40
    // gives the edges 10, 20, 40, 60.
    if (width != 0 && height != 0) rect.image_rect = Edges{x, y, x + width, y + height};

    const auto* centre = object.get_if<dod::types::Rect>("SliceCenter"_name);
    // A slice centre counts only while ScaleType asks for slicing.
    if (centre && whole(object, "ScaleType"_name, 0) == kSlice) {
        rect.slice_centre = Edges{centre->min.x, centre->min.y, centre->max.x, centre->max.y};
        rect.slice_scale = zoom;
    }
}

}  // namespace

std::int32_t layer_of(const Instance& object) {
    // An object without a ZIndex is in layer 1.
    return whole(object, "ZIndex"_name, 1);
}

Rect rect_of(const dod::dom::Dom& dom, const uilayout::Placed& placed, Edges clip) {
    const Instance& object = dom.get(placed.id);
    const Look look = look_of(object.class_name);
    // Shared by the background and the border, so both fade together.
    const float transparency = number(object, "BackgroundTransparency"_name, 0);
    Rect rect{
        .position = placed.box.position,
        .size = placed.box.size,
        .background = colour(object.get_any({"BackgroundColor3"_name, "BackgroundColor"_name}), kLightGrey,
                             transparency),
        .clip = clip,
        .layer = layer_of(object),
        .kind = look.kind,
        .instance = placed.id,
        .active = look.is_button || object.get_or("Active"_name, false),
        .border = number(object, "BorderSizePixel"_name, 0) * placed.zoom,
        .border_colour =
            colour(object.get_any({"BorderColor3"_name, "BorderColor"_name}), kInk, transparency),
    };
    if (look.kind == Kind::Text) read_text(object, placed, look.default_text, rect);
    if (look.kind == Kind::Image) read_image(object, placed.zoom, rect);
    return rect;
}

}  // namespace render::gui
