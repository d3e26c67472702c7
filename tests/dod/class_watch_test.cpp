/*
 * Checks that a watch on one class, here Frame, reports those changes to a tree that may concern
 * an instance of it. `take_change` both answers and marks the changes as seen, so the order of
 * calls matters. The fixture takes the first report in its constructor, and each test then starts
 * from a quiet watch.
 */
#include "dod/class_watch.h"

#include <gtest/gtest.h>

namespace dod::dom {
namespace {

struct Watch : testing::Test {
    Watch() { EXPECT_TRUE(watch.take_change(dom)); }

    Dom dom;
    Id root = dom.insert("Folder"_name, "root");
    Id outer = dom.insert("Folder"_name, "outer");
    Id inner = dom.insert("Folder"_name, "inner", outer);
    Id frame = dom.insert("Frame"_name, "frame", inner);
    ClassWatch watch{[](Name class_name) { return class_name == "Frame"_name; }};
};

TEST_F(Watch, SleepsThroughTheLifeOfOtherInstances) {
    const Id model = dom.insert("Model"_name, "model", outer);
    dom.set(dom.insert("Part"_name, "part", model), "Transparency"_name, 1);
    dom.rename(outer, "renamed");
    dom.reparent(model, root);
    EXPECT_FALSE(watch.take_change(dom));
    dom.destroy(model);
    EXPECT_FALSE(watch.take_change(dom));
}

TEST_F(Watch, ReportsOnceWhatReachesAWatchedInstance) {
    const auto is_reported_once = [&] { return watch.take_change(dom) && !watch.take_change(dom); };
    dom.set(frame, "Visible"_name, false);
    EXPECT_TRUE(is_reported_once());
    dom.insert("Folder"_name, "child", frame);
    EXPECT_TRUE(is_reported_once());
    // The frame lies below `outer`, so moving its ancestor reaches it too, as does destroying
    // `root` afterwards.
    dom.reparent(outer, root);
    EXPECT_TRUE(is_reported_once());
    dom.destroy(root);
    EXPECT_TRUE(is_reported_once());
}

TEST_F(Watch, ReportsAChangeWhenItCannotKnow) {
    // `root` is a Folder, so these writes concern no Frame. They outrun the journal, though, and
    // the watch must report rather than guess.
    for (int write = 0; write < 2 * int{Journal::kRemembered}; ++write) dom.set(root, "Count"_name, write);
    EXPECT_TRUE(watch.take_change(dom));
    EXPECT_TRUE(watch.take_change(Dom()));
    // Having looked at another tree in between, the watch can't vouch for the first one either.
    EXPECT_TRUE(watch.take_change(dom));
}

}  // namespace
}  // namespace dod::dom
