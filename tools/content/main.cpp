// Makes the generated files of the content folders: make_content FOLDER
// Lays out the scripts instead: make_content FOLDER SOURCES

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/files.h"
#include "base/print.h"
#include "recipes.h"

namespace {

// Stops at the first step that fails: the file is not touched if its folder can't be made. The
// error names the file, and the result goes back as false instead of ending the program, so the
// other recipes still run.
bool write(const content::Recipe& recipe, const base::Path& folder) {
    const base::Path file = folder / recipe.path;
    auto written = base::make_folders(file.parent_path());
    if (written) written = base::replace_file(file, recipe.make());
    if (!written) base::print_error(fmt::format("{}: {}", file.string(), written.error().text()));
    return written.has_value();
}

content::Recipes generated_files() {
    content::Recipes recipes;
    for (const auto add : {content::add_sky, content::add_materials, content::add_studs, content::add_water,
                           content::add_particles, content::add_figure, content::add_character,
                           content::add_interface, content::add_sounds}) {
        add(recipes);
    }
    return recipes;
}

content::Recipes scripts_in(const base::Path& sources) {
    content::Recipes recipes;
    content::add_scripts(recipes, sources);
    return recipes;
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2 && count != 3) {
        base::print_error("usage: make_content FOLDER [SOURCES]");
        return 2;
    }
    const content::Recipes recipes = count == 2 ? generated_files() : scripts_in(arguments[2]);

    // Each thread claims work through `next++`, which hands out every index once. With 3 recipes
    // and 8 workers, five of them get 3 or more at once and stop.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (std::size_t index = next++; index < recipes.size(); index = next++) {
            if (!write(recipes[index], arguments[1])) failed = true;
        }
    };
    // `hardware_concurrency` may return 0 when the count is unknown, and no file would be made
    // without at least one worker.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a `jthread` joins it, so `failed` is final when the next line reads it.
    workers.clear();
    return failed ? 1 : 0;
}
