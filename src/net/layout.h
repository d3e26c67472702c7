/*
 * Lists, for each record and packet, the fields that travel and their order. Each `fields`
 * overload returns a tuple of references made by `std::tie`, which the encoder reads from and the
 * decoder assigns through, so the two cannot disagree on the order. The type of a field, not its
 * name, picks its encoding. Swapping two fields of the same type still compiles and still
 * round-trips within one build, but a peer with the former order would misread them.
 */
#pragma once

#include <concepts>
#include <tuple>
#include <type_traits>

#include "net/records.h"
#include "net/to_client.h"
#include "net/to_server.h"

/// The wire order of every record and packet. One row serves both the encoder and the decoder.
namespace net::packet::layout {

/// `Kind`, const or not.
template <class T, class Kind>
concept Is = std::same_as<std::remove_const_t<T>, Kind>;

// `Is` admits both a const and a mutable `Shape`, so `auto&` yields const references for encoding
// and writable ones for decoding. `write_shape` and `read_shape` use this row on its own, so a
// change here alters their format too.
auto fields(Is<Shape> auto& p) {
    return std::tie(p.position, p.size, p.rotation, p.colour, p.opacity, p.material, p.collidable, p.kind,
                    p.surfaces);
}
auto fields(Is<Appearance> auto& p) {
    return std::tie(p.bytes, p.data, p.value);
}
auto fields(Is<Dressing> auto& p) {
    return std::tie(p.mesh, p.mesh_texture, p.mesh_scale, p.texture, p.reflectance);
}
// A field that is itself a record is expanded in place by its own row, with no length or marker
// around it.
auto fields(Is<Part> auto& p) {
    return std::tie(p.id, p.shape);
}
auto fields(Is<PartDressing> auto& p) {
    return std::tie(p.id, p.dressing);
}
// The unused fields must stay in the row: they still take up bytes, and leaving one out would
// shift all the fields after it.
auto fields(Is<PlayerEntry> auto& p) {
    return std::tie(p.user_id, p.position, p.unused_vector, p.yaw_radians, p.unused_float, p.health,
                    p.max_health, p.unused_bytes);
}

auto fields(Is<to_server::Join> auto& p) {
    return std::tie(p.name, p.ticket, p.always_one, p.version, p.appearance);
}
auto fields(Is<to_server::Movement> auto& p) {
    return std::tie(p.position, p.velocity, p.yaw_degrees, p.camera_pitch, p.humanoid_state);
}
// With a single field this is still a tuple, of one element, as `std::apply` needs.
auto fields(Is<to_server::Chat> auto& p) {
    return std::tie(p.text);
}
auto fields(Is<to_server::Tag4> auto& p) {
    return std::tie(p.shape);
}
auto fields(Is<to_server::Tag5> auto& p) {
    return std::tie(p.value);
}
auto fields(Is<to_server::Tag6> auto& p) {
    return std::tie(p.id, p.shape);
}
auto fields(Is<to_server::Tag7> auto& p) {
    return std::tie(p.first, p.second);
}
auto fields(Is<to_server::Tag8> auto& p) {
    return std::tie(p.value);
}
auto fields(Is<to_server::Tag9> auto& p) {
    return std::tie(p.value);
}
auto fields(Is<to_server::Voice> auto& p) {
    return std::tie(p.frame_number, p.frame);
}
auto fields(Is<to_server::VoiceMuted> auto& p) {
    return std::tie(p.muted);
}
auto fields(Is<to_server::MutePlayer> auto& p) {
    return std::tie(p.user_id, p.muted);
}
// An empty tuple: nothing is written after the tag, and decoding succeeds without reading any
// more.
auto fields(Is<to_server::Leave> auto&) {
    return std::tie();
}
auto fields(Is<to_server::Animation> auto& p) {
    return std::tie(p.animation_id, p.fade_time, p.weight, p.speed, p.playing);
}

auto fields(Is<to_client::Connected> auto& p) {
    return std::tie(p.user_id, p.unused_byte, p.spawn, p.text, p.core_script_year);
}
auto fields(Is<to_client::Rejected> auto& p) {
    return std::tie(p.reason);
}
auto fields(Is<to_client::World> auto& p) {
    return std::tie(p.unused_float, p.unused_colour, p.unused_number, p.scene_colour, p.unused_byte, p.parts,
                    p.dressings);
}
auto fields(Is<to_client::Players> auto& p) {
    return std::tie(p.unused_number, p.players);
}
auto fields(Is<to_client::PlayerJoined> auto& p) {
    return std::tie(p.user_id, p.name, p.appearance);
}
auto fields(Is<to_client::PlayerLeft> auto& p) {
    return std::tie(p.user_id);
}
auto fields(Is<to_client::Chat> auto& p) {
    return std::tie(p.unused_number, p.speaker, p.text);
}
auto fields(Is<to_client::Tag88> auto& p) {
    return std::tie(p.first, p.second, p.shape);
}
auto fields(Is<to_client::Tag89> auto& p) {
    return std::tie(p.value);
}
auto fields(Is<to_client::BrickMoved> auto& p) {
    return std::tie(p.id, p.shape);
}
auto fields(Is<to_client::Tag8B> auto& p) {
    return std::tie(p.first, p.second);
}
auto fields(Is<to_client::Teleport> auto& p) {
    return std::tie(p.position, p.yaw_degrees);
}
auto fields(Is<to_client::Tag8D> auto& p) {
    return std::tie(p.value);
}
auto fields(Is<to_client::Tag8E> auto& p) {
    return std::tie(p.first, p.second);
}
// Unlike the client's `Voice`, this one starts with the user and has the gain between the frame
// number and the frame.
auto fields(Is<to_client::Voice> auto& p) {
    return std::tie(p.user_id, p.frame_number, p.gain, p.frame);
}
auto fields(Is<to_client::VoiceState> auto& p) {
    return std::tie(p.user_id, p.state, p.talking);
}
auto fields(Is<to_client::Bodies> auto& p) {
    return std::tie(p.unused_number, p.parts);
}
auto fields(Is<to_client::ClientContent> auto& p) {
    return std::tie(p.file);
}
auto fields(Is<to_client::Lighting> auto& p) {
    return std::tie(p.ambient, p.outdoor_ambient, p.color_shift_top, p.color_shift_bottom, p.fog_color,
                    p.fog_start, p.fog_end, p.brightness, p.clock_time, p.geographic_latitude, p.outlines,
                    p.global_shadows, p.unused_bytes, p.sky_shown);
}
auto fields(Is<to_client::Terrain> auto& p) {
    return std::tie(p.smooth_grid, p.cluster_grid_v3, p.material_colors, p.water_color, p.water_transparency,
                    p.water_reflectance, p.water_wave_size, p.water_wave_speed);
}
auto fields(Is<to_client::Kicked> auto& p) {
    return std::tie(p.reason, p.code);
}
// The client's `Animation` fields in the same order, with the user in front.
auto fields(Is<to_client::Animation> auto& p) {
    return std::tie(p.user_id, p.animation_id, p.fade_time, p.weight, p.speed, p.playing);
}

}  // namespace net::packet::layout
