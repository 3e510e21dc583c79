/*
 * Writes source files below `content/place`, runs the `tiblo-bake` program over the whole content
 * folder and reads what it put into `out`.
 */
#include "tests/support/baked_place.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/storage/files.h"

using engine::Files;

namespace test {

BakedPlace::BakedPlace() : _root(engine::Folders::Data() / "baking") {}

void BakedPlace::Write(const std::string& file, const std::string& text) const {
    Files::Write(_root / "content/place" / file, text);
}

std::string BakedPlace::Bake() const {
    const auto baker = engine::Content::BakedFolder().parent_path() / "tiblo-bake";
    // The quotes keep a path with spaces in one piece for the shell.
    const std::string command =
        fmt::format("'{0}' '{1}/content' '{1}/out' 2>'{1}/errors'", baker.string(), _root.string());
    // The prefix keeps a failure's text from being empty, even when the baker wrote no complaint.
    return std::system(command.c_str()) == 0 ? "" : "failed: " + Files::Read(_root / "errors").value_or("");
}

std::string BakedPlace::Read(const std::string& bakedFile) const {
    return Files::Read(_root / "out" / bakedFile).value_or("");
}

}  // namespace test
