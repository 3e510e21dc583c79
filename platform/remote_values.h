#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace platform {

/// Remote values: a JSON object from a file or an https address. What is fetched only shows once it is activated.
class RemoteValues {
public:
    using List = std::vector<std::pair<std::string, std::string>>;
    enum class Dependencies { Available, Unavailable, CheckFailed };
    /// A source or a value that is larger is refused with a log line, as a phone's service would refuse to keep it.
    static constexpr std::size_t kLargestSource = 1u << 20;
    static constexpr std::size_t kLargestValue = 64u << 10;

    static void CheckDependencies(engine::Action<Dependencies> answer);
    /// Answers whether it succeeded. A failure leaves what was fetched before.
    static void Fetch(engine::Action<bool> answer);
    static void Activate(engine::Callback done);

    /// In the source's order, as text; a nested value as its JSON.
    static const List& All();
    /// Null when there is no such key.
    static const std::string* Find(const std::string& key);

    /// What the next checks answer. The local source needs nothing, so only a test has reason to change it.
    static inline Dependencies dependencies = Dependencies::Available;
};

}  // namespace platform
