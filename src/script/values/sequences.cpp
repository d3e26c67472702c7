#include <optional>
#include <vector>

#include "base/result.h"
#include "script/binding/userdata_type.h"
#include "script/values/color3.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

/// A number or a colour at one time.
template <class Level, Tag KeypointTag>
struct Keypoint {
    static constexpr Tag kTag = KeypointTag;

    float time;
    Level value;
    float envelope = 0;

    static Keypoint make(float time, Level value, std::optional<float> envelope) {
        return {time, value, envelope.value_or(0)};
    }
};

float level_or(Value value, float fallback) {
    return float_or(value, fallback);
}

Color3 level_or(Value value, Color3 fallback) {
    return record_or(value, fallback);
}

/// Any number of keypoints, in the order given.
template <class Point, Tag SequenceTag>
struct Sequence {
    static constexpr Tag kTag = SequenceTag;

    std::vector<Point> keypoints;

    /// From a table of keypoints, or else from the levels at the two ends.
    static Outcome<Sequence> make(Value first, Value last) {
        if (const auto table = first.get<Table>()) return from_list(*table);
        const auto start = level_or(first, decltype(Point::value){});
        return Sequence{{{0, start}, {1, level_or(last, start)}}};
    }

    static Outcome<Sequence> from_list(const Table& list) {
        Sequence sequence;
        TRY(list.for_each([&](Value, Value entry) -> Outcome<> {
            sequence.keypoints.push_back(TRY(entry.to<Point>()));
            return {};
        }));
        return sequence;
    }
};

using NumberKeypoint = Keypoint<float, Tag::NumberKeypoint>;
using ColourKeypoint = Keypoint<Color3, Tag::ColourKeypoint>;
using NumberSequence = Sequence<NumberKeypoint, Tag::NumberSequence>;
using ColourSequence = Sequence<ColourKeypoint, Tag::ColourSequence>;

template <class Point>
void install_keypoint(Context context, const char* global) {
    static constexpr Field kFields[] = {
        {"Time", field<&Point::time>},
        {"Value", field<&Point::value>},
        {"Envelope", field<&Point::envelope>},
    };
    static constexpr Method kConstructors[] = {{"new", bind<Point::make>}};
    define_type<Point>(context, {.fields = kFields});
    set_global_table(context, global, kConstructors);
}

template <class List>
void install_sequence(Context context, const char* global) {
    static constexpr Field kFields[] = {{"Keypoints", field<&List::keypoints>}};
    static constexpr Method kConstructors[] = {{"new", bind<List::make>}};
    define_type<List>(context, {.fields = kFields});
    set_global_table(context, global, kConstructors);
}

}  // namespace

void install_sequences(Context context) {
    install_keypoint<NumberKeypoint>(context, "NumberSequenceKeypoint");
    install_keypoint<ColourKeypoint>(context, "ColorSequenceKeypoint");
    install_sequence<NumberSequence>(context, "NumberSequence");
    install_sequence<ColourSequence>(context, "ColorSequence");
}

}  // namespace script::values
