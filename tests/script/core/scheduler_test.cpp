/*
 * Drives the task scheduler step by step and checks its clock, its limit on resumed threads and
 * the bounded output log. The fixture's budget of 2 is the number of threads one step may resume.
 * Scripts queue the work through `task`, and the tests then advance time themselves.
 */
#include "script/core/scheduler.h"

#include <gmock/gmock.h>

#include "script/vm/vm.h"

namespace script::scheduler {
namespace {

class SchedulerTest : public testing::Test {
protected:
    std::string eval(std::string_view source) {
        return vm.eval_string("test", compile(source).value()).value();
    }

    std::shared_ptr<Scheduler> scheduler = Scheduler::with_budget(2);
    vm::Vm vm = vm::Vm::with_scheduler(vm::Role::Core, scheduler).value();
};

TEST_F(SchedulerTest, WhatTheBudgetLeavesOverGoesFirst) {
    eval(R"(order = ""
        task.cancel(task.defer(error))
        for number = 1, 3 do
            task.defer(function() while true do order ..= number task.wait() end end)
        end)");
    // Three threads share two places: the steps run 1 2, then 3 1, then 2 3. Without the left-over
    // going first, thread 3 could wait forever.
    for (int step = 0; step < 3; ++step) EXPECT_EQ(scheduler->step(0), 2u);
    EXPECT_EQ(eval("return order"), "123123");
}

TEST_F(SchedulerTest, SkipsAheadToTimersUntilIdle) {
    eval("task.delay(5, function() task.wait() task.wait(10) end)");
    EXPECT_EQ(scheduler->run_until_idle(0), 0u);
    EXPECT_EQ(scheduler->step(-1), 0u);
    // Three resumes at 5, 5 + 1/60 and 15 + 1/60. The clock stops at the last timer, not at the
    // limit of 100.
    EXPECT_EQ(scheduler->run_until_idle(100), 3u);
    EXPECT_DOUBLE_EQ(scheduler->now(), 15 + 1.0 / 60);
    vm.run_for(*scheduler, NAN);
    EXPECT_DOUBLE_EQ(scheduler->now(), 15 + 1.0 / 60);
}

TEST(OutputLog, CountsLinesItNoLongerKeeps) {
    OutputLog log;
    for (int line = 0; line < 1030; ++line) log.report(std::to_string(line));
    EXPECT_EQ(log.log_count(), 1030u);
    EXPECT_EQ(log.log_history().front().text, "6");
    EXPECT_EQ(log.log_since(3).size(), 1024u);
    EXPECT_EQ(log.log_since(1029).at(0).text, "1029");
    EXPECT_TRUE(log.log_since(2000).empty());
    EXPECT_EQ(log.errors().size(), 64u);
    // Reports and complaints have separate limits on kept errors: 64 and 512.
    for (int line = 0; line < 600; ++line) log.complain("again");
    EXPECT_EQ(log.errors().size(), 512u);
}

}  // namespace
}  // namespace script::scheduler
