/*
 * Finds the keyframes for an animation id by its number: id_in takes the number from the text,
 * cached_path makes a file name of it, and sequence_for loads that file on first demand and shares
 * the result from then on.
 */
#include "script/character/animation_files.h"

#include <unordered_map>

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/text.h"
#include "dod/place_file.h"

namespace script::animation {
namespace {

using SharedSequence = std::shared_ptr<const keyframes::Sequence>;

SharedSequence read_sequence(const base::Path& folder, std::string_view animation_id) {
    const base::Path file = TRY_OR(nullptr, cached_path(folder, animation_id));
    keyframes::Sequence sequence = keyframes::read(TRY_OR(nullptr, dod::load(file)));
    if (sequence.keyframes().empty()) return nullptr;
    return std::make_shared<const keyframes::Sequence>(std::move(sequence));
}

}  // namespace

std::optional<std::uint64_t> id_in(std::string_view animation_id) {
    // Whichever of the two characters comes last counts: "a/b?id=507" leaves "507". Without
    // either, the text stays whole.
    const std::size_t separator = animation_id.find_last_of("=/");
    if (separator != std::string_view::npos) animation_id.remove_prefix(separator + 1);
    return base::parse_integer<std::uint64_t>(base::trim(animation_id));
}

std::optional<base::Path> cached_path(const base::Path& folder, std::string_view animation_id) {
    const std::uint64_t number = TRY_OR(std::nullopt, id_in(animation_id));
    const base::Path file = folder / fmt::format("{}.dodm", number);
    return base::is_file(file) ? std::optional(file) : std::nullopt;
}

SharedSequence sequence_for(const base::Path& folder, std::string_view animation_id) {
    thread_local base::TextMap<std::unordered_map<std::uint64_t, SharedSequence>> by_folder;
    const std::uint64_t number = TRY_OR(nullptr, id_in(animation_id));
    // The number is entered with a null before the file is read, so a failed read is remembered
    // like a good one, and a file that arrives later goes unseen by this thread. An id without a
    // number returns before it touches the cache.
    const auto [entry, is_new] = by_folder[folder.native()].try_emplace(number);
    if (is_new) entry->second = read_sequence(folder, animation_id);
    return entry->second;
}

}  // namespace script::animation
