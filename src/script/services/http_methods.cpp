/*
 * Gives scripts web requests, JSON conversion and GUIDs. Direct calls and the request object both
 * end in checked_get or checked_post, which test the address before the host sends anything.
 * request_internal sends nothing itself: it copies the options into a private table and returns an
 * object whose Start and Cancel closures share it. Start then sends the request and hands the
 * outcome to the script's callback.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "script/bridge/family.h"
#include "script/json/json.h"
#include "script/services/web.h"

namespace script::bridge {
namespace {

using Reply = host::Answer<std::string>;

constexpr std::string_view kJson = "application/json";

/// A field of RequestInternal's options.
struct Option {
    const char* name;
    std::string_view fallback;
};

// Every option that send reads must have an entry here, because send takes each value as present.
constexpr Option kOptions[] = {{"Url", ""}, {"Method", "GET"}, {"Body", ""}, {"ContentType", kJson}};
constexpr const char* kCancelled = "Cancelled";

Reply checked_get(host::Host& host, std::string_view url) {
    TRY(check_address(url));
    return host.http_get(url);
}

Reply checked_post(host::Host& host, std::string_view url, std::string_view body,
                   std::string_view content_type) {
    // Either TRY returns its failure at once, so the host never sees a refused request.
    TRY(check_address(url));
    TRY(check_content_type(content_type));
    return host.http_post(url, body, content_type);
}

Outcome<std::string> http_get(Context context, const Handle& self, std::string_view url) {
    // Access is settled before the address is looked at.
    TRY(require_site_access(context, self, "DataModel", "HttpGet"));
    return checked_get(self.runtime().host(), url);
}

Outcome<std::string> http_post(Context context, const Handle& self, std::string_view url,
                               std::optional<std::string_view> body, bool /*synchronous*/,
                               std::optional<std::string_view> content_type) {
    TRY(require_site_access(context, self, "DataModel", "HttpPost"));
    // A missing body is posted as an empty one and a missing content type as JSON. The synchronous
    // argument has no effect.
    return checked_post(self.runtime().host(), url, body.value_or(""), content_type.value_or(kJson));
}

Reply send(host::Host& host, const Table& request) {
    const auto option = [&](const char* name) { return request.get<std::string>(name).value(); };
    // Upper case makes "post" and "POST" the same method.
    const std::string method = base::to_upper(option("Method"));
    if (method == "POST") return checked_post(host, option("Url"), option("Body"), option("ContentType"));
    if (method == "PUT" || method == "PATCH" || method == "DELETE") {
        return fail(fmt::format("the client does not send {} requests", method));
    }
    return checked_get(host, option("Url"));
}

Table response_to(Context context, const Reply& reply) {
    Table response(context);
    // The reply holds a body or an error but no status code, so every success reads as 200 and
    // "OK", and every failure as 0 with the error as its message.
    response.set("Success", reply.has_value())
        .set("StatusCode", reply ? 200 : 0)
        .set("StatusMessage", reply ? "OK" : reply.error())
        .set("Body", reply.value_or(""))
        .set("Headers", Table(context));
    // Set on failure alone, so its presence marks a failed request.
    if (!reply) response.set("HttpError", enums::item_named("HttpError", "NetFail"));
    return response;
}

void start(Context context, Captured<1> captured, const Table& /*self*/, const Function& callback) {
    const Table request = *captured.get<Table>();
    if (*request.get<bool>(kCancelled)) return;
    const Reply reply = send(context.runtime().host(), request);
    // The callback runs inside Start, after the reply is in; a failed request reaches it too, with
    // false and the error response.
    callback.call(context, reply.has_value(), response_to(context, reply));
}

void cancel(Captured<1> request, const Table& /*self*/) {
    // start looks at this mark once, before it sends, so setting it later stops neither the
    // request nor the callback.
    request.get<Table>()->set(kCancelled, true);
}

Outcome<Table> request_internal(Context context, const Handle& self, const Table& options) {
    // The member tables leave it open, but it makes the same calls as HttpGet.
    if (!security::can(self.identity(), security::kTarnelScript)) {
        return fail(security::refusal("HttpService", "RequestInternal", security::kTarnelScript));
    }
    // The level alone is not enough; the calling code is tested as well.
    TRY(require_client_code(context, "HttpService", "RequestInternal"));

    // Only the two functions can reach this table.
    const Table request(context);
    for (const auto& [name, fallback] : kOptions) {
        // Copying the values means that later changes to the script's own options do not alter the
        // request. A value that cannot be read as a string takes the fallback.
        request.set(name, options.index(name).get<std::string>(context).value_or(std::string(fallback)));
    }
    return Table(context)
        .set("Start", closure(context, {"Start", bind<start>}, request))
        .set("Cancel", closure(context, {"Cancel", bind<cancel>}, request));
}

Outcome<std::string> json_encode(const Handle&, Value value) {
    return runtime::to_json(value);
}

Outcome<runtime::Decoded> json_decode(const Handle&, std::string_view text) {
    return runtime::from_json(text);
}

std::string generate_guid(const Handle& self, Value braces) {
    const std::string guid = self.runtime().host().guid(self.runtime().next_guid_seed());
    // An argument that yields no boolean counts as true, which gives the braced form.
    return braces.boolean().value_or(true) ? "{" + guid + "}" : guid;
}

constexpr Method kMethods[] = {
    {"HttpGet", bind<http_get>, Callers::ClientCode},
    {"HttpPost", bind<http_post>, Callers::ClientCode},
    {"__m_RequestInternal", bind<request_internal>, Callers::ClientCode},
    {"JSONEncode", bind<json_encode>},
    {"JSONDecode", bind<json_decode>},
    {"GenerateGUID", bind<generate_guid>},
};

}  // namespace

Family http_methods() {
    return kMethods;
}

}  // namespace script::bridge
