#pragma once

#include <cstdint>
#include <vector>

#include "net/records.h"
#include "net/to_server.h"

namespace local {

/// The palette numbers that a user's character is painted in. Head and arms take the skin's.
struct Outfit {
    std::uint32_t skin;
    std::uint32_t shirt;
    std::uint32_t trousers;

    /// The same for the site and the server.
    static Outfit of(std::uint64_t user_id);
};

/// A player's body as the others see it. A client sends only where it is, so the server swings the limbs.
class Figure {
public:
    explicit Figure(std::uint32_t user_id);

    /// Follows a movement for `dt` seconds.
    void step(const net::packet::to_server::Movement& movement, float dt);

    /// Appends the six body parts.
    void add_to(std::vector<net::packet::Part>& parts) const;

    /// The player's line in a snapshot.
    net::packet::PlayerEntry entry() const;

private:
    std::uint32_t user_id_;
    Outfit outfit_;
    net::packet::to_server::Movement movement_;
    // How far through its two steps the walk is, in radians.
    float stride_ = 0;
    // How much of the walk and of the leap show, from 0 to 1.
    float walking_ = 0;
    float leaping_ = 0;
};

/// Whether the movement is that of a character off the ground.
bool is_airborne(const net::packet::to_server::Movement& movement);

}  // namespace local
