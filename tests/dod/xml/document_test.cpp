/*
 * Feeds small documents to the xml reader and checks the tree that comes out, then checks the text
 * that the writer makes of a tree. Much of it concerns neighbouring items that are written almost
 * alike: what one item holds must not leak into the next, however small the difference. Ids follow
 * document order, so the expectations index the items from 0.
 */
#include <gmock/gmock.h>

#include "dod/read_limits.h"
#include "dod/xml/reader.h"
#include "dod/xml/writer.h"

namespace dod::xml {
namespace {

using testing::ElementsAre;

/// The classes in document order, each with a dot for every ancestor; or the error.
std::string outline(std::string_view document) {
    const auto dom = from_bytes(base::as_bytes(document));
    if (!dom) return dom.error().text();
    std::string out;
    for (const Id id : dom->walk()) {
        // Climbs from the instance to its root and adds a dot per level, so B inside A gives
        // "A;.B;".
        for (auto above = dom->get(id).parent; above; above = dom->get(*above).parent) out += '.';
        out += fmt::format("{};", dom->get(id).class_name.text());
    }
    return out;
}

TEST(XmlDocument, IsReadLenientlyUpToTheEndOfItsRoot) {
    // An end tag of the wrong name closes the innermost element, and elements left open at the end
    // are accepted. A document cut off inside a tag, comment or CDATA section is refused. Items
    // outside the first root or under an unknown element are ignored, and unknown entities stay as
    // written. `</ziduvo>` ends the reading even inside a value, which keeps A and loses the B
    // after it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<ziduvo><Item class='A'><Item class = \"B>\"/></Item><Item/></ziduvo>", "A;.B>;;"},
        {"<ziduvo><Item class='A'></b><Item class='B'><Item class='C'>", "A;B;.C;"},
        {"<ziduvo><Meta><Item class='A'/></Meta><Item bare class='B&amp;&c'/></ziduvo></a><", "B&&c;"},
        {"<Item class='A'/><ziduvo/><ziduvo><Item class='B'/></ziduvo>", ""},
        {"<ziduvo><!DOCTYPE a [<!ENTITY e 'x'>]><?b?><Item class='&e;'/>", "&e;;"},
        {"<ziduvo><Item class='A'><Properties><Vector3 name='P'><X>1</ziduvo></Vector3></Properties></Item>"
         "<Item class='B'/>",
         "A;"},
        {"<ziduvo><Item class='A'><Properties><Vector3 name='P'></ziduvo></Vector3></Properties></Item>"
         "<Item class='B'/>",
         "A;"},
        {"<a><ziduvo/></a>", "not a ziduvo place or model"},
        {"<ziduvo></a></b>", "malformed xml"},
        {"<ziduvo><Item class='A>", "malformed xml"},
        {"<ziduvo><![CDATA[", "malformed xml"},
        {"<ziduvo><!-- ", "malformed xml"},
    };
    for (const auto& [document, expected] : cases) EXPECT_EQ(outline(document), expected) << document;
}

TEST(XmlDocument, RefsResolveOnceEveryItemIsKnown) {
    // The reference "twice" stands before the second item of that name is read. Both B and C carry
    // it, and the later one wins.
    const dom::Dom dom = from_bytes(base::as_bytes(R"(<ziduvo>
        <Item class="A" referent="a">
            <Item class="B" referent="twice"/>
            <Properties>
                <Ref name="Ahead"> twice </Ref> <int name="Ahead">1</int>
                <Ref name="Lost">nobody</Ref> <Ref name="Null">null</Ref>
                <string name="Name">first</string> <ProtectedString name="Name">second</ProtectedString>
                <int>1</int> <Unknown name="U"><int name="V">1</int></Unknown>
            </Properties>
            <Properties><int name="Late">1</int></Properties>
        </Item>
        <Item class="C" referent="twice"/> <Item class="D" referent="null"/>
    </ziduvo>)"))
                             .value();
    EXPECT_THAT(dom.walk(), ElementsAre(0, 1, 2, 3));
    const dom::Instance& a = dom.get(0);
    EXPECT_EQ(dom.name(0), "first");
    // Ahead, Lost, Null and Name. The second property of a name is dropped, as are the one without
    // a name, the one of unknown type and the second Properties block.
    EXPECT_EQ(a.properties.size(), 4u);
    EXPECT_EQ(a.ref("Ahead"_name), 2u);
    EXPECT_EQ(a.ref("Lost"_name), std::nullopt);
    // The text "null" means no reference, even though D carries it as its referent.
    EXPECT_EQ(a.ref("Null"_name), std::nullopt);
    // Without a Name property an instance is called after its class.
    EXPECT_EQ(dom.name(1), "B");
}

TEST(XmlDocument, PropertiesMeanTheSameWhetherOrNotTheItemBeforeListedThemAlike) {
    // The lists stray from one another by a type, an extra property, a comment, a space inside a
    // tag or loose text between elements. None of these may make a value land under the wrong name
    // or kind.
    const dom::Dom dom = from_bytes(base::as_bytes(R"(<ziduvo>
        <Item><Properties>
            <float name="a">1</float> <int name="b">2</int><float name="c">3</float>
        </Properties></Item>
        <Item><Properties>
            <float name="a">4</float><!----><float name="b">5</float> <float name="c"/><float name="d">6</float>
        </Properties></Item>
        <Item><Properties>
            <float name="a" >7</float><int name="b">8</int><float name="c">9</float>
        </Properties></Item>
        <Item><Properties>
            <float name="a">10</float>text<float name="b">11</float><float name="c">12</float>
        </Properties></Item>
    </ziduvo>)"))
                             .value();
    const auto values = [&](Id id) {
        const dom::Instance& item = dom.get(id);
        return std::tuple(*item.get("a"_name), *item.get("b"_name), *item.get("c"_name));
    };
    using types::Variant;
    EXPECT_EQ(values(0), std::tuple(Variant(1.0f), Variant(2), Variant(3.0f)));
    // Here `b` is a float where the item before had an int, and the empty `c` reads as 0.
    EXPECT_EQ(values(1), std::tuple(Variant(4.0f), Variant(5.0f), Variant(0.0f)));
    EXPECT_THAT(dom.get(1).get("d"_name), testing::Pointee(Variant(6.0f)));
    // Back to an int, so the kind is taken from this item's own tag and not from the one before.
    EXPECT_EQ(values(2), std::tuple(Variant(7.0f), Variant(8), Variant(9.0f)));
    EXPECT_EQ(values(3), std::tuple(Variant(10.0f), Variant(11.0f), Variant(12.0f)));
}

TEST(XmlDocument, ValuesMeanTheSameWhetherOrNotTheItemBeforeWroteThemAlike) {
    // Each Item's value element differs from the one before in a single way.
    const std::pair<std::string_view, types::Vector3> cases[] = {
        {"<X>1</X><Y>2</Y><Z>3</Z>", {1, 2, 3}},
        {"<X>4</X><Y>5</Y><Z>6</Z>", {4, 5, 6}},
        {"<X>7</X><Y>8</Y>", {7, 8, 0}},
        {"<X>1</X><Y>2</Y><Z>3</Z><Y>9</Y>", {1, 2, 3}},
        {"<X>1</X> <Y>2</Y>\n<Z>3</Z> ", {1, 2, 3}},
        {"<Z>1</Z><Y>2</Y><X>3</X>", {3, 2, 1}},
        {"<Z>4</Z><Y>&#53;</Y><X>6</X>", {6, 5, 4}},
        {"<Z>7</Z><Y>8</X><X>9</Y>", {9, 8, 7}},
        {"<Z>1</Z><Y><![CDATA[2]]></Y><X>3</X>", {3, 2, 1}},
        {"<Z>4</Z><W><Y>5</Y></W><X>6</X>", {6, 0, 4}},
        {"<Z>7</Z><Y/><X>9</X>", {9, 0, 7}},
        {"<Z>1</Z><Y>2</Y><X>3</X>", {3, 2, 1}},
    };
    std::string document = "<ziduvo>";
    // A missing or empty component is 0, a repeated one keeps its first value, and one nested in
    // an unknown element does not count. The order of components is free, and character references
    // and CDATA are read as text. The string after the vector shows that reading goes on at the
    // right place once the value ends.
    for (const auto& [inside, _] : cases) {
        document += fmt::format(
            R"(<Item class="P"><Properties><string name="Name">a</string>)"
            R"(<Vector3 name="v">{}</Vector3><string name="s">b&amp;c</string></Properties></Item>)",
            inside);
    }
    const dom::Dom dom = from_bytes(base::as_bytes(document + "</ziduvo>")).value();
    ASSERT_EQ(dom.size(), std::size(cases));
    // The items are siblings at the root, so an id is also the index of its case.
    for (Id id = 0; id < dom.size(); ++id) {
        SCOPED_TRACE(cases[id].first);
        EXPECT_EQ(*dom.get(id).get("v"_name), types::Variant(cases[id].second));
        EXPECT_EQ(*dom.get(id).get("s"_name), types::Variant("b&c"));
        EXPECT_EQ(dom.name(id), "a");
    }
}

TEST(XmlDocument, ATagWrittenAsTheOneBeforeUpToItsLastBytesIsReadForItself) {
    // The start tags part in their second, third and fourth words of eight bytes, and past them.
    constexpr std::string_view kNames[] = {"a",
                                           "b",
                                           "abcd_1",
                                           "abcd_2",
                                           "abcdefghijklmn_1",
                                           "abcdefghijklmn_2",
                                           "abcdefghijklmnopqrstuvwxyz_1",
                                           "abcdefghijklmnopqrstuvwxyz_2"};
    std::string document = "<ziduvo>";
    // Each pair of names has one length and parts in the last byte, so a comparison that stopped
    // early would take "abcd_2" for "abcd_1". The value is the index, which tells the items apart.
    for (std::size_t at = 0; at < std::size(kNames); ++at) {
        document += fmt::format(R"(<Item class="A"><Properties><int name="{}">{}</int></Properties></Item>)",
                                kNames[at], at);
    }
    const dom::Dom dom = from_bytes(base::as_bytes(document + "</ziduvo>")).value();
    ASSERT_EQ(dom.size(), std::size(kNames));
    for (Id id = 0; id < dom.size(); ++id) {
        SCOPED_TRACE(kNames[id]);
        EXPECT_EQ(dom.get(id).properties.size(), 1);
        // Had the item taken the name before it, this would give the default -1.
        EXPECT_EQ(dom.get(id).get_or(Name(kNames[id]), -1), static_cast<int>(id));
    }
}

TEST(XmlDocument, ItemsMeanTheSameWhetherOrNotTheOneBeforeWasWrittenAlike) {
    const std::string_view document = R"(<ziduvo>
        <Item class="A" referent="1"></Item>
        <Item class="A" referent="2"><Item class="A" referent="3"/></Item>
        <Item class="A" referent="4>"></Item>
        <Item class="A" referent="5" ></Item>
        <Item class="A" referent="6"/>
        <Item class="AB" referent="7"></Item>
        <Item class="A" referent="8" class="C"></Item>
        <Item class="A" referent="9"><Properties><Ref name="r">4></Ref></Properties></Item>
        <Item class="B" referent="10"><Properties><Ref name="r">7</Ref></Properties></Item>
    </ziduvo>)";
    // A `>` inside an attribute does not end the tag, a self-closing item holds nothing, and of
    // two class attributes the first counts. The third item alone is nested.
    EXPECT_EQ(outline(document), "A;A;.A;A;A;A;AB;A;A;B;");
    const dom::Dom dom = from_bytes(base::as_bytes(document)).value();
    // The referent "4>" belongs to the fourth item, id 3, and "7" to the seventh, id 6; the
    // references find them by text, not by position.
    EXPECT_EQ(dom.get(8).ref("r"_name), 3u);
    EXPECT_EQ(dom.get(9).ref("r"_name), 6u);
}

TEST(XmlDocument, MayNotHoldTooManyInstances) {
    std::string document = "<ziduvo>";
    // Starts at 0 and includes the limit, so the document holds one item too many.
    for (std::uint32_t count = 0; count <= kMaxInstances; ++count) document += "<Item/>";
    EXPECT_EQ(outline(document), "the place is too large");
}

TEST(XmlDocument, IsWrittenInPreOrderWithSortedProperties) {
    dom::Dom dom;
    // Takes id 0 and is destroyed before writing, so ids and written referents differ: these are
    // counted afresh in the order of writing.
    const Id gone = dom.insert("Gone"_name, "");
    const Id model = dom.insert("Model"_name, "m");
    // Inserted before the part but written after it, since the part lies inside the model. The
    // brackets in its class must be escaped.
    const Id last = dom.insert("<Last>"_name, "l");
    const Id part = dom.insert("Part"_name, "p", model);
    // Its target is destroyed below, so it must be written as null. The name sorts after "Target"
    // because capitals come before small letters.
    dom.set(part, "a\""_name, types::Ref{gone});
    dom.set(part, "Target"_name, types::Ref{last});
    // The Name property is written as the int it holds, and the name "l" from the insert does not
    // appear.
    dom.set(last, "Name"_name, 7);
    dom.destroy(gone);

    const std::string document(base::as_text(to_bytes(dom)));
    EXPECT_THAT(document, testing::StartsWith("<ziduvo xmlns:xmime="));
    EXPECT_THAT(document, testing::EndsWith(R"( version="4">
  <Item class="Model" referent="DOD00000000">
    <Properties>
      <string name="Name">m</string>
    </Properties>
    <Item class="Part" referent="DOD00000001">
      <Properties>
        <string name="Name">p</string>
        <Ref name="Target">DOD00000002</Ref>
        <Ref name="a&quot;">null</Ref>
      </Properties>
    </Item>
  </Item>
  <Item class="&lt;Last&gt;" referent="DOD00000002">
    <Properties>
      <int name="Name">7</int>
    </Properties>
  </Item>
</ziduvo>
)"));
}

}  // namespace
}  // namespace dod::xml
