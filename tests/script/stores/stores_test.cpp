#include <gmock/gmock.h>

#include "script/stores/instances.h"
#include "script/stores/memory.h"

namespace script {
namespace {

using host::DataStoreAt;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(DataStores, MakesEachStoreOnceUnderItsService) {
    dod::dom::Dom dom;
    const dod::Id coins = datastore::store_for(dom, "Coins", "global", false);
    EXPECT_EQ(dom.name(coins), "standard/Coins/global");
    EXPECT_EQ(dom.get(coins).parent, datastore::service_of(dom));
    EXPECT_EQ(dom.name(*dom.roots().first()), "game");
    EXPECT_EQ(datastore::store_for(dom, "Coins", "global", false), coins);

    const dod::Id ordered = datastore::store_for(dom, "Coins", "global", true);
    EXPECT_EQ(dom.get(ordered).class_name, "OrderedDataStore");
    EXPECT_EQ(datastore::at_of(dom, ordered), (DataStoreAt{"Coins", "global", true}));
    EXPECT_EQ(datastore::at_of(dom, datastore::global_store(dom)), (DataStoreAt{"", "u", false}));
    EXPECT_TRUE(datastore::is_a_store(dom, ordered));
    EXPECT_FALSE(datastore::is_a_store(dom, datastore::service_of(dom)));
}

TEST(DataStores, PropertiesTellWhichStoreAnInstanceIs) {
    dod::dom::Dom dom;
    const dod::Id folder = dom.insert("Folder"_name, "Folder");
    EXPECT_FALSE(datastore::at_of(dom, folder));
    dom.set(folder, "TarnelStoreName"_name, dod::types::ProtectedString{"Gems"});
    dom.set(folder, "TarnelStoreOrdered"_name, 1);
    EXPECT_EQ(datastore::at_of(dom, folder), (DataStoreAt{"Gems", "global", false}));
}

TEST(MemoryStores, ADestroyedHolderIsMadeAfresh) {
    dod::dom::Dom dom;
    const dod::Id jobs = memorystore::holder_for(dom, "jobs", "MemoryStoreQueue");
    EXPECT_EQ(dom.name(jobs), "MemoryStoreQueue/jobs");
    EXPECT_EQ(memorystore::name_of(dom, jobs), (memorystore::Holder{"jobs", "MemoryStoreQueue"}));
    dom.destroy(jobs);
    EXPECT_FALSE(memorystore::name_of(dom, jobs));
    EXPECT_NE(memorystore::holder_for(dom, "jobs", "MemoryStoreQueue"), jobs);
}

TEST(Memory, AnExpiredValueShowsOnlyToRemove) {
    memorystore::Memory memory;
    memory.set("map", "brief", "1", 5, 10);
    memory.set("map", "nan", "2", std::nan(""), 10);
    memory.set("map", "renewed", "3", 1, 10);
    memory.set("map", "renewed", "4", std::nullopt, 10);
    EXPECT_EQ(memory.get("map", "brief", 14.9), "1");
    EXPECT_FALSE(memory.get("map", "brief", 15));
    EXPECT_FALSE(memory.get("map", "nan", 10));
    EXPECT_THAT(memory.range("map", true, 50, 15), ElementsAre(Pair("renewed", "4")));
    EXPECT_EQ(memory.remove("map", "brief"), "1");
    EXPECT_FALSE(memory.remove("map", "brief"));
}

TEST(Memory, RangesFromEitherEndOfOneMap) {
    memorystore::Memory memory;
    for (const char* key : {"b", "c", "a"}) memory.set("map", key, key, std::nullopt, 0);
    memory.set("other", "z", "z", std::nullopt, 0);
    EXPECT_THAT(memory.range("map", false, 2, 0), ElementsAre(Pair("c", "c"), Pair("b", "b")));
    EXPECT_THAT(memory.range("map", true, 1, 0), ElementsAre(Pair("a", "a")));
    EXPECT_THAT(memory.range("map", true, 0, 0), IsEmpty());
}

TEST(Memory, ReadingTakesTheOldestOffAQueue) {
    memorystore::Memory memory;
    for (const char* value : {"a", "b", "c"}) memory.push("jobs", value);
    EXPECT_THAT(memory.read("jobs", 2), ElementsAre("a", "b"));
    EXPECT_EQ(memory.queued("jobs"), 1u);
    EXPECT_THAT(memory.read("jobs", SIZE_MAX), ElementsAre("c"));
    EXPECT_THAT(memory.read("unknown", 1), IsEmpty());
}

}  // namespace
}  // namespace script
