/*
 * Pairs packets with the bytes they must have on the wire, for both directions of the protocol.
 * The bytes are written as hexadecimal text in which blanks part the fields, and hex() turns such
 * a text into real bytes. Values that recur, such as small floats and one shape, are spelled once
 * as constants and joined into the longer texts. A change to a packet's layout has to be made by
 * hand in its text here, since nothing in these lists is computed by the code that encodes
 * packets.
 */
#include "net/samples.h"

#include "base/encoding.h"

namespace net::samples {
namespace {

using namespace packet;

// The floats 1 to 6, and two vectors of them.
const std::string k1 = "0000803f ", k2 = "00000040 ", k3 = "00004040 ";
// Floats go low byte first: 1.0f is 0x3f800000, so its text is 0000803f. The blank at the end of
// each constant is harmless, because hex() takes blanks out.
const std::string k4 = "00008040 ", k5 = "0000a040 ", k6 = "0000c040 ";
// These strings are built at start-up in the order they are written, so the joined ones must stay
// below their parts. Another file's static initialiser may run earlier and would find them still
// empty.
const std::string k123 = k1 + k2 + k3, k456 = k4 + k5 + k6;

// Position, size and rotation hold different runs of numbers, so that swapping two of them changes
// the bytes.
const Shape kShape{.position = {1, 2, 3},
                   .size = {4, 5, 6},
                   .rotation = {4, 3, 2, 1},
                   .colour = {10, 11, 12},
                   .opacity = 0,
                   .material = 0x0110,
                   .collidable = true,
                   .kind = 7,
                   .surfaces = {1, 2, 3, 4, 5, 6}};
// Ten floats take 40 bytes, and the rest 14: three of colour, one of opacity, two of material, one
// each for collidable and kind, and six surfaces. The material 0x0110 reads 1001 because its low
// byte goes first.
const std::string kShapeBytes = k123 + k456 + k4 + k3 + k2 + k1 + "0a0b0c 00 1001 01 07 010203040506 ";

}  // namespace

// Only the space character is taken out, so a tab or a line break would reach from_hex() as it
// stands.
base::Bytes hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    return base::from_hex(digits).value();
}

// A plain count would repeat after 256 bytes. Here the count skips one value after every 251, so
// byte 256 holds 257 modulo 256, which is 1, where byte 0 holds 0. The whole pattern comes round
// only after 16064 bytes.
base::Bytes counting_bytes(std::size_t size) {
    base::Bytes bytes(size);
    for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<std::uint8_t>(at + at / 251);
    return bytes;
}

std::vector<Sample<ClientPacket>> client_packets() {
    using namespace to_server;
    // A string goes as a two-byte length and then its UTF-8 bytes: "hé" has length 3, since é
    // takes two. A voice frame has a four-byte length instead. Join sets two of its fields, and
    // the rest of its bytes come from the type's defaults.
    return {
        {Join{.name = "Al", .ticket = "t"},
         "01 0200416c 010074 01000000 0900 54524e2d322e312e38" + std::string(36, 'f') + "00000000" + k1},
        {Movement{.position = {1, 2, 3},
                  .velocity = {4, 5, 6},
                  .yaw_degrees = 1,
                  .camera_pitch = 2,
                  .humanoid_state = 8},
         "02" + k123 + k456 + k1 + k2 + "08"},
        {Chat{"hé"}, "03 0300 68c3a9"},
        {Tag4{kShape}, "04" + kShapeBytes},
        {Tag5{0x01020304}, "05 04030201"},
        {Tag6{9, kShape}, "06 09000000" + kShapeBytes},
        {Tag7{9, 3}, "07 09000000 03"},
        {Tag8{0x0102030405060708}, "08 0807060504030201"},
        {Tag9{200}, "09 c8"},
        {Voice{.frame_number = 258, .frame = {0xAA, 0xBB}}, "0a 02010000 02000000aabb"},
        {VoiceMuted{true}, "0b 01"},
        {MutePlayer{.user_id = 42, .muted = false}, "0c 2a000000 00"},
        {Leave{}, "0d"},
        {Animation{.animation_id = "7", .fade_time = 1, .weight = 2, .speed = 3, .playing = true},
         "0e 010037" + k123 + "01"},
    };
}

std::vector<Sample<ServerPacket>> server_packets() {
    using namespace to_client;
    const Dressing dressing{
        .mesh = "m", .mesh_texture = "n", .mesh_scale = {1, 2, 3}, .texture = "t", .reflectance = 4};
    // The four floats from yaw_radians to max_health are 1 to 4, which the expected text spells as
    // k123 + k4.
    const PlayerEntry player{.user_id = 42,
                             .position = {1, 2, 3},
                             .unused_vector = {4, 5, 6},
                             .yaw_radians = 1,
                             .unused_float = 2,
                             .health = 3,
                             .max_health = 4,
                             .unused_bytes = {5, 6}};
    // The width of a count depends on the packet: World counts its parts in four bytes, Players
    // its players in two. The bytes of an appearance carry no count: the one value given is padded
    // with 34 zero digits to 18 bytes.
    return {
        {Connected{
             .user_id = 42, .unused_byte = 5, .spawn = {1, 2, 3}, .text = "a", .core_script_year = 2020},
         "81 2a000000 05" + k123 + "010061 e407"},
        {Rejected{"no"}, "82 02006e6f"},
        {World{.unused_float = 1,
               .unused_colour = {1, 2, 3},
               .unused_number = 4,
               .scene_colour = {5, 6, 7},
               .unused_byte = 8,
               .parts = {{9, kShape}},
               .dressings = {{10, dressing}}},
         "83" + k1 + "010203 0400 050607 08 01000000 09000000" + kShapeBytes +
             "01000000 0a000000 01006d 01006e" + k123 + "010074" + k4},
        {Players{7, {player}}, "84 07000000 0100 2a000000" + k123 + k456 + k123 + k4 + "0506"},
        {PlayerJoined{.user_id = 42, .name = "Al", .appearance = {.bytes = {1}, .data = {9}, .value = 2}},
         "85 2a000000 0200416c 01" + std::string(34, '0') + "0100000009" + k2},
        {PlayerLeft{42}, "86 2a000000"},
        {Chat{.unused_number = 1, .speaker = "Al", .text = "hi"}, "87 01000000 0200416c 02006869"},
        {Tag88{1, 2, kShape}, "88 01000000 02000000" + kShapeBytes},
        {Tag89{3}, "89 03000000"},
        {BrickMoved{9, kShape}, "8a 09000000" + kShapeBytes},
        {Tag8B{1, 2}, "8b" + k1 + "02000000"},
        {Teleport{.position = {1, 2, 3}, .yaw_degrees = 4}, "8c" + k123 + k4},
        {Tag8D{0x0102030405060708}, "8d 0807060504030201"},
        {Tag8E{1, "x"}, "8e 01 010078"},
        {Voice{.user_id = 42, .frame_number = 2, .gain = 128, .frame = {0xAA}},
         "8f 2a000000 02000000 80 01000000aa"},
        {VoiceState{.user_id = 42, .state = 3, .talking = true}, "90 2a000000 03 01"},
        {Bodies{7, {{9, kShape}}}, "91 07000000 01000000 09000000" + kShapeBytes},
        {ClientContent{{1, 2, 3}}, "92 03000000 010203"},
        {Lighting{.ambient = {1, 2, 3},
                  .outdoor_ambient = {4, 5, 6},
                  .color_shift_top = {7, 8, 9},
                  .color_shift_bottom = {10, 11, 12},
                  .fog_color = {13, 14, 15},
                  .fog_start = 1,
                  .fog_end = 2,
                  .brightness = 3,
                  .clock_time = 4,
                  .geographic_latitude = 5,
                  .outlines = true,
                  .global_shadows = false,
                  .unused_bytes = {6, 7},
                  .sky_shown = true},
         "93 010203 040506 070809 0a0b0c 0d0e0f" + k123 + k4 + k5 + "01 00 0607 01"},
        {Terrain{.smooth_grid = {1},
                 .cluster_grid_v3 = {},
                 .material_colors = {2, 3},
                 .water_color = {4, 5, 6},
                 .water_transparency = 1,
                 .water_reflectance = 2,
                 .water_wave_size = 3,
                 .water_wave_speed = 4},
         "94 0100000001 00000000 020000000203 040506" + k123 + k4},
        {Kicked{.reason = "no", .code = 267}, "95 02006e6f 0b010000"},
        {Animation{
             .user_id = 42, .animation_id = "7", .fade_time = 1, .weight = 2, .speed = 3, .playing = false},
         "96 2a000000 010037" + k123 + "00"},
    };
}

}  // namespace net::samples
