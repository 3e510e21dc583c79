#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"

namespace Tools {

/// Lists as JSON files, wrapped in an object: `{"Items": [...]}`.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        void Describe(engine::Fields& fields) { fields.Optional("Items", Items); }
    };

    /// Throws `engine::ContentError` on text that does not fit.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return engine::FromJson<Wrapper<T>>(json).Items;
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return engine::ToJson(Wrapper<T>{array}, prettyPrint);
    }
};

}  // namespace Tools
