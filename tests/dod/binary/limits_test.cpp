#include <gmock/gmock.h>

#include "dod/binary/reader.h"
#include "dod/binary/writer.h"
#include "support/rewriting.h"

namespace dod::binary {
namespace {

using testing::IsEmpty;

/// `count` Folders, the first of which has `properties` booleans of its own. The format gives each of the
/// others those as well.
dom::Dom folders(std::size_t count, std::size_t properties) {
    dom::Dom dom;
    const Id first = dom.insert("Folder"_name, "Folder");
    for (std::size_t index = 0; index < properties; ++index) {
        dom.set(first, Name("P" + std::to_string(index)), true);
    }
    while (dom.size() < count) dom.insert("Folder"_name, "Folder");
    return dom;
}

/// One instance of the class, with one property of that name.
dom::Dom named(std::string_view class_name, std::string_view property) {
    dom::Dom dom;
    dom.set(dom.insert(Name(class_name), "x"), Name(property), true);
    return dom;
}

/// Instances that share one text of a mebibyte, which the tree holds once and a file once for each.
dom::Dom sharing_a_long_text(std::size_t count) {
    const types::Variant text = types::String(std::size_t{1} << 20, 'a');
    dom::Dom dom;
    while (dom.size() < count) dom.set(dom.insert("StringValue"_name, "s"), "Value"_name, text);
    return dom;
}

dom::Dom roots(std::size_t count) {
    dom::Dom dom;
    dom.reserve(count);
    while (dom.size() < count) dom.insert("Part"_name, "");
    return dom;
}

std::string refusal_of(const dom::Dom& dom) {
    const auto file = to_bytes(dom);
    return file ? "none" : file.error().text();
}

const std::string kLong(256, 'a');
const std::string kLongest(255, 'a');

TEST(BinaryWriter, RefusesWhatItsReaderWouldRefuse) {
    const std::pair<dom::Dom, std::string> cases[] = {
        {folders(1000, 16'777), "16778000 property values, where it may hold 16777216"},
        {named(kLong, "x"), "256 bytes in a class name, where it may hold 255"},
        {named("Folder", kLong), "256 bytes in a property name, where it may hold 255"},
        {sharing_a_long_text(4097), "4296032274 bytes in one chunk, where it may hold 4294967295"},
        {roots(1'048'577), "1048577 instances, where it may hold 1048576"},
    };
    for (const auto& [dom, refusal] : cases) {
        EXPECT_EQ(refusal_of(dom), "too large for a binary file: " + refusal);
    }
}

TEST(BinaryWriter, WritesWhatItsReaderTakesUpToEachLimit) {
    // 1024 Folders of 16,383 properties and a name are exactly the values that a file may hold.
    EXPECT_EQ(refusal_of(folders(1024, 16'383)), "none");

    const Loaded loaded = from_bytes_verbose(to_bytes(named(kLongest, kLongest)).value()).value();
    EXPECT_THAT(loaded.warnings, IsEmpty());
    EXPECT_EQ(loaded.dom.get(0).class_name, Name(kLongest));
    EXPECT_NE(loaded.dom.get(0).get(Name(kLongest)), nullptr);
}

TEST(PlaceRewriting, TakesTheBinaryWritersRefusalAsAnAnswer) {
    for (const dom::Dom& dom : {folders(1000, 16'777), named(kLong, kLong)}) {
        EXPECT_EQ(support::rewriting_fault(dom), std::nullopt);
    }
}

}  // namespace
}  // namespace dod::binary
