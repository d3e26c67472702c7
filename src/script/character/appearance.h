#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dod/dom.h"

namespace script::runtime {
class Runtime;
}

/// How a character looks: its body colours and the shape of its head.
namespace script::character {

/// The palette number for one body part.
struct BodyColour {
    /// A constant text, which outlives the appearance that it was read from.
    std::string_view part;
    std::uint32_t number;

    bool operator==(const BodyColour&) const = default;
};

/// The colours that the site's answer about a character's appearance names, from the head down.
std::vector<BodyColour> body_colours(std::string_view appearance);

/// Colours the parts that the model has, and answers how many those were.
std::size_t paint(dod::dom::Dom& dom, dod::Id model, std::span<const BodyColour> colours);

/// Where the player's appearance is described; none when that is blank.
std::optional<std::string> appearance_address(const dod::dom::Dom& dom, dod::Id player);

/// Paints the character as the answer from that address says.
void wear(dod::dom::Dom& dom, dod::Id character, std::string_view appearance);

/// Both of those, waiting for the host to fetch the appearance. A failure leaves the colours alone.
void dress(runtime::Runtime& runtime, dod::Id player, dod::Id character);

/// Gives the model's Head the head mesh unless it has a mesh, and answers whether it did.
bool give_head_mesh(dod::dom::Dom& dom, dod::Id model);

/// Does so for every character, and answers how many meshes that made.
std::size_t give_every_head_a_mesh(dod::dom::Dom& dom);

}  // namespace script::character
