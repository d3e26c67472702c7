/*
 * Answers questions about the client's version and log, and accepts reporting calls without acting
 * on them. The log is converted from the scheduler's lines into script tables on request, while
 * the reporting methods all share do_nothing.
 */
#include "script/bridge/family.h"

namespace script::bridge {
namespace {

std::string_view get_version(const Handle&) {
    return "0.2.1.8";
}

Table get_log_history(Context context, const Handle& self) {
    // Built anew on every call, so a script that edits the result does not change the scheduler's
    // log.
    const Table history(context);
    for (const scheduler::LogLine& line : self.runtime().scheduler().log_history()) {
        // The message type is found by number, so the numbers of the line's kind must agree with
        // the items of the MessageType enum.
        history.append(
            Table(context)
                .set("timestamp", line.time)
                .set("message", line.text)
                .set("messageType", enums::item_numbered("MessageType", std::to_underlying(line.kind))));
    }
    return history;
}

constexpr Method kMethods[] = {
    {"GetZiduvoVersion", bind<get_version>},
    {"GetLogHistory", bind<get_log_history>},
    // The client sends no analytics anywhere.
    {"ReleaseDODEventStream", bind<do_nothing>},
    {"ReportCounter", bind<do_nothing>},
    {"ReportStats", bind<do_nothing>},
    {"__m_ReportToDiagByCountryCode", bind<do_nothing>},
    {"SendEventDeferred", bind<do_nothing>},
    {"SendEventImmediately", bind<do_nothing>},
    {"SetDODEvent", bind<do_nothing>},
    {"SetDODEventStream", bind<do_nothing>},
    {"TrackEvent", bind<do_nothing>},
    {"UpdateHeartbeatObject", bind<do_nothing>},
    {"GetClientId", bind<do_nothing>},
    {"ReportInfluxSeries", bind<do_nothing>},
    {"AddProfilingCheckpoint", bind<do_nothing>},
};

}  // namespace

Family diagnostic_methods() {
    return kMethods;
}

}  // namespace script::bridge
