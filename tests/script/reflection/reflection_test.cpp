#include <gmock/gmock.h>

#include "script/reflection/classes.h"
#include "script/reflection/tables.h"

namespace script {
namespace {

using testing::ElementsAre;

TEST(Classes, KnowsWhatDerivesFromWhat) {
    const struct {
        std::string_view class_name, ancestor;
        bool is_a;
    } kCases[] = {
        {"Seat", "PVInstance", true},  {"BasePart", "Seat", false},
        {"Workspace", "Model", true},  {"Texture", "FaceInstance", true},
        {"Texture", "Instance", true}, {"Made up", "Instance", true},
        {"Made up", "Made up", true},  {"Made up too", "Part", false},
        {"part", "BasePart", false},   {"Part", "", false},
        {"Instance", "Part", false},   {"DataModel", "ServiceProvider", false},
    };
    for (const auto& [class_name, ancestor, is_a] : kCases) {
        SCOPED_TRACE(fmt::format("{} and {}", class_name, ancestor));
        EXPECT_EQ(classes::is_a(class_name, ancestor), is_a);
        EXPECT_EQ(classes::is_a(dod::Name(class_name), dod::Name(ancestor)), is_a);
    }
}

TEST(Classes, ChainEndsHaveNoParent) {
    EXPECT_EQ(classes::parent_of("Workspace"), "RootInstance");
    for (const char* end : {"Instance", "FaceInstance", "", "Unheard of"})
        EXPECT_FALSE(classes::parent_of(end));
}

TEST(Bindings, MembersAreInherited) {
    const bindings::MethodRow* method = bindings::method("Workspace", "BreakJoints");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->class_name, "Model");
    EXPECT_EQ(bindings::method("Made up", "GetDebugId")->stub, bindings::Stub::Empty);
    EXPECT_FALSE(bindings::method("Sound", "BreakJoints"));

    EXPECT_EQ(bindings::property("LocalScript", "Source"), security::kPlugin);
    EXPECT_EQ(bindings::property("Part", "Source"), bindings::kUnlisted);
    EXPECT_TRUE(bindings::is_event("Seat", "Touched"));
    EXPECT_FALSE(bindings::is_event("Model", "Touched"));
    EXPECT_EQ(bindings::enum_of("Seat", "Shape"), "PartType");
    EXPECT_FALSE(bindings::enum_of("WedgePart", "Shape"));
}

TEST(Bindings, ListsEachEventOnceInByteOrder) {
    EXPECT_THAT(bindings::events_of("BoolValue"),
                ElementsAre("AncestryChanged", "Changed", "ChildAdded", "ChildRemoved", "DescendantAdded",
                            "DescendantRemoving", "changed", "childAdded"));
}

TEST(Bindings, EveryEnumPropertyNamesAnEnum) {
    for (const auto& row : tables::kEnumProperties) {
        EXPECT_FALSE(enums::items_of(row.enum_type).empty()) << row.enum_type;
    }
}

TEST(Defaults, TheMainTableWinsAndGivesTheKind) {
    using defaults::Default;
    EXPECT_EQ(*defaults::of("UICorner", "CornerRadius"), Default(dod::types::UDim{0, 8}));
    EXPECT_EQ(*defaults::of("Sound", "MaxDistance"), Default(100000));
    EXPECT_EQ(*defaults::of("Seat", "Friction"), Default(0.3f));
    EXPECT_EQ(*defaults::of("TextButton", "Text"), Default(std::string_view("Button")));
    EXPECT_FALSE(defaults::of("Frame", "ZIndex"));
}

TEST(Enums, ASharedNumberReadsAsItsFirstName) {
    EXPECT_EQ(enums::types().size(), 183u);
    EXPECT_EQ(enums::value_of("KeyCode", "A"), 97u);
    EXPECT_EQ(enums::value_of("Font", "GothamSemibold"), 18u);
    EXPECT_EQ(enums::name_of("Font", 18), "GothamMedium");
    EXPECT_FALSE(enums::name_of("Font", 99));
    EXPECT_FALSE(enums::value_of("material", "Plastic"));
}

TEST(Security, CombinesOverrideListedAndClassLevels) {
    const struct {
        std::string_view class_name, member;
        int touch, assign;
    } kCases[] = {
        {"Part", "Unlisted", 0, 0},
        {"DataModel", "Load", 6, 6},
        {"Players", "SetAbuseReportUrl", 6, 6},
        {"Folder", "GetFriendStatus", 0, 0},
        {"LocalScript", "Source", 1, 1},
        {"CoreGui", "Unlisted", 5, 5},
        {"ZivaDirezAzazuzi", "GetDataStore", 0, 0},
        {"ZivaDirezAzazuzi", "LegacyNamingScheme", 3, 3},
        {"Player", "Name", 0, 4},
    };
    for (const auto& [class_name, member, touch, assign] : kCases) {
        SCOPED_TRACE(fmt::format("{}.{}", class_name, member));
        EXPECT_EQ(security::member_permission(class_name, member), touch);
        EXPECT_EQ(security::assign_permission(class_name, member), assign);
    }
}

TEST(Security, AnswersForAnIdentity) {
    using enum security::Identity;
    EXPECT_TRUE(security::may_fetch(Anonymous, "ServerStorage"));
    EXPECT_FALSE(security::may_create(Anonymous, "ServerStorage"));
    EXPECT_FALSE(security::may_fetch(LocalGui, "CoreGui"));
    EXPECT_TRUE(security::may_touch(LocalGui, "Player", "Name"));
    EXPECT_FALSE(security::may_assign(LocalGui, "Player", "Name"));
    EXPECT_TRUE(security::may_assign(TarnelGameScript, "Player", "Name"));
    EXPECT_FALSE(security::may_touch(TarnelGameScript, "DataModel", "Load"));
    EXPECT_TRUE(security::may_touch(JobService, "DataModel", "Load"));
    EXPECT_EQ(security::refusal("DataModel", "Load", 7), "Load (of DataModel) requires TarnelSecurity");
}

}  // namespace
}  // namespace script
