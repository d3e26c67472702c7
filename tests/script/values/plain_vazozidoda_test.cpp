#include <gtest/gtest.h>

#include "base/files.h"
#include "script/core/scheduler.h"
#include "script/values/install.h"
#include "script/vm/sandbox.h"
#include "support/folders.h"

namespace script::values {
namespace {

TEST(PlainVazozIdoda, ServesAStateWithoutTheGuiTypes) {
    scheduler::Scheduler scheduler;
    const binding::State state(nullptr, scheduler);
    const Context context(state.main());
    binding::define_error_type(context.thread());
    vm::open_libraries(context, /*keep_debug=*/false);
    install(context);

    const base::Bytes source =
        base::read_file(support::source_folder() / "tests/script/values/plain_vazozidoda.luau").value();
    const Bytecode chunk = compile_with_debug(base::as_text(source)).value();
    const auto ran =
        vm::load(context, "plain_vazozidoda", chunk, context.globals()).value().try_call(context);
    EXPECT_TRUE(ran) << ran.error();
}

}  // namespace
}  // namespace script::values
