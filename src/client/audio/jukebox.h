#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "dod/dom.h"
#include "render/content/resolver.h"
#include "sound/hardware.h"
#include "sound/mixer.h"
#include "world/math.h"

namespace client::jukebox {

/// Plays a place's Sounds. Main thread only; it shares nothing but the mixer with the device.
class Jukebox {
public:
    /// One without a device, whose voices nothing plays.
    static Jukebox quiet() { return {}; }

    /// One on the default output device. Without a device it says why on standard error, and is quiet.
    static Jukebox open();

    /// Makes the voices follow the tree's Sounds, as heard from `listener` at a master volume from 0 to 1,
    /// and writes back how far each has come. A script that stores a TimePosition moves the voice there.
    void follow(dod::dom::Dom& dom, const render::content::Resolver& resolver, world::math::Vec3 listener,
                float master_volume);

    /// The number of voices that have not finished.
    std::size_t playing() const;

    /// The mixer, in which a Sound's voice goes by the Sound's id.
    sound::mixer::SharedMixer& mixer() const { return *mixer_; }

private:
    using SharedClip = std::shared_ptr<const sound::clip::Clip>;

    /// A Sound that is playing, from one frame to the next.
    struct Track {
        dod::Id sound;
        /// Chosen when it starts; null when the SoundId was of no use.
        SharedClip clip;
        /// The TimePosition last written; none before the first.
        std::optional<float> written{};
        /// Where to move the voice, in frames of the clip.
        std::optional<double> seek{};
        float gain = 0;
        float pitch = 1;
        bool looped = false;
        bool finished = false;
    };

    std::vector<Track> tracks_of(const dod::dom::Dom& dom, const render::content::Resolver& resolver);
    const SharedClip& clip_for(std::string_view sound_id, const render::content::Resolver& resolver);
    void read_settings(const dod::dom::Dom& dom, world::math::Vec3 listener);
    void update_voices(float master_volume);
    void write_progress(dod::dom::Dom& dom);

    std::shared_ptr<sound::mixer::SharedMixer> mixer_ = std::make_shared<sound::mixer::SharedMixer>();
    std::optional<sound::hardware::Speakers> speakers_;
    /// By SoundId. A null one is never tried again.
    base::TextMap<SharedClip> clips_;
    /// In id order.
    std::vector<Track> tracks_;
};

}  // namespace client::jukebox
