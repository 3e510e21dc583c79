/*
 * Gets a JSON map from a data file or over https and keeps it in two stages. TakeFetched fills
 * `fetched`, Activate copies that to `active`, and All and Find read `active` alone, so readers
 * see nothing new before activation. Callers get their answers through AnswerLater.
 */
#include "platform/remote_values.h"

#include "engine/assets/node.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "platform/local_services.h"

namespace platform {
namespace {

constexpr int kTimeoutSeconds = 15;

RemoteValues::List fetched;
RemoteValues::List active;
// Keeps each request alive until its answer is delivered, as its handler holds only a plain
// pointer.
std::vector<std::shared_ptr<engine::WebRequest>> requests;

bool TakeFetched(const std::string& json) {
    try {
        const engine::Node values = engine::Node::ParseJson(json);
        if (!values.IsMap()) return false;
        // Cleared only once the text has proved to be a map. A value refused for its size is
        // skipped, and the rest still count as a success.
        fetched.clear();
        for (std::size_t i = 0; i < values.Size(); ++i) {
            const engine::Node& value = values.Items()[i];
            std::string text = value.IsList() || value.IsMap() ? value.ToJson() : value.AsText();
            if (text.size() > RemoteValues::kLargestValue) {
                ErrorOnce(fmt::format("The remote value {} is over {} KB, so it is refused", values.Keys()[i],
                                      RemoteValues::kLargestValue >> 10));
            } else {
                fetched.emplace_back(values.Keys()[i], std::move(text));
            }
        }
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

/// Having no file is the usual thing, and no failure.
bool FetchFromFile(const std::string& name) {
    // A name that is not plain fails the fetch, unless it is empty.
    if (!engine::Files::IsPlainName(name)) return name.empty();
    if (IsTooLarge(name, RemoteValues::kLargestSource)) return false;
    const auto text = engine::Files::Read(engine::Folders::Data() / name);
    return !text || TakeFetched(*text);
}

}  // namespace

void RemoteValues::CheckDependencies(engine::Action<Dependencies> answer) {
    AnswerLater([answer] { answer(dependencies); });
}

void RemoteValues::Fetch(engine::Action<bool> answer) {
    const std::string& source = LocalServices::Get().remoteConfig;
    if (!source.starts_with("https://")) return AnswerLater([answer, source] { answer(FetchFromFile(source)); });

    const auto& request = requests.emplace_back(engine::WebRequest::Get(source, kTimeoutSeconds, "", kLargestSource));
    // Capturing the shared pointer here would make the request own itself through its event and
    // never be freed.
    request->completed += [answer, request = request.get()] {
        if (request->WasTooLarge()) {
            ErrorOnce(fmt::format("The remote values are over {} MB, so they are refused", kLargestSource >> 20));
        }
        const bool succeeded = request->Succeeded() && TakeFetched(request->Body());
        AnswerLater([answer, request, succeeded] {
            // Removed in a later step, because dropping the request inside its own `completed`
            // event could destroy it while that event still runs.
            std::erase_if(requests, [request](const auto& kept) { return kept.get() == request; });
            answer(succeeded);
        });
    };
}

void RemoteValues::Activate(engine::Callback done) {
    AnswerLater([done] {
        // Copied on delivery, so a fetch that finishes after the call but before this step is
        // included.
        active = fetched;
        done();
    });
}

const RemoteValues::List& RemoteValues::All() {
    return active;
}

const std::string* RemoteValues::Find(const std::string& key) {
    for (const auto& [name, value] : active) {
        // Points into `active`, so it must not be kept past the next activation.
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace platform
