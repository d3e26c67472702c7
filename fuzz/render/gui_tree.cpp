// Builds a GUI tree with numbers of the input's choosing, lays it out and makes its quads.

#include <cstdlib>

#include "base/byte_reader.h"
#include "base/saturate.h"
#include "render/gui/billboard.h"
#include "render/gui/layout.h"
#include "render/gui/quads.h"
#include "support/gui_images.h"
#include "support/ui_font.h"
#include "uilayout/layout.h"

namespace {

using namespace dod::types;

constexpr std::string_view kClasses[] = {
    "Frame",
    "TextLabel",
    "ImageButton",
    "ScrollingFrame",
    "Folder",
    "ScreenGui",
    "BillboardGui",
    "GuiService",
    "Attachment",
    "UIListLayout",
    "UIGridLayout",
    "UIPadding",
    "UIScale",
    "UISizeConstraint",
    "UIAspectRatioConstraint",
    "UITextSizeConstraint",
};

// Deals the fuzzer's bytes out as typed values. Reads past the end give zero or empty text instead
// of failing, so callers need no checks, and a value may start with the last byte of the input.
class Input {
public:
    explicit Input(base::ByteView bytes) : reader_(bytes) {}

    bool empty() const { return reader_.empty(); }
    std::uint8_t byte() { return reader_.read<std::uint8_t>().value_or(0); }

    /// Mostly small, so that things land on the screen.
    float real() {
        const std::uint8_t first = byte();
        // Bytes 0 to 223 give -8 to 47.75 in quarters, so 32 gives 0. From 224 on, the next four
        // bytes are taken as a raw float, which may be huge, infinite or NaN.
        return first < 224 ? first / 4.0f - 8 : reader_.read<float>().value_or(0);
    }

    // The scale mostly falls between -0.5 and about 3. The offset has to saturate, as a raw float
    // may not fit an integer. Braces fix the order of the two reads.
    UDim length() { return {real() / 16, base::saturate<std::int32_t>(real())}; }
    // Asks for at most 31 bytes, and gives empty text if fewer remain than asked for. The view
    // points into the input, which must outlive it.
    std::string_view text() { return base::as_text(reader_.take(byte() % 32).value_or(base::ByteView())); }

private:
    base::ByteReader reader_;
};

/// Properties that hold one kind of value.
struct Family {
    std::vector<std::string_view> names;
    // A plain function pointer suffices, because the makers capture nothing and get their state
    // through `Input`.
    Variant (*make)(Input&);
};

const Family kFamilies[] = {
    {{"Size", "Position", "CanvasSize", "CellSize", "CellPadding"},
     [](Input& in) -> Variant { return UDim2{in.length(), in.length()}; }},
    {{"Padding", "PaddingLeft", "PaddingBottom"}, [](Input& in) -> Variant { return in.length(); }},
    {{"DivaduPoint", "CanvasPosition", "MinSize", "MaxSize", "ImageRectOffset", "ImageRectSize",
      "SizeOffset"},
     [](Input& in) -> Variant { return Vector2{in.real(), in.real()}; }},
    {{"Scale", "AspectRatio", "TextSize", "MinTextSize", "MaxTextSize", "BorderSizePixel", "ZIndex",
      "LayoutOrder", "ScrollBarThickness", "GuiInsetTop", "BackgroundTransparency"},
     [](Input& in) -> Variant { return in.real(); }},
    {{"FillDirection", "SortOrder", "HorizontalAlignment", "VerticalAlignment", "ZIndexBehavior",
      "AspectType", "ScaleType", "Font"},
     [](Input& in) -> Variant { return Enum{in.byte() % 8U}; }},
    {{"TextScaled", "TextWrapped", "ClipsDescendants", "Visible"},
     [](Input& in) -> Variant { return in.byte() % 2 == 1; }},
    {{"Text", "Name"}, [](Input& in) -> Variant { return in.text(); }},
    {{"Image"}, [](Input&) -> Variant { return "1"; }},
    {{"SliceCenter"},
     [](Input& in) -> Variant { return Rect{{in.real(), in.real()}, {in.real(), in.real()}}; }},
    {{"CFrame"}, [](Input& in) -> Variant { return CFrame{{in.real(), in.real(), -in.real()}}; }},
    {{"Adornee"}, [](Input& in) -> Variant { return Ref{in.byte()}; }},
};

// Reads the input as a list of instructions that either set a property on the newest instance or
// insert another. A turn consumes at least one byte, so the loop ends.
dod::dom::Dom tree_of(Input input) {
    dod::dom::Dom dom;
    dod::Id last = dom.insert("ScreenGui"_name, "");
    while (!input.empty()) {
        // With 11 families the choice runs from 0 to 13: 0 to 10 set a property, while 11 to 13
        // insert an instance.
        const std::size_t choice = input.byte() % (std::size(kFamilies) + 3);
        if (choice < std::size(kFamilies)) {
            const Family& family = kFamilies[choice];
            const dod::Name property(family.names[input.byte() % family.names.size()]);
            // The property need not belong to the instance's class, so layout also meets values on
            // classes that have no use for them.
            dom.set(last, property, family.make(input));
        } else {
            const dod::Name class_name(kClasses[input.byte() % std::size(kClasses)]);
            // The parent is the newest instance or one of up to 255 before it: with `last` at 5, a
            // byte of 8 gives 5 - 8 % 6 = 3. The remainder never exceeds `last`, so the
            // subtraction cannot wrap.
            last = dom.insert(class_name, "", last - input.byte() % (last + 1));
        }
    }
    return dom;
}

render::images::Atlas atlas_with_one_image() {
    const support::GuiImages images;
    const render::gui::Rect user{
        .image = images.add(1, 9, 7, [](int, int) { return support::GuiImages::Pixel{}; })};
    render::images::Atlas atlas;
    // The atlas takes the picture here, while `images`, which owns the resolver, is still alive.
    atlas.take_from(images.resolver, {&user, 1});
    return atlas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace render;
    // Built on the first run and shared by later ones, which only read it.
    static const images::Atlas atlas = atlas_with_one_image();
    const dod::dom::Dom dom = tree_of(Input({data, size}));
    // Asks for the size of each instance, whatever its class. The answer is dropped, as only a
    // crash or a hang would matter.
    for (dod::Id id = 0; id < dom.size(); ++id) uilayout::content_size(dom, id, {100, 100});

    std::vector<gui::Rect> rects = gui::ScreenCache().rects(dom, {100, 100});
    std::uint32_t order = 0;
    // Billboards get the same list and order counter as the screen's rects, so one `make_quads`
    // call handles both.
    billboard::draw(dom, {}, {100, 100}, rects, order);
    std::vector<gui::Quad> quads;
    gui::make_quads(rects, support::ui_font().get(), &atlas, {200, 200, 2}, quads);
    for (const gui::Quad& quad : quads) {
        // A quad must have an area and lie wholly on the 200 by 200 target. One that reached from
        // 190 to 210 would be changed by the clipping to 200, and so stop the run.
        if (quad.edges.empty() || quad.edges.within({0, 0, 200, 200}) != quad.edges) std::abort();
    }
    return 0;
}
