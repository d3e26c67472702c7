/*
 * Times loading, absorbing and emptying part trees, and weighs a loaded one in heap bytes. Trees
 * come from `place_of`, and the plain vector that serves as a baseline gets its values from the
 * same `describe_part`, so both sides carry equal data. A trial builder prepares its input when it
 * is called and returns a closure that times one round, which keeps the preparation out of the
 * clock. The figures then divide the times of two such closures, or divide heap growth by the
 * number of parts.
 */
#include <optional>
#include <string>
#include <vector>

#include "dod/binary/writer.h"
#include "dod/place_file.h"
#include "support/figure.h"

namespace dod {
namespace {

using namespace types;

// Ten times `kFew`, so work that grows in step with the parts gives a ratio near 10, and work that
// grows with their square one near 100.
constexpr int kMany = 100'000;
constexpr int kFew = 10'000;
// Has to equal the number of `store` calls in `describe_part`. With a smaller number the
// baseline's vectors would grow while they are filled, and the figure measured against them would
// look better than it is.
constexpr std::size_t kPropertyCount = 12;

/// Hands `store` the twelve properties of a part.
void describe_part(int index, const std::string& name, auto store) {
    const auto step = static_cast<float>(index);
    // A true rotation about the y axis, as 0.6² + 0.8² = 1. Parts 0, 4, 8 and so on get it, the
    // others the identity, so a place holds both kinds.
    const Rotation tilted = {0.6f, 0, 0.8f, 0, 1, 0, -0.8f, 0, 0.6f};
    store("Name"_name, name);
    store("CFrame"_name, CFrame{{step, 4, -step}, index % 4 == 0 ? tilted : kIdentityRotation});
    store("size"_name, Vector3{4, 1.2f, 2});
    store("Velocity"_name, Vector3{});
    store("Color3uint8"_name, Color3uint8{{1, 0.2f, 0}});
    store("Anchored"_name, true);
    store("CanCollide"_name, index % 2 == 0);
    store("Transparency"_name, 0.25f);
    store("Reflectance"_name, 0.0f);
    store("Material"_name, Enum{256});
    store("shape"_name, Enum{1});
    store("CollisionGroupId"_name, index % 8);
}

std::string part_name(int index) {
    return "Part" + std::to_string(index);
}

/// A Workspace, with id 0, that holds the parts.
dom::Dom place_of(int parts) {
    dom::Dom dom;
    const Id workspace = dom.insert("Workspace"_name, "Workspace");
    for (int index = 0; index < parts; ++index) {
        const Id part = dom.insert("Part"_name, "Part", workspace);
        // The callback takes a `Variant`, so whatever type `describe_part` passes is converted on
        // the way in.
        describe_part(index, part_name(index),
                      [&](Name name, Variant value) { dom.set(part, name, std::move(value)); });
    }
    return dom;
}

/// Times `make`, but not the freeing of what it made.
bench::Trial making(auto make) {
    return [make] {
        // A round pays for sorting what the round before it freed, so let that be one of its own size.
        benchmark::DoNotOptimize(make());
        // Declared outside the timed lambda, so the result is destroyed only after `seconds` has
        // returned. Moving the result into it does count.
        std::optional<decltype(make())> made;
        return bench::seconds([&] { benchmark::DoNotOptimize(made.emplace(make())); });
    };
}

bench::Trial loading(base::Bytes file) {
    // The bytes live in the closure and are read again in every round. Both formats enter through
    // `from_bytes`, which gets no hint of which one it is.
    return making([file = std::move(file)] { return from_bytes(file).value(); });
}

bench::Trial loading_binary(int parts) {
    return loading(binary::to_bytes(place_of(parts)).value());
}

bench::Trial loading_xml(int parts) {
    return loading(to_xml_bytes(place_of(parts)));
}

// The baseline: the same names and values with no tree, no ids and no property names.
bench::Trial filling_a_vector(int parts) {
    struct Record {
        std::string name;
        std::vector<Variant> values;
    };
    return making([parts] {
        std::vector<Record> records;
        // Room is taken up front here and for the values below, so regrowing is not part of the
        // baseline.
        records.reserve(parts);
        for (int index = 0; index < parts; ++index) {
            Record& record = records.emplace_back(part_name(index));
            record.values.reserve(kPropertyCount);
            describe_part(index, record.name,
                          [&](Name, Variant value) { record.values.push_back(std::move(value)); });
        }
        return records;
    });
}

bench::Trial absorbing(int parts) {
    // The closure is not mutable, so `other` is const in it: `absorb` cannot empty it, and the
    // next round finds the same tree.
    return making([other = place_of(parts)] {
        dom::Dom dom;
        dom.absorb(other);
        return dom;
    });
}

bench::Trial emptying(int parts) {
    return [full = place_of(parts)] {
        // Destroying uses the tree up, so each round works on a copy, made before the clock
        // starts.
        dom::Dom dom = full;
        return bench::seconds([&] {
            // Id 0 is the Workspace that `place_of` inserts first. The ids are copied out before
            // the loop, since destroying a child changes the list being walked.
            for (const Id child : dom.children(0).to_vector()) dom.destroy(child);
        });
    };
}

// The trials are built inside the figure's lambda, so the places are made when the figure is
// measured and not when the program starts. Work in step with the parts gives 10, and the usual
// limit of 13 leaves 3 for caches and allocation.
bench::Figure scales(const std::string& work, bench::Trial (*trial)(int), double limit = 13) {
    return {"dod: " + work + ", 100,000 parts over 10,000", bench::at_most(limit),
            [trial] { return bench::trial_ratio(trial(kMany), trial(kFew)); }};
}

const bench::Figure kLoading("dod: loading a binary place over filling a plain vector", bench::at_most(3),
                             [] {
                                 return bench::trial_ratio(loading_binary(kMany), filling_a_vector(kMany));
                             });

const bench::Figure kXmlOverBinary("dod: loading an XML place over the same place in binary",
                                   bench::at_most(5), [] {
                                       return bench::trial_ratio(loading_xml(kMany), loading_binary(kMany));
                                   });

const bench::Figure kMemory("dod: bytes of memory for each loaded part", bench::at_most(1024), [] {
    const base::Bytes file = binary::to_bytes(place_of(kMany)).value();
    // Read after the file exists, so its bytes are in both readings and cancel out. `dom` has to
    // be alive at the second reading.
    const std::size_t before = bench::heap_bytes();
    const dom::Dom dom = from_bytes(file).value();
    return static_cast<double>(bench::heap_bytes() - before) / kMany;
});

const bench::Figure kScaling[] = {
    scales("loading a binary place", loading_binary),
    scales("loading an XML place", loading_xml),
    scales("absorbing a tree", absorbing),
    scales("emptying one parent", emptying, 11.5),
};

}  // namespace
}  // namespace dod
