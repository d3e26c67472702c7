/*
 * Finds the executable's folder, checks the environment for the development variable, and answers
 * what the command line asks for. A Launch keeps its arguments unchanged, and its queries search
 * them afresh on each call. The only state that changes later is the core-script set noted from
 * the site, which wanted_coregui puts first.
 */
#include "client/startup/launch.h"

#include <algorithm>
#include <cstdlib>

namespace client {

base::Path here() {
    std::error_code error;
    const base::Path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed read leaves the path empty, and an empty path has no parent.
    return executable.has_parent_path() ? executable.parent_path() : ".";
}

bool dev_tools_allowed() {
    return std::getenv("TARNEL_DEV") != nullptr;
}

bool names_a_place_file(std::string_view word) {
    return word.ends_with(".dodl") || word.ends_with(".dodm") || word.ends_with(".dodlx") ||
           word.ends_with(".dodmx");
}

// Members are set up in the order of their declaration, so `arguments` has taken over `given`
// before `wanted` is made. `wanted` must read the member, since `given` has been moved from by
// then.
Launch::Launch(std::vector<std::string> given, base::Path executable_folder, bool in_development)
    : arguments(std::move(given)),
      folder(std::move(executable_folder)),
      development(in_development),
      wanted(join::Wanted::from_arguments(arguments)) {}

bool Launch::has(std::string_view name) const {
    return std::ranges::find(arguments, name) != arguments.end();
}

std::optional<std::string> Launch::after(std::string_view name) const {
    const auto found = std::ranges::find(arguments, name);
    // The distance to the end is 0 when the name is missing and 1 when it comes last. Neither
    // leaves a word to return.
    if (arguments.end() - found < 2) return std::nullopt;
    return found[1];
}

std::optional<base::Path> Launch::place_file() const {
    for (const std::string& argument : arguments) {
        if (!argument.starts_with("--") && names_a_place_file(argument)) return argument;
    }
    return std::nullopt;
}

std::optional<base::Path> Launch::place_to_draw() const {
    for (const std::string& argument : arguments) {
        if (argument.ends_with(".dodl") || argument.ends_with(".dodlx")) return argument;
    }
    return std::nullopt;
}

base::Path Launch::picture(std::string_view name, std::string_view fallback) const {
    const std::string word = TRY_OR(fallback, after(name));
    // In "--screenshot house.dodl" the word is the place to draw, so the picture goes to the
    // fallback name.
    return names_a_place_file(word) ? fallback : word;
}

std::string_view Launch::site_base() const {
    return wanted ? std::string_view(wanted->base) : base::kSiteBase;
}

void Launch::the_site_asked_for(std::uint16_t year) {
    if (!from_the_site_) from_the_site_ = corescripts::Set::of_year(year);
}

corescripts::Set Launch::wanted_coregui() const {
    std::optional<corescripts::Set> set = from_the_site_;
    if (!set && wanted) set = corescripts::Set::of_year(wanted->core_script_year);
    if (!set && development) set = corescripts::Set::parse(after("--coregui").value_or(""));
    return set.value_or(corescripts::Set::Y2016);
}

}  // namespace client
