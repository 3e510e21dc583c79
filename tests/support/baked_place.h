#pragma once

#include <filesystem>
#include <string>

namespace test {

/// A content folder of one place, for running the real baker on.
class BakedPlace {
public:
    BakedPlace();
    /// `file` is below the place: "sounds/toys.yaml".
    void Write(const std::string& file, const std::string& text) const;
    /// What the baker complained of; empty when it succeeded.
    std::string Bake() const;
    /// Empty when the baker made no such file.
    std::string Read(const std::string& bakedFile) const;

private:
    std::filesystem::path _root;
};

}  // namespace test
