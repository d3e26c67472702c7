/*
 * Holds maps and queues that come into being with their first write; reading an unknown name
 * answers empty and creates nothing. Expiry is lazy: get and range pass over a dead entry, which
 * stays stored until set replaces it or remove takes it. The caller supplies the time, so set, get
 * and range must be given the same clock.
 */
#include "script/stores/memory.h"

#include <ranges>

namespace script::memorystore {

std::optional<std::string> Memory::get(std::string_view map, std::string_view key, double now) const {
    const auto named = maps_.find(map);
    if (named == maps_.end()) return std::nullopt;
    const auto entry = named->second.find(key);
    // The end of the lifetime is exclusive: an entry set at 10 with a ttl of 5 is alive at 14.9
    // and gone at 15.
    if (entry == named->second.end() || !entry->second.alive_at(now)) return std::nullopt;
    return entry->second.value;
}

void Memory::set(std::string_view map, std::string_view key, std::string value, std::optional<double> ttl,
                 double now) {
    // No ttl stays no expiry, while a ttl of zero or less stores an entry that is already dead at
    // `now`.
    const std::optional<double> expires = ttl.transform([now](double seconds) { return now + seconds; });
    // The old expiry goes with the old value, so setting without a ttl makes an expiring key
    // permanent.
    maps_[std::string(map)][std::string(key)] = {std::move(value), expires};
}

std::optional<std::string> Memory::remove(std::string_view map, std::string_view key) {
    const auto named = maps_.find(map);
    if (named == maps_.end()) return std::nullopt;
    const auto entry = named->second.find(key);
    if (entry == named->second.end()) return std::nullopt;
    // Extracting unlinks the node and hands over ownership, so the value can be moved out instead
    // of copied.
    return std::move(named->second.extract(entry).mapped().value);
}

std::vector<std::pair<std::string, std::string>> Memory::range(std::string_view map, bool ascending,
                                                               std::size_t count, double now) const {
    std::vector<std::pair<std::string, std::string>> page;
    const auto fill_from = [&](const auto& entries) {
        for (const auto& [key, held] : entries) {
            // Tested before an entry is taken, so a count of 0 gives an empty page. Expired
            // entries do not use up the count.
            if (page.size() == count) return;
            if (held.alive_at(now)) page.emplace_back(key, held.value);
        }
    };

    const auto named = maps_.find(map);
    if (named == maps_.end()) return page;
    if (ascending) {
        fill_from(named->second);
    } else {
        fill_from(named->second | std::views::reverse);
    }
    return page;
}

void Memory::push(std::string_view queue, std::string value) {
    queues_[std::string(queue)].push_back(std::move(value));
}

std::vector<std::string> Memory::read(std::string_view queue, std::size_t count) {
    std::vector<std::string> taken;
    const auto named = queues_.find(queue);
    if (named == queues_.end()) return taken;
    // The front is moved out first and popped by the loop step. A drained queue remains as an
    // empty deque.
    for (auto& waiting = named->second; taken.size() < count && !waiting.empty(); waiting.pop_front()) {
        taken.push_back(std::move(waiting.front()));
    }
    return taken;
}

std::size_t Memory::queued(std::string_view queue) const {
    const auto named = queues_.find(queue);
    return named == queues_.end() ? 0 : named->second.size();
}

}  // namespace script::memorystore
